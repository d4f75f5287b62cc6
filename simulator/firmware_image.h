#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qv::sim {

// A small ESP32-S3 application image in the chip's format: the image header
// naming chip id 9, one segment that starts with the application descriptor
// holding `version`, and `padding` more bytes of code.
QByteArray firmwareImage(const QString &version, int padding = 4096);

// The version in an application image's descriptor; none when the image has
// no valid header or descriptor.
std::optional<QString> firmwareImageVersion(const QByteArray &image);

} // namespace qv::sim
