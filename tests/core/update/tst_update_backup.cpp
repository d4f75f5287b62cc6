// The backup an update takes before it touches the controller: its file
// name made safe from whatever the device calls itself, its contents in the
// backup file format, and the pruning that keeps the newest and nothing else
// of anybody's.

#include "core/configuration/configuration_file.h"
#include "core/update/update_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

Configuration sampleConfiguration(const QString &name)
{
    Configuration configuration;
    configuration.deviceModel = QStringLiteral("QV-12");
    configuration.deviceVersion = QStringLiteral("1.2");
    configuration.deviceName = name;
    // Preset 1 (p = 0) gets twelve values of -6 and twelve of 0, preset 12 (p = 11) twelve of 5
    // and twelve of 1. Swapped presets therefore show in a comparison, and negative numbers have
    // to survive the file format.
    for (int p = 0; p < 12; ++p)
        configuration.presets[p] = ConfigurationPreset{QStringLiteral("Preset %1").arg(p + 1), QList<qint64>(12, p - 6),
                                                       QList<qint64>(12, p % 2)};
    configuration.pitchRange = 7;
    configuration.harmonyStats = {1, 0, 0, 1};
    configuration.harmonyNoteIndexes = {2, -1, 4, -1};
    configuration.harmonyChannels = {1, 2, 3, 16};
    return configuration;
}

} // namespace

class UpdateBackupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileName_data();
    void fileName();
    void savesTheConfigurationUnderItsName();
    void keepsTheNewestAndOnlyItsOwn();
    void failureWhenTheFolderCannotBeMade();
};

// The first three columns are the arguments of UpdateBackup::fileName() after the time. The last
// is the whole name expected, with underscores between time, device and versions.
void UpdateBackupTest::fileName_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "QV Studio"
                           << "V1.2"
                           << "V1.3"
                           << "2026-12-18_01-02-03_QV-Studio_V1.2-to-V1.3.json";
    // Leading dots and slashes vanish and the slash between two words becomes one hyphen, so the
    // name cannot lead out of the backup folder.
    QTest::newRow("path separators") << "../../etc/passwd"
                                     << "V1.2"
                                     << "V1.3"
                                     << "2026-12-18_01-02-03_etc-passwd_V1.2-to-V1.3.json";
    QTest::newRow("backslash and dots") << "..\\..\\x"
                                        << "V1.2"
                                        << "V1.3"
                                        << "2026-12-18_01-02-03_x_V1.2-to-V1.3.json";
    // Nothing usable is left of this name, so the fixed word "controller" takes its place, as it
    // does for an empty one.
    QTest::newRow("only dots") << ".."
                               << "V1.2"
                               << "V1.3"
                               << "2026-12-18_01-02-03_controller_V1.2-to-V1.3.json";
    // A run of unusable characters gives a single hyphen: newline, escape and bracket together
    // become the one before "31mLeft". The tab and control character at the end leave nothing
    // behind.
    QTest::newRow("control characters") << QStringLiteral("Stage\n\x1b[31mLeft\t\x01") << "V1.2"
                                        << "V1.3"
                                        << "2026-12-18_01-02-03_Stage-31mLeft_V1.2-to-V1.3.json";
    // The underscore is replaced too, since it separates the parts of the file name.
    QTest::newRow("underscores and reserved characters") << "a_b:c*d?e<f>g|h\"i"
                                                         << "V1.2"
                                                         << "V1.3"
                                                         << "2026-12-18_01-02-03_a-b-c-d-e-f-g-h-i_V1.2-to-V1.3.json";
    QTest::newRow("letters of any script")
        << QStringLiteral("Stüdio Ωmega 鍵盤") << "V1.2"
        << "V1.3" << QStringLiteral("2026-12-18_01-02-03_Stüdio-Ωmega-鍵盤_V1.2-to-V1.3.json");
    QTest::newRow("empty") << ""
                           << "V1.2"
                           << "V1.3"
                           << "2026-12-18_01-02-03_controller_V1.2-to-V1.3.json";
    QTest::newRow("long") << QString(300, u'x') << "V1.2"
                          << "V1.3"
                          << "2026-12-18_01-02-03_" + QString(40, u'x') + "_V1.2-to-V1.3.json";
    // A letter beyond the first plane takes two UTF-16 units: never cut in half.
    QTest::newRow("cut at a surrogate pair") << QString(39, u'x') + QStringLiteral("\U0001D49C") << "V1.2"
                                             << "V1.3"
                                             << "2026-12-18_01-02-03_" + QString(39, u'x') + "_V1.2-to-V1.3.json";
    // Versions are cleaned as well: the plus sign becomes a hyphen and the end of "VNaN/.." is
    // dropped, while the dot inside "V1.2" stays.
    QTest::newRow("versions from outside") << "QV"
                                           << "V1e+300"
                                           << "VNaN/.."
                                           << "2026-12-18_01-02-03_QV_V1e-300-to-VNaN.json";
    QTest::newRow("no versions") << "QV"
                                 << ""
                                 << "image"
                                 << "2026-12-18_01-02-03_QV_unknown-to-image.json";
}

void UpdateBackupTest::fileName()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, installed);
    QFETCH(QString, written);
    QFETCH(QString, expected);
    // One-digit hours, minutes and seconds show the zero padding, without which sorting by name
    // would not be sorting by time.
    const QDateTime time(QDate(2026, 12, 18), QTime(1, 2, 3));

    const QString name = UpdateBackup::fileName(time, deviceName, installed, written);

    QCOMPARE(name, expected);
    QVERIFY(UpdateBackup::isBackupFileName(name));
    // QFileInfo::fileName() returns what follows the last slash, so equality means the name holds
    // no folder part.
    QCOMPARE(QFileInfo(name).fileName(), name);
}

void UpdateBackupTest::savesTheConfigurationUnderItsName()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // Neither of the two folder levels exists yet: save() has to make them.
    const QString folder = data.filePath("QV_Editor/update-backups");
    const Configuration configuration = sampleConfiguration(QStringLiteral("Stage/Left"));

    const Result<UpdateBackup> first = UpdateBackup::save(configuration, "V1.2", "V1.3", folder);
    const Result<UpdateBackup> second = UpdateBackup::save(configuration, "V1.2", "V1.3", folder);

    QVERIFY(first && second);
    QCOMPARE(QFileInfo(first->path).absolutePath(), QDir(folder).absolutePath());
    // The name starts with the time of saving, which the test cannot know, so only the end is
    // compared.
    QVERIFY2(QFileInfo(first->path).fileName().endsWith("_Stage-Left_V1.2-to-V1.3.json"), qPrintable(first->path));
    QVERIFY(first->path != second->path); // one file per update, also within the same second
    QCOMPARE(first->configuration, configuration);
    const Result<Configuration> read = readConfigurationFile(first->path);
    QVERIFY(read);
    QCOMPARE(*read, configuration);
}

void UpdateBackupTest::keepsTheNewestAndOnlyItsOwn()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QDir folder(data.path());
    // Older backups from earlier updates, and files that are not backups.
    QStringList older;
    for (int day = 1; day <= UpdateBackup::kKeptFiles + 3; ++day)
        older.append(UpdateBackup::fileName(QDateTime(QDate(2025, 1, day), QTime(12, 0)), "QV", "V1.0", "V1.1"));
    // The last name starts with a time just like a backup but lacks the versions: a leading date
    // alone must not get a file deleted.
    const QStringList others{"studio.json", "notes.txt", "2025-01-01_12-00-00_oddly-named.json"};
    for (const QString &name : older + others) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const Result<UpdateBackup> saved =
        UpdateBackup::save(sampleConfiguration(QStringLiteral("QV")), "V1.2", "V1.3", data.path());

    QVERIFY(saved);
    QStringList backups = folder.entryList(QDir::Files, QDir::Name);
    // removeOne() is false for a missing name, so this loop proves that the other files are still
    // there and also leaves only backups in the list.
    for (const QString &name : others)
        QVERIFY2(backups.removeOne(name), qPrintable(name));
    QCOMPARE(backups.size(), UpdateBackup::kKeptFiles);
    QCOMPARE(backups.constLast(), QFileInfo(saved->path).fileName());
    // With N kept files there were N + 3 older ones and one new, so four had to go. mid() starts
    // at (N + 3) - N + 1 = 4 and yields the newest N - 1 of the older names.
    QCOMPARE(backups.mid(0, UpdateBackup::kKeptFiles - 1), older.mid(older.size() - UpdateBackup::kKeptFiles + 1));
}

void UpdateBackupTest::failureWhenTheFolderCannotBeMade()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // A path cannot pass through a plain file, so making the folder fails whatever rights the
    // test's user has.
    QFile blocker(data.filePath("QV_Editor"));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be

    const Result<UpdateBackup> saved = UpdateBackup::save(sampleConfiguration(QStringLiteral("QV")), "V1.2", "V1.3",
                                                          data.filePath("QV_Editor/update-backups"));

    QVERIFY(!saved);
    QCOMPARE(saved.failure().kind, Failure::Kind::backup);
    QCOMPARE(saved.failure().text.english(),
             QStringLiteral("Could not save a backup of your device's settings, so the update "
                            "did not start.\nThe update log says why."));
    QVERIFY2(saved.failure().cause.contains(data.filePath("QV_Editor/update-backups")),
             qPrintable(saved.failure().cause));
}

QTEST_GUILESS_MAIN(UpdateBackupTest)

#include "tst_update_backup.moc"
