#include "core/update/update_log.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace qv {

namespace {

const QString kPattern = QStringLiteral("update-*.log");

void removeOldest(QDir &directory, int kept)
{
    // The names hold the time they were made, so the name order is the age order.
    const QStringList logs = directory.entryList({kPattern}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + kept < logs.size(); ++i)
        directory.remove(logs.at(i));
}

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
    removeOldest(dir, kKeptFiles);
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
