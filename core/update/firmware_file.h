#pragma once

#include "core/failure.h"

#include <QByteArray>
#include <QString>

namespace qv {

// A whole image is never larger than the flash it is written to.
inline constexpr qsizetype kMaximumFirmwareSize = 16 * 1024 * 1024;

// The bytes of a firmware image file, read whole; a failure of kind
// firmwareFile when it cannot be read or is larger than any image. Its text
// is a sentence for a window; its cause names the file and why, for a log
// or a line of qvctl.
Result<QByteArray> readFirmwareFile(const QString &path);

} // namespace qv
