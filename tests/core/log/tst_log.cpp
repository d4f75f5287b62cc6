#include "core/log.h"

#include <QByteArrayList>
#include <QTest>

#include <cstdio>

using namespace qv;

namespace {

// The write function of a stream that keeps each write it is handed.
ssize_t keepWrite(void *writes, const char *data, size_t size)
{
    static_cast<QByteArrayList *>(writes)->append(QByteArray(data, qsizetype(size)));
    return ssize_t(size);
}

} // namespace

class LogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachLineIsOneWrite();
};

// stdio locks a stream for the length of one call: a line written with its
// break in one call cannot be split by a line from another thread.
void LogTest::eachLineIsOneWrite()
{
    QByteArrayList writes;
    std::FILE *stream = fopencookie(&writes, "w", cookie_io_functions_t{nullptr, keepWrite, nullptr, nullptr});
    QVERIFY(stream);
    // Unbuffered, each call on the stream arrives as a write of its own.
    QCOMPARE(std::setvbuf(stream, nullptr, _IONBF, 0), 0);
    setLogOutput(stream);
    // With an observer, the program's handler sits on top of the test
    // framework's, as it does in the program.
    setLogObserver([](const QString &) {});

    qCInfo(logSerial).noquote() << "opened /dev/ttyACM0";
    qCInfo(logRx).noquote() << "BV 3 12";

    setLogObserver({});
    setLogOutput(stdout);
    std::fclose(stream);
    QCOMPARE(writes, (QByteArrayList{"[SERIAL] opened /dev/ttyACM0\n", "[RX] BV 3 12\n"}));
}

QTEST_GUILESS_MAIN(LogTest)
#include "tst_log.moc"
