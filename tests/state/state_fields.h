#pragma once

#include "app/state/app_state.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>

namespace qv::test {

// Every visible field of an AppState as text, by name ("button3.value",
// "preset2.stats", "transpose", ...), so that a test can compare the whole
// state before and after an operation and name only what should change.
QMap<QString, QString> stateFields(const AppState &state);

// The fields a configuration document resets when it replaces the device identity.
QMap<QString, QString> defaultIdentityFields();

// `base` with each "name=value" of `changes` applied.
QMap<QString, QString> withChanges(QMap<QString, QString> base, const QStringList &changes);

// Names the fields that differ, for a readable failure.
QString describeDifference(const QMap<QString, QString> &actual, const QMap<QString, QString> &expected);

} // namespace qv::test

#define QV_COMPARE_FIELDS(actual, expected)                                                                            \
    do {                                                                                                               \
        const auto qvActual = (actual);                                                                                \
        const auto qvExpected = (expected);                                                                            \
        QVERIFY2(qvActual == qvExpected, qPrintable(qv::test::describeDifference(qvActual, qvExpected)));              \
    } while (false)
