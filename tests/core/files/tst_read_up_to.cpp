// readUpTo: what QIODevice::read(maxSize) gives, without asking the device
// for the whole limit at once.

#include "core/files/read_up_to.h"

#include <QBuffer>
#include <QTest>

#include <algorithm>

using namespace qv;

namespace {

// A device that never ends, like /dev/zero, and notes the largest piece it
// was asked for.
class EndlessDevice : public QIODevice {
public:
    // Unbuffered, so that QIODevice passes a read on at the size it was asked for. With its own
    // buffer in between, largestRequest could note the buffer's refills instead of what readUpTo
    // wanted.
    EndlessDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 largestRequest = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        largestRequest = std::max(largestRequest, maxSize);
        std::fill_n(data, maxSize, 'x');
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

class ReadUpToTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void givesWhatTheDeviceHoldsUpToTheLimit_data();
    void givesWhatTheDeviceHoldsUpToTheLimit();
    void asksAnEndlessDeviceInSmallPieces();
};

void ReadUpToTest::givesWhatTheDeviceHoldsUpToTheLimit_data()
{
    QTest::addColumn<qsizetype>("held");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("empty") << qsizetype(0) << qint64(100) << qsizetype(0);
    QTest::newRow("less than the limit") << qsizetype(3000) << qint64(1024 * 1024 + 1) << qsizetype(3000);
    QTest::newRow("exactly the limit, pieces and a rest") << qsizetype(40000) << qint64(40000) << qsizetype(40000);
    // The byte past the limit must stay in the device: 40001 held and 40000 asked for leave the
    // position at 40000, not at the end.
    QTest::newRow("one byte past the limit") << qsizetype(40001) << qint64(40000) << qsizetype(40000);
    QTest::newRow("far more than the limit") << qsizetype(100000) << qint64(16385) << qsizetype(16385);
    QTest::newRow("a limit of nothing") << qsizetype(10) << qint64(0) << qsizetype(0);
}

void ReadUpToTest::givesWhatTheDeviceHoldsUpToTheLimit()
{
    QFETCH(qsizetype, held);
    QFETCH(qint64, maxSize);
    QFETCH(qsizetype, expected);
    // The letters repeat every 26 bytes, which divides no power of two: 16384 % 26 is 4, so a 16
    // KiB piece that was skipped or read twice would shift the letters and fail the comparison.
    QByteArray bytes(held, Qt::Uninitialized);
    for (qsizetype i = 0; i < held; ++i)
        bytes[i] = char('a' + i % 26);
    // QBuffer works on the array itself, not on a copy, so bytes has to outlive it.
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));

    QCOMPARE(readUpTo(device, maxSize), bytes.left(expected));
    // What was not asked for stays to be read.
    QCOMPARE(device.pos(), qint64(expected));
}

void ReadUpToTest::asksAnEndlessDeviceInSmallPieces()
{
    EndlessDevice device;
    // One byte more than 1 MiB, so pieces of at most 64 KiB need 17 reads at least, and the last
    // byte is lost if the rest is forgotten.
    const qint64 limit = 1024 * 1024 + 1;
    QCOMPARE(readUpTo(device, limit), QByteArray(limit, 'x'));
    QVERIFY2(device.largestRequest <= 64 * 1024, qPrintable(QString::number(device.largestRequest)));
}

QTEST_GUILESS_MAIN(ReadUpToTest)
#include "tst_read_up_to.moc"
