#include "core/update/update_backup.h"

#include "core/configuration/configuration_file.h"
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

// Letters, digits, single dots and dashes; never a separator, a control
// character, a leading dot or "..".
QString safePart(const QString &text, const QString &fallback)
{
    static const QRegularExpression unsafe(QStringLiteral("[^\\p{L}\\p{N}.-]+"));
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    static const QRegularExpression edges(QStringLiteral("^[.-]+|[.-]+$"));
    QString part = text;
    part.replace(unsafe, QStringLiteral("-")).replace(dots, QStringLiteral("."));
    part = part.left(kLongestPart);
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    part.remove(edges);
    return part.isEmpty() ? fallback : part;
}

Failure backupFailure(const QString &cause)
{
    return Failure{Failure::Kind::backup, failureText::backupFailed, cause};
}

void removeOldest(const QDir &directory, const QString &keep)
{
    // The names begin with the time they were made, so the name order is the age order.
    QStringList backups = directory.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    backups.removeIf([](const QString &name) { return !UpdateBackup::isBackupFileName(name); });
    for (qsizetype i = 0; i + UpdateBackup::kKeptFiles < backups.size(); ++i) {
        if (backups.at(i) != keep)
            QFile::remove(directory.filePath(backups.at(i)));
    }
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
