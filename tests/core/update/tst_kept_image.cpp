// The image kept for a controller whose write stopped partway: kept whole,
// offered only while its bytes and chip check out, and let go once the
// controller runs its version.

#include "core/update/kept_image.h"
#include "simulator/firmware_image.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using qv::KeptImage;

// Exercises the kept image through its real files, an image and a JSON record beside it. The cache
// folder is redirected to a temporary one, so the user's own kept image is not touched, and each
// case starts with nothing kept.
class KeptImageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void keptWholeInTheCacheFolder();
    void notOfferedOnceItsFilesChange_data();
    void notOfferedOnceItsFilesChange();
    void letGoOnlyWhenTheControllerRunsItsVersion();
    void aFolderThatCannotBeMadeIsReported();

private:
    QString imagePath() const { return KeptImage::folder() + "/kept-firmware.bin"; }
    QString recordPath() const { return KeptImage::folder() + "/kept-firmware.json"; }

    QTemporaryDir m_cache;
    // Its version, 1.3, is the one the cases pass to keep; the tables derive their damaged copies
    // from it.
    const QByteArray m_image = qv::sim::firmwareImage("1.3", 8192);
};

void KeptImageTest::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // Must come before the first use of KeptImage, since init already discards whatever the
    // current cache folder holds.
    qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
}

void KeptImageTest::init()
{
    KeptImage::discard();
}

void KeptImageTest::keptWholeInTheCacheFolder()
{
    QCOMPARE(KeptImage::folder(), m_cache.path() + "/QV_Editor/firmware");
    const qv::Result<KeptImage> none = KeptImage::load();
    QVERIFY(!none);
    QCOMPARE(none.failure().kind, qv::Failure::Kind::firmwareFile);
    QCOMPARE(none.failure().text.english(), QStringLiteral("no image is kept"));

    QVERIFY(KeptImage::keep(qv::sim::firmwareImage("1.2"), "QV-12", 1.2));
    const qv::Result<void> keptAgain = KeptImage::keep(m_image, "QV-12", 1.3);
    QVERIFY2(keptAgain, qPrintable(keptAgain ? QString() : keptAgain.failure().cause));
    const qv::Result<KeptImage> kept = KeptImage::load();
    QVERIFY2(kept, qPrintable(kept ? QString() : kept.failure().text.english()));
    QCOMPARE(kept->image, m_image); // the last one kept replaces the one before
    QCOMPARE(kept->model, QStringLiteral("QV-12"));
    // QCOMPARE allows doubles a tiny relative difference, so a version that went through text and
    // back still matches.
    QCOMPARE(kept->version, 1.3);
    // Only the user may put an image here.
    QCOMPARE(QFile::permissions(KeptImage::folder()) & (QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // After two calls of keep exactly this pair may be listed, without a second copy or a leftover
    // work file.
    QCOMPARE(QDir(KeptImage::folder()).entryList(QDir::Files),
             QStringList({"kept-firmware.bin", "kept-firmware.json"}));
}

void KeptImageTest::notOfferedOnceItsFilesChange_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: the file is removed
    QTest::addColumn<QString>("why");

    QByteArray swapped = m_image;
    // Flips one bit and keeps the length, so only the hash can tell the difference.
    swapped[swapped.size() - 1] = char(swapped.at(swapped.size() - 1) ^ 0x01);
    QByteArray otherChip = m_image;
    otherChip[12] = 2;
    const QString mismatch = QStringLiteral("the kept image does not match its SHA-256");
    QTest::newRow("one byte swapped") << "bin" << swapped << mismatch;
    QTest::newRow("cut short") << "bin" << m_image.left(m_image.size() / 2) << mismatch;
    // An empty `why` means that the message comes from the file system: only its start, the
    // image's path, is then compared.
    QTest::newRow("image gone") << "bin" << QByteArray() << QString();
    QTest::newRow("record gone") << "json" << QByteArray() << QStringLiteral("no image is kept");
    QTest::newRow("record not JSON") << "json" << QByteArray("{\"version\": ")
                                     << "the kept image's record is malformed";
    // 1e300 is a valid JSON number but fits no integer type, so it has to be refused before it is
    // converted. The 64 letters have the form of a SHA-256 in hex, which leaves the size as the
    // only fault.
    QTest::newRow("size beyond any flash")
        << "json"
        << QByteArray(R"({"model":"QV-12","version":"1.3","size":1e300,"sha256":")" + QByteArray(64, 'a') + "\"}")
        << "the kept image's record is malformed";
    // A record rewritten to match another chip's image still fails the chip check.
    const QByteArray otherChipHash = QCryptographicHash::hash(otherChip, QCryptographicHash::Sha256).toHex();
    // Image and record travel in one column, separated by a line break; the test takes them apart
    // again.
    QTest::newRow("another chip's image with its own record")
        << "both"
        << otherChip + "\n" + R"({"model":"QV-12","version":"1.3","size":)" + QByteArray::number(otherChip.size())
               + R"(,"sha256":")" + otherChipHash + "\"}"
        << "the kept image is not for the ESP32-S3";
}

void KeptImageTest::notOfferedOnceItsFilesChange()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    // Every row starts from a good pair, so the refusal can only come from the change made next.
    QVERIFY(KeptImage::keep(m_image, "QV-12", 1.3));

    const auto put = [](const QString &path, const QByteArray &bytes) {
        // For empty content, removing the file is the whole job.
        QFile::remove(path);
        if (bytes.isEmpty())
            return true;
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    if (file == "both") {
        // The last line break is the separator: the image may contain such bytes itself, while the
        // record after it is a single line without one.
        const qsizetype split = content.lastIndexOf('\n');
        QVERIFY(put(imagePath(), content.left(split)) && put(recordPath(), content.mid(split + 1)));
    } else {
        QVERIFY(put(file == "bin" ? imagePath() : recordPath(), content));
    }

    const qv::Result<KeptImage> refused = KeptImage::load();
    QVERIFY(!refused);
    QCOMPARE(refused.failure().kind, qv::Failure::Kind::firmwareFile);
    const QString said = refused.failure().text.english();
    if (why.isEmpty())
        QVERIFY2(said.startsWith(imagePath() + ": "), qPrintable(said));
    else
        QCOMPARE(said, why);
}

void KeptImageTest::letGoOnlyWhenTheControllerRunsItsVersion()
{
    QVERIFY(KeptImage::keep(m_image, "QV-12", 1.3));
    QVERIFY(!KeptImage::discardIfRunning("QV-12", "1.2")); // back on its old firmware: still needed
    QVERIFY(!KeptImage::discardIfRunning("QV-24", "1.3"));
    // Both refusals above must have left the files in place, not merely answered false.
    QVERIFY(KeptImage::load());
    // The blanks are ignored and the version is compared as a number, so 1.30 counts as 1.3.
    QVERIFY(KeptImage::discardIfRunning("QV-12", " 1.30 "));
    QVERIFY(!KeptImage::load());
    QVERIFY(!QFile::exists(imagePath()) && !QFile::exists(recordPath()));
}

void KeptImageTest::aFolderThatCannotBeMadeIsReported()
{
    // A file where the folder should be.
    QVERIFY(QDir().mkpath(m_cache.path() + "/blocked"));
    QFile blocker(m_cache.path() + "/blocked/QV_Editor");
    // With a plain file named QV_Editor in the way, no folder can be made below it, whatever the
    // user's rights.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CACHE_HOME", (m_cache.path() + "/blocked").toLocal8Bit());
    const qv::Result<void> kept = KeptImage::keep(m_image, "QV-12", 1.3);
    // Put back before the checks, because a failed one leaves the function and the redirected
    // folder would stay in force.
    qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
    QVERIFY(!kept);
    QCOMPARE(kept.failure().kind, qv::Failure::Kind::firmwareFile);
    QCOMPARE(kept.failure().cause, "cannot make " + m_cache.path() + "/blocked/QV_Editor/firmware");
}

QTEST_GUILESS_MAIN(KeptImageTest)
#include "tst_kept_image.moc"
