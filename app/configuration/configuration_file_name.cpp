#include "app/configuration/configuration_file_name.h"

#include "core/files/safe_file_name.h"

namespace qv {

namespace {

// Long enough for any name a user gives, in bytes of UTF-8; short of every
// file system's limit.
constexpr qsizetype kLongestName = 80;

} // namespace

QString suggestedConfigurationFileName(const QString &deviceName, QDate day)
{
    const QString name =
        safeFileNamePart(deviceName, FileNameCharacters::printable, kLongestName, QStringLiteral("QV controller"));
    return QStringLiteral("%1 %2.json").arg(name, day.toString(Qt::ISODate));
}

} // namespace qv
