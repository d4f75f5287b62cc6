#pragma once

#include "tests/support/serial_test_bed/umockdev_launcher.h"

#include <QCoreApplication>
#include <QTest>

// Like QTEST_GUILESS_MAIN, for tests that need the umockdev test bed.
#define QV_TEST_BED_MAIN(TestObject)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        qv::testbed::runUnderUmockdev(argc, argv);                                                                     \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
