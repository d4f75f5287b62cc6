#include "core/update/firmware_file.h"

#include "core/files/read_up_to.h"

#include <QFile>

namespace qv {

Result<QByteArray> readFirmwareFile(const QString &path)
{
    QFile file(path);
    const auto unreadable = [&path, &file] {
        return Failure{Failure::Kind::firmwareFile,
                       //: %1 is a file name, %2 the system's reason
                       ShownText("qv::FirmwareFile", QT_TRANSLATE_NOOP("qv::FirmwareFile", "Could not read %1: %2"))
                           .arg(path)
                           .arg(ShownText::verbatim(file.errorString())),
                       QStringLiteral("%1: %2").arg(path, file.errorString())};
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    // One byte beyond the limit tells a file too large also where the size
    // is not known beforehand (a pipe, a device) or grew meanwhile.
    QByteArray bytes = readUpTo(file, kMaximumFirmwareSize + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    if (bytes.size() > kMaximumFirmwareSize)
        return Failure{
            Failure::Kind::firmwareFile,
            ShownText("qv::FirmwareFile",
                      QT_TRANSLATE_NOOP("qv::FirmwareFile", "%1 is larger than any firmware image."))
                .arg(path),
            QStringLiteral("%1: larger than any firmware image (%2 bytes)").arg(path).arg(kMaximumFirmwareSize)};
    return bytes;
}

} // namespace qv
