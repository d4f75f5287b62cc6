/*
 * Keeps a controller's configurations as numbered JSON files in one folder and reads them back
 * with the changes between them. The folder is the only store: keep() and snapshots() each list it
 * afresh through snapshotFiles(), which takes both order and sequence number from the file names.
 * keep() compares with the newest file first, then makes the folder, writes, and prunes last. The
 * folder's name is derived from the device's name and model, so a device under another name starts
 * a separate history.
 */
#include "core/configuration/configuration_history.h"

#include "core/configuration/configuration_file.h"
#include "core/files/newest_files.h"
#include "core/files/safe_file_name.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace qv {

namespace {

// A snapshot's file name: its sequence number, then when it was kept in
// UTC. The number orders them, whatever the clock did meanwhile.
const QString kDateFormat = QStringLiteral("yyyyMMdd");
// Nine digits with the milliseconds, as the file name pattern expects: 14:05:09.027 becomes
// 140509027.
const QString kTimeFormat = QStringLiteral("HHmmsszzz");

struct SnapshotFile {
    qint64 sequence = 0;
    QDateTime time;
    QString path;
};

// Oldest first.
QList<SnapshotFile> snapshotFiles(const QString &directory)
{
    // At most 15 digits for the sequence number, so that toLongLong() cannot overflow.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,15})-(\\d{8})T(\\d{9})Z\\.json$"));
    QList<SnapshotFile> files;
    const QDir dir(directory);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        // Read as UTC from the start: a local time could fall into a gap.
        const QDateTime time(QDate::fromString(match.captured(2), kDateFormat),
                             QTime::fromString(match.captured(3), kTimeFormat), Qt::UTC);
        // Digits can fit the pattern and still be no date, such as 20240231. Such a file is not
        // listed, and so is not handed over for pruning either.
        if (!time.isValid())
            continue;
        files.append({match.captured(1).toLongLong(), time, dir.filePath(name)});
    }
    // Sorted by number, not by name: as text, 1000000 would come before 999999.
    std::sort(files.begin(), files.end(),
              [](const SnapshotFile &a, const SnapshotFile &b) { return a.sequence < b.sequence; });
    return files;
}

QString snapshotName(qint64 sequence, const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    // Six digits is a minimum width, not a limit. Sequence 42 kept on 5 March 2024 at 14:05:09.027
    // UTC gives 000042-20240305T140509027Z.json.
    return QStringLiteral("%1-%2T%3Z.json")
        .arg(sequence, 6, 10, QLatin1Char('0'))
        .arg(utc.date().toString(kDateFormat), utc.time().toString(kTimeFormat));
}

// Short enough that the folder's whole name stays a short path.
constexpr qsizetype kLongestSlug = 24;

QString slug(const QString &text, const QString &whenEmpty)
{
    return safeFileNamePart(text, FileNameCharacters::plainAscii, kLongestSlug, whenEmpty);
}

// Without a separate cause, the English text serves as the cause too.
Failure historyFailure(const ShownText &text, const QString &cause = QString())
{
    return Failure{Failure::Kind::configurationFile, text, cause.isEmpty() ? text.english() : cause};
}

} // namespace

ShownText historySummary(const HistorySnapshot &snapshot, int firstPresetNumber)
{
    // Must come before the test of changes: a damaged snapshot has none either, and would pass for
    // the earliest one.
    if (!snapshot.configuration)
        return ShownText("qv::ConfigurationHistory",
                         QT_TRANSLATE_NOOP("qv::ConfigurationHistory", "damaged, cannot be restored: %1"))
            .arg(snapshot.configuration.failure().text);
    if (!snapshot.changes)
        return ShownText("qv::ConfigurationHistory",
                         QT_TRANSLATE_NOOP("qv::ConfigurationHistory", "earliest snapshot kept"));
    return comparisonSummary(*snapshot.changes, firstPresetNumber);
}

// An empty history directory stays empty instead of going through QDir, which would take it for
// the working directory. keep() then fails and snapshots() returns an empty list.
ConfigurationHistory::ConfigurationHistory(const QString &deviceName, const QString &deviceModel,
                                           const QString &historyDirectory)
    : m_directory(historyDirectory.isEmpty() ? QString()
                                             : QDir(historyDirectory).filePath(folderName(deviceName, deviceModel)))
{
}

Result<bool> ConfigurationHistory::keep(const Configuration &configuration, const QDateTime &time) const
{
    if (m_directory.isEmpty())
        return historyFailure(ShownText(
            "qv::ConfigurationHistory",
            QT_TRANSLATE_NOOP("qv::ConfigurationHistory", "the system names no data folder to keep the history in")));
    const QList<SnapshotFile> files = snapshotFiles(m_directory);
    if (!files.isEmpty()) {
        // A damaged newest snapshot cannot be compared: the new one is kept.
        const Result<Configuration> newest = readConfigurationFile(files.constLast().path);
        if (newest && !compareConfigurations(*newest, configuration).hasDifferences())
            return false;
    }
    if (!QDir().mkpath(m_directory))
        return historyFailure(
            ShownText("qv::ConfigurationHistory",
                      QT_TRANSLATE_NOOP("qv::ConfigurationHistory", "cannot make the history folder %1"))
                .arg(m_directory));

    // One above the newest, not the number of files: with 5 to 104 in the folder the next is 105,
    // so a number freed by pruning is not given out again.
    const qint64 sequence = files.isEmpty() ? 1 : files.constLast().sequence + 1;
    const QString path = QDir(m_directory).filePath(snapshotName(sequence, time));
    if (const Result<void> written = writeConfigurationFile(path, configuration); !written)
        return historyFailure(
            ShownText("qv::ConfigurationHistory", QT_TRANSLATE_NOOP("qv::ConfigurationHistory", "%1: %2"))
                .arg(path)
                .arg(written.failure().text),
            written.failure().cause);

    QStringList paths;
    for (const SnapshotFile &file : files)
        paths.append(file.path);
    paths.append(path);
    // Reached only after a successful write, so a failed one costs no old snapshot. The new file
    // is in the list and counts towards the limit.
    removeAllButNewest(paths, kKeptSnapshots);
    return true;
}

QList<HistorySnapshot> ConfigurationHistory::snapshots() const
{
    if (m_directory.isEmpty())
        return {};
    QList<HistorySnapshot> snapshots;
    // The last readable configuration so far. A damaged file leaves it as it is: if 1 and 3 can be
    // read and 2 cannot, 3 is compared with 1.
    std::optional<Configuration> previous;
    for (const SnapshotFile &file : snapshotFiles(m_directory)) {
        HistorySnapshot snapshot{file.path, file.time, readConfigurationFile(file.path), std::nullopt};
        if (snapshot.configuration) {
            if (previous)
                snapshot.changes = compareConfigurations(*previous, *snapshot.configuration);
            previous = *snapshot.configuration;
        }
        snapshots.append(std::move(snapshot));
    }
    // Built oldest first because each comparison needs the snapshot before it, then turned round
    // for the caller.
    std::reverse(snapshots.begin(), snapshots.end());
    return snapshots;
}

QString ConfigurationHistory::defaultDirectory()
{
    // The generic location carries no application name, so different programs reach the same
    // folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/QV_Editor/history");
}

QString ConfigurationHistory::folderName(const QString &deviceName, const QString &deviceModel)
{
    // Length-prefixed, so that no other name and model give the same bytes.
    const QByteArray model = deviceModel.toUtf8();
    // Model "AB" with name "C" gives "2:ABC", model "A" with name "BC" gives "1:ABC"; without the
    // length both would be "ABC". A change to this format would give every controller a new folder
    // and leave its earlier snapshots behind in the old one.
    const QByteArray identity = QByteArray::number(model.size()) + ':' + model + deviceName.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(12);
    return slug(deviceModel, QStringLiteral("model")) + u'_' + slug(deviceName, QStringLiteral("unnamed")) + u'_'
           + QString::fromLatin1(hash);
}

} // namespace qv
