#include "core/update/update_backup.h"

#include "core/configuration/configuration_file.h"
#include "core/files/newest_files.h"
#include "core/files/safe_file_name.h"
#include "core/update/failure_texts.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qv {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
// Long enough for any name a user gives, short enough that the whole file
// name stays far below the systems' 255 bytes.
constexpr qsizetype kLongestPart = 40;
// Two updates within the same second get "-2", "-3", …
constexpr int kMostSameSecondNames = 100;

QString safePart(const QString &text, const QString &fallback)
{
    return safeFileNamePart(text, FileNameCharacters::lettersAndDigits, kLongestPart, fallback);
}

Failure backupFailure(const QString &cause)
{
    return Failure{Failure::Kind::backup, failureText::backupFailed, cause};
}

void removeOldest(const QDir &directory, const QString &newest)
{
    // The names begin with the time they were made, so the name order is the
    // age order; the new one is the newest also when the clock went back.
    QStringList backups;
    for (const QString &name : directory.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        if (UpdateBackup::isBackupFileName(name) && name != newest)
            backups.append(directory.filePath(name));
    }
    backups.append(directory.filePath(newest));
    removeAllButNewest(backups, UpdateBackup::kKeptFiles);
}

} // namespace

Result<UpdateBackup> UpdateBackup::save(const Configuration &configuration, const QString &installedVersion,
                                        const QString &writtenVersion, const QString &directory)
{
    const QDir dir(directory);
    if (!dir.mkpath(QStringLiteral(".")))
        return backupFailure(QStringLiteral("cannot make the folder %1").arg(directory));
    const QString name =
        fileName(QDateTime::currentDateTime(), configuration.deviceName, installedVersion, writtenVersion);
    QString path = dir.filePath(name);
    for (int n = 2; QFile::exists(path); ++n) {
        if (n > kMostSameSecondNames)
            return backupFailure(QStringLiteral("%1 and %2 more of its name exist").arg(path).arg(n - 2));
        path = dir.filePath(name.chopped(5) + QStringLiteral("-%1.json").arg(n));
    }
    if (const Result<void> written = writeConfigurationFile(path, configuration); !written)
        return backupFailure(QStringLiteral("cannot write %1: %2").arg(path, written.failure().cause));
    removeOldest(dir, QFileInfo(path).fileName());
    return UpdateBackup{path, configuration};
}

QString UpdateBackup::fileName(const QDateTime &time, const QString &deviceName, const QString &installedVersion,
                               const QString &writtenVersion)
{
    return QStringLiteral("%1_%2_%3-to-%4.json")
        .arg(time.toString(kStampFormat), safePart(deviceName, QStringLiteral("controller")),
             safePart(installedVersion, QStringLiteral("unknown")),
             safePart(writtenVersion, QStringLiteral("unknown")));
}

bool UpdateBackup::isBackupFileName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_[^_/]+_[^_/]+-to-[^_/]+\\.json$"));
    return pattern.match(name).hasMatch();
}

QString UpdateBackup::defaultDirectory()
{
    // The editor's folder, also for qvctl: one place to look for every update's backup.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/QV_Editor/update-backups");
}

} // namespace qv
