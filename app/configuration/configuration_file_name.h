#pragma once

#include <QDate>
#include <QString>

namespace qv {

// "QV Studio 2026-12-18.json": the device's name and the day. The name comes
// from the device, so characters that would make it a path or a hidden file,
// or that a file system refuses, become "-" or go.
QString suggestedConfigurationFileName(const QString &deviceName, QDate day);

} // namespace qv
