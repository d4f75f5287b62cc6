#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// esptool's major version, from what its "version" command printed (the
// bare version or its banner); none when that cannot be read.
std::optional<int> esptoolMajorVersion(const QString &versionOutput);

// The command line that writes `imagePath` at 0x10000 through `bootPort`.
// esptool 5 renamed the command and its option and warns about the old
// names; esptool 4, or one whose version is unknown, knows only the old ones.
QStringList esptoolWriteArguments(std::optional<int> majorVersion, const QString &bootPort, const QString &imagePath);

} // namespace qv
