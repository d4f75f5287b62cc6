// A firmware image file read whole up to the largest image there is: a file
// that cannot be read, or that is or grows larger, is refused before
// anything is written with it.

#include "core/update/firmware_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using qv::Failure;
using qv::kMaximumFirmwareSize;
using qv::Result;

class FirmwareFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readWholeUpToTheLimit_data();
    void readWholeUpToTheLimit();
};

void FirmwareFileTest::readWholeUpToTheLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qsizetype>("size"); // -1: refused
    QTest::addColumn<QString>("text");   // the refusal's start

    static QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto sized = [](const QString &path, qint64 size) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(size) ? path : QString();
    };
    const QString largest = sized(folder.filePath("largest.bin"), kMaximumFirmwareSize);
    const QString tooLarge = sized(folder.filePath("too-large.bin"), kMaximumFirmwareSize + 1);
    const QString missing = folder.filePath("missing.bin");

    QTest::newRow("the largest image") << largest << kMaximumFirmwareSize << QString();
    QTest::newRow("one byte more") << tooLarge << qsizetype(-1) << tooLarge + " is larger than any firmware image.";
    // A device has no size to check beforehand, and would never end.
    QTest::newRow("endless") << "/dev/zero" << qsizetype(-1) << "/dev/zero is larger than any firmware image.";
    QTest::newRow("missing") << missing << qsizetype(-1) << "Could not read " + missing + ": ";
    QTest::newRow("a folder") << folder.path() << qsizetype(-1) << "Could not read " + folder.path() + ": ";
}

void FirmwareFileTest::readWholeUpToTheLimit()
{
    QFETCH(QString, path);
    QFETCH(qsizetype, size);
    QFETCH(QString, text);

    const Result<QByteArray> read = qv::readFirmwareFile(path);

    if (size >= 0) {
        QVERIFY(read);
        QCOMPARE(read->size(), size);
        return;
    }
    QVERIFY(!read);
    QCOMPARE(read.failure().kind, Failure::Kind::firmwareFile);
    QVERIFY2(read.failure().text.english().startsWith(text), qPrintable(read.failure().text.english()));
    QVERIFY2(read.failure().cause.startsWith(path + ": "), qPrintable(read.failure().cause));
}

QTEST_GUILESS_MAIN(FirmwareFileTest)
#include "tst_firmware_file.moc"
