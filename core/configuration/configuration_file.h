#pragma once

#include "core/configuration/configuration.h"
#include "core/failure.h"

#include <QByteArray>
#include <QString>

namespace qv {

// The version of the file format this program writes and reads.
constexpr int kConfigurationFormatVersion = 1;

// The file's contents: one indented JSON object.
QByteArray configurationFileContents(const Configuration &configuration);

// Refuses anything but a complete configuration of this format version: every
// field present, of its type, lists of their length, whole numbers. A
// failure of kind configurationFile names the line and column of a syntax
// error, or the field that is wrong and where it is.
Result<Configuration> readConfigurationFile(const QByteArray &contents);

// The same from a file; a file that cannot be read, or is far larger than
// any configuration, fails with the same kind. Texts do not name the file:
// the caller does. The cause of a file that cannot be read or written is
// the system's error alone.
Result<Configuration> readConfigurationFile(const QString &path);

// Writes the file aside and renames it over the old one, so that a failed
// write never leaves half a configuration where the last good one was.
Result<void> writeConfigurationFile(const QString &path, const Configuration &configuration);

} // namespace qv
