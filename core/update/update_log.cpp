#include "core/update/update_log.h"

#include "core/files/newest_files.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace qv {

namespace {

const QString kPattern = QStringLiteral("update-*.log");

} // namespace

UpdateLog::UpdateLog(const QString &directory)
{
    QDir dir(directory);
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    m_file.setFileName(dir.filePath(QStringLiteral("update-%1.log").arg(stamp)));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        m_file.setFileName(QString());
        return;
    }
    // The names hold the time they were made, so the name order is the age
    // order; the new one is the newest also when the clock went back.
    QStringList logs;
    for (const QString &name : dir.entryList({kPattern}, QDir::Files, QDir::Name))
        logs.append(dir.filePath(name));
    logs.removeAll(m_file.fileName());
    logs.append(m_file.fileName());
    removeAllButNewest(logs, kKeptFiles);
}

void UpdateLog::write(const QString &text)
{
    if (!m_file.isOpen())
        return;
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    m_file.write((stamp + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8());
    m_file.flush();
}

QString UpdateLog::path() const
{
    return m_file.isOpen() ? m_file.fileName() : QString();
}

QString UpdateLog::defaultDirectory()
{
    // The editor's folder, also for qvctl: one place to look for every update's log.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/QV_Editor/update-logs");
}

} // namespace qv
