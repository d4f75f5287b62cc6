#include "simulator/firmware_image.h"

#include <QtEndian>

namespace qv::sim {

namespace {

constexpr int kImageHeaderSize = 24;
constexpr int kSegmentHeaderSize = 8;
constexpr int kDescriptorOffset = kImageHeaderSize + kSegmentHeaderSize;
constexpr int kDescriptorSize = 256;
constexpr int kVersionOffset = kDescriptorOffset + 16; // after magic, secure version, reserved
constexpr int kVersionSize = 32;
constexpr quint32 kDescriptorMagic = 0xABCD5432;
constexpr quint32 kDescriptorLoadAddress = 0x3C000020;

void putLe32(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

QByteArray firmwareImage(const QString &version, int padding)
{
    const int segmentSize = kDescriptorSize + padding;
    QByteArray image(kDescriptorOffset + segmentSize, '\0');
    image[0] = char(0xE9);         // magic
    image[1] = 1;                  // one segment
    image[2] = 2;                  // flash mode DIO
    image[3] = 0x4F;               // 16 MB, 80 MHz
    putLe32(image, 4, 0x40375000); // entry point
    image[12] = 9;                 // chip id: ESP32-S3
    putLe32(image, kImageHeaderSize, kDescriptorLoadAddress);
    putLe32(image, kImageHeaderSize + 4, quint32(segmentSize));
    putLe32(image, kDescriptorOffset, kDescriptorMagic);
    const QByteArray versionBytes = version.toUtf8().left(kVersionSize - 1);
    image.replace(kVersionOffset, versionBytes.size(), versionBytes);
    for (int i = 0; i < padding; ++i)
        image[kDescriptorOffset + kDescriptorSize + i] = char((i * 37 + 11) & 0xFF);
    return image;
}

std::optional<QString> firmwareImageVersion(const QByteArray &image)
{
    if (image.size() < kDescriptorOffset + kDescriptorSize || quint8(image.at(0)) != 0xE9)
        return std::nullopt;
    if (qFromLittleEndian<quint32>(image.constData() + kDescriptorOffset) != kDescriptorMagic)
        return std::nullopt;
    const QByteArray field = image.mid(kVersionOffset, kVersionSize);
    return QString::fromUtf8(field.left(field.indexOf('\0') < 0 ? kVersionSize : field.indexOf('\0')));
}

} // namespace qv::sim
