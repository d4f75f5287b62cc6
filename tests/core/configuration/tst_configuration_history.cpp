// The history of a controller's configuration on disk: a snapshot only when
// the configuration changed, the newest hundred, one safe folder per
// controller, and damaged files listed as such.

#include "core/configuration/configuration_file.h"
#include "core/configuration/configuration_history.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace qv;

namespace {

// A configuration as the simulated controller would give it, told apart by its pitch range.
Configuration configuration(qint64 pitchRange, const QString &name = QStringLiteral("QV Studio"),
                            const QString &model = QStringLiteral("QV-12"))
{
    // The lists get their full lengths, twelve entries per preset list and four per harmony list,
    // as in the file format. Two calls with the same arguments give equal configurations, which
    // the tests for unchanged snapshots rely on.
    Configuration result;
    result.deviceModel = model;
    result.deviceVersion = QStringLiteral("1.2");
    result.deviceName = name;
    for (int i = 0; i < 12; ++i)
        result.presets[i] = {QStringLiteral("Preset %1").arg(i + 1), QList<qint64>(12, -50), QList<qint64>(12, 0)};
    result.pitchRange = pitchRange;
    result.harmonyStats = {0, 0, 0, 0};
    result.harmonyNoteIndexes = {-1, -1, -1, -1};
    result.harmonyChannels = {1, 1, 1, 1};
    return result;
}

// A fixed moment in UTC keeps the tests independent of the clock and the time zone of the machine.
const QDateTime start(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC);

// A damaged snapshot has no configuration and appears as -1, a pitch range that no test here
// offers, so its place in the order stays visible.
QList<qint64> pitchRangesNewestFirst(const QList<HistorySnapshot> &snapshots)
{
    QList<qint64> ranges;
    for (const HistorySnapshot &snapshot : snapshots)
        ranges.append(snapshot.configuration ? snapshot.configuration->pitchRange : -1);
    return ranges;
}

} // namespace

class ConfigurationHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // This runs before every data row, so a row starts with an empty root. Replacing the pointer
    // destroys the previous QTemporaryDir, which removes its folder.
    void init();

    void keptOnlyWhenItDiffersFromTheNewest_data();
    void keptOnlyWhenItDiffersFromTheNewest();
    void theNewestHundredAreKept();
    void eachControllerHasOneSafeFolder_data();
    void eachControllerHasOneSafeFolder();
    void damagedSnapshotIsMarkedAndSkipped();
    void unwritableFolderFails();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void ConfigurationHistoryTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

void ConfigurationHistoryTest::keptOnlyWhenItDiffersFromTheNewest_data()
{
    // The first two lists run in parallel, one entry per offer, while the summaries have one entry
    // per offer that was kept.
    QTest::addColumn<QList<qint64>>("pitchRanges"); // the configurations offered, in turn
    QTest::addColumn<QList<bool>>("kept");
    QTest::addColumn<QStringList>("summaries"); // newest first

    QTest::newRow("first connection") << QList<qint64>{2} << QList<bool>{true} << QStringList{"earliest snapshot kept"};
    QTest::newRow("same configuration again")
        << QList<qint64>{2, 2} << QList<bool>{true, false} << QStringList{"earliest snapshot kept"};
    QTest::newRow("a change") << QList<qint64>{2, 7} << QList<bool>{true, true}
                              << QStringList{"pitch range 2 → 7", "earliest snapshot kept"};
    // The third offer equals the first but not the newest, which is 7. Comparing with the whole
    // history instead of the newest snapshot would wrongly drop it.
    QTest::newRow("back to an earlier one, which is not the newest")
        << QList<qint64>{2, 7, 2} << QList<bool>{true, true, true}
        << QStringList{"pitch range 7 → 2", "pitch range 2 → 7", "earliest snapshot kept"};
}

void ConfigurationHistoryTest::keptOnlyWhenItDiffersFromTheNewest()
{
    QFETCH(QList<qint64>, pitchRanges);
    QFETCH(QList<bool>, kept);
    QFETCH(QStringList, summaries);

    const ConfigurationHistory history(QStringLiteral("QV Studio"), QStringLiteral("QV-12"), m_root->path());
    for (qsizetype i = 0; i < pitchRanges.size(); ++i) {
        // The time is passed in, so offers can be a minute apart without waiting. The result tells
        // a failure apart from a configuration that was simply not kept.
        const Result<bool> result = history.keep(configuration(pitchRanges[i]), start.addSecs(60 * i));
        QVERIFY2(result, qPrintable(result ? QString() : result.failure().text.english()));
        QCOMPARE(*result, kept[i]);
    }

    // The snapshots are read from disk here, so what follows checks the stored files and not
    // something remembered from keeping them.
    const QList<HistorySnapshot> snapshots = history.snapshots();
    QStringList shown;
    for (const HistorySnapshot &snapshot : snapshots)
        shown.append(historySummary(snapshot, 1).english());
    QCOMPARE(shown, summaries);
    // The time it was kept comes back to the millisecond, newest first.
    QCOMPARE(snapshots.constFirst().time, start.addSecs(60 * kept.lastIndexOf(true)));
    // Comparing two QDateTime values compares the moments, which would also match in local time,
    // so the time specification needs a check of its own.
    QCOMPARE(snapshots.constFirst().time.timeSpec(), Qt::UTC);
    // Each is a configuration file that qvctl restore reads as it is.
    const Result<Configuration> read = readConfigurationFile(snapshots.constFirst().path);
    QVERIFY(read);
    // The last offer equals the newest snapshot in every row: either it was kept, or it was left
    // out because it was the same.
    QCOMPARE(*read, configuration(pitchRanges.constLast()));
}

void ConfigurationHistoryTest::theNewestHundredAreKept()
{
    // The times below repeat and step backwards, as they cycle through 0, 1 and 2 ms. The last one
    // kept, 100, has 1 ms while 98 has 2 ms, so sorting by time alone would put 98 before it.
    const ConfigurationHistory history(QStringLiteral("QV Studio"), QStringLiteral("QV-12"), m_root->path());
    // All within one second: the order is the order of keeping, not of the clock.
    for (int i = 0; i < 101; ++i)
        QVERIFY(history.keep(configuration(i), start.addMSecs(i % 3)).value());

    const QList<HistorySnapshot> snapshots = history.snapshots();
    QCOMPARE(snapshots.size(), ConfigurationHistory::kKeptSnapshots);
    QCOMPARE(pitchRangesNewestFirst(snapshots).constFirst(), 100);
    QCOMPARE(pitchRangesNewestFirst(snapshots).constLast(), 1); // the 101st dropped the first
    // The snapshot for pitch range 1 did have a predecessor, but that one is gone, so it now
    // counts as the earliest rather than as a change from 0 to 1.
    QCOMPARE(historySummary(snapshots.constLast(), 1).english(), QStringLiteral("earliest snapshot kept"));
    // Counting the files shows that the dropped snapshot was deleted from the disk and not merely
    // left out of the list.
    QCOMPARE(QDir(history.directory()).entryList(QDir::Files).size(), 100);

    // The next one drops the next oldest, and an unchanged one drops nothing.
    QVERIFY(history.keep(configuration(101), start).value());
    // This offer equals the newest snapshot, so it returns false and must not push out an old one.
    QVERIFY(!history.keep(configuration(101), start).value());
    // Pitch ranges 2 to 101 remain, exactly a hundred. The newest was kept with the time of the
    // very first, and still the oldest by order of keeping was dropped.
    QCOMPARE(pitchRangesNewestFirst(history.snapshots()).constLast(), 2);
    QCOMPARE(QDir(history.directory()).entryList(QDir::Files).size(), 100);
}

// The names come from the controller and may hold anything. The rows build on each other: each
// folder must differ from those of the rows before it.
void ConfigurationHistoryTest::eachControllerHasOneSafeFolder_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("deviceModel");

    QTest::newRow("plain") << "QV Studio"
                           << "QV-12";
    QTest::newRow("same name, other model") << "QV Studio"
                                            << "QV-24";
    QTest::newRow("other name, same model") << "Stage Left"
                                            << "QV-12";
    QTest::newRow("path separators") << "../../outside/x"
                                     << "QV-12";
    // Once the separators are replaced, the readable part may equal that of the row above, which
    // leaves the hexadecimal digits at the end to tell the two apart.
    QTest::newRow("the same words another way") << "outside x"
                                                << "QV-12";
    // Neither part holds a letter or a digit, yet the pattern wants at least one character in
    // each, so something has to stand in. The row without name and model needs the same and must
    // still get a different folder.
    QTest::newRow("dot dot alone") << ".."
                                   << "..";
    QTest::newRow("back slash and slash") << "a\\b/c"
                                          << "/etc";
    QTest::newRow("control characters") << QStringLiteral("Studio\n\x01\t") << "QV-12";
    QTest::newRow("no name, no model") << ""
                                       << "";
    QTest::newRow("beyond ASCII") << QStringLiteral("Bühne 舞台") << "QV-12";
    // Two parts of 5000 characters would exceed what common file systems allow for one name, so
    // both have to be shortened.
    QTest::newRow("very long") << QString(5000, u'x') << QString(5000, u'y');
}

void ConfigurationHistoryTest::eachControllerHasOneSafeFolder()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, deviceModel);

    const QString folder = ConfigurationHistory::folderName(deviceName, deviceModel);
    QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9-]+_[a-z0-9-]+_[0-9a-f]{12}$")).match(folder).hasMatch(),
             qPrintable(folder));
    // Twelve hexadecimal digits and two underscores take 14 characters, which leaves 48 for the
    // name and the model together.
    QVERIFY(folder.size() <= 62);

    // Every controller of the table in the one root, each in its own folder right under it.
    static QTemporaryDir root;
    // Both objects are static because init() makes a new m_root for every row, while this check
    // needs the folders of all earlier rows.
    static std::set<QString> folders;
    QVERIFY(folders.insert(folder).second);
    const ConfigurationHistory history(deviceName, deviceModel, root.path());
    QCOMPARE(history.directory(), root.path() + u'/' + folder);
    QVERIFY(history.keep(configuration(2, deviceName, deviceModel), start).value());
    // There must be as many folders as distinct names so far. A name that led outside the root, or
    // into another controller's folder, would leave the count short.
    QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), qsizetype(folders.size()));
    const QList<HistorySnapshot> snapshots = history.snapshots();
    QCOMPARE(snapshots.size(), 1);
    QCOMPARE(QFileInfo(snapshots.constFirst().path).absolutePath(), root.path() + u'/' + folder);
    // The file keeps the name exactly as the controller gave it, control characters included; the
    // folder name alone is reduced.
    QCOMPARE(snapshots.constFirst().configuration->deviceName, deviceName);
}

void ConfigurationHistoryTest::damagedSnapshotIsMarkedAndSkipped()
{
    const ConfigurationHistory history(QStringLiteral("QV Studio"), QStringLiteral("QV-12"), m_root->path());
    for (int i = 0; i < 3; ++i)
        QVERIFY(history.keep(configuration(i + 2), start.addSecs(i)).value());
    QList<HistorySnapshot> snapshots = history.snapshots();
    // The snapshots hold pitch ranges 4, 3 and 2, newest first, so index 1 is the one with 3.
    QFile damaged(snapshots.at(1).path);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{\n  \"format\": \"QV controller backup\",\n  \"formatVersion\": ");
    damaged.close();
    // Files that are no snapshots are none of the history's business.
    QFile stray(QDir(history.directory()).filePath(QStringLiteral("notes.json")));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();

    snapshots = history.snapshots();
    // The damaged snapshot still counts and keeps its place, while notes.json does not appear at
    // all.
    QCOMPARE(snapshots.size(), 3);
    QVERIFY(!snapshots.at(1).configuration);
    QCOMPARE(
        historySummary(snapshots.at(1), 1).english(),
        QStringLiteral("damaged, cannot be restored: not a JSON document: unterminated object at line 3, column 19"));
    // The newest compares with the readable one before the damaged one.
    QCOMPARE(historySummary(snapshots.at(0), 1).english(), QStringLiteral("pitch range 2 → 4"));
    QCOMPARE(historySummary(snapshots.at(2), 1).english(), QStringLiteral("earliest snapshot kept"));

    // A damaged newest snapshot cannot tell a change: the next one is kept.
    QFile newest(snapshots.at(0).path);
    // Truncating leaves an empty file, a second kind of damage beside the broken JSON.
    QVERIFY(newest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    newest.close();
    // This is the same configuration that the newest file held before it was emptied. It is kept
    // because that file can no longer show that nothing changed.
    QVERIFY(history.keep(configuration(4), start.addSecs(10)).value());
    // From the newest: the one just kept, the emptied file, the broken one, and the first, which
    // is still readable.
    QCOMPARE(pitchRangesNewestFirst(history.snapshots()), (QList<qint64>{4, -1, -1, 2}));
}

void ConfigurationHistoryTest::unwritableFolderFails()
{
    // The controller's folder cannot be made where a file stands.
    const QString folder = ConfigurationHistory::folderName(QStringLiteral("QV Studio"), QStringLiteral("QV-12"));
    // An ordinary file under the folder's own name blocks it whatever the user's rights, whereas a
    // folder without write permission would not stop an administrator.
    QFile blocking(m_root->filePath(folder));
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();

    // Constructing the history reports no failure; the blocked folder comes to light when
    // something is to be kept.
    const ConfigurationHistory history(QStringLiteral("QV Studio"), QStringLiteral("QV-12"), m_root->path());
    const Result<bool> kept = history.keep(configuration(2), start);
    QVERIFY(!kept);
    QCOMPARE(kept.failure().kind, Failure::Kind::configurationFile);
    QCOMPARE(kept.failure().text.english(), QStringLiteral("cannot make the history folder ") + history.directory());
    // Listing a history that has no folder gives an empty list instead of a failure.
    QVERIFY(history.snapshots().isEmpty());
}

QTEST_GUILESS_MAIN(ConfigurationHistoryTest)
#include "tst_configuration_history.moc"
