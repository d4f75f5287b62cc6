/*
 * Reads the major version out of what esptool printed and builds the write command in that
 * version's spelling. The two functions meet in an optional number: when the output could not be
 * read it is empty, and the old names are used.
 */
#include "core/update/esptool_command.h"

#include <QRegularExpression>

namespace qv {

namespace {

constexpr int kFirstWithNewNames = 5;

} // namespace

std::optional<int> esptoolMajorVersion(const QString &versionOutput)
{
    // "4.7.0", "esptool.py v4.7.0" or "esptool v5.0.2", each on a line of its own.
    static const QRegularExpression versionLine(QStringLiteral("^\\s*(?:esptool(?:\\.py)?\\s+v)?(\\d{1,4})\\.\\d+"),
                                                QRegularExpression::MultilineOption);
    // The first line that fits wins, so a warning printed before it is passed over; "esptool
    // v5.0.2" captures "5". Four digits at most keep toInt() within range.
    const QRegularExpressionMatch match = versionLine.match(versionOutput);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

QStringList esptoolWriteArguments(std::optional<int> majorVersion, const QString &bootPort, const QString &imagePath)
{
    const bool newNames = majorVersion && *majorVersion >= kFirstWithNewNames;
    return {QStringLiteral("--chip"),
            QStringLiteral("esp32s3"),
            QStringLiteral("--port"),
            bootPort,
            QStringLiteral("--baud"),
            QStringLiteral("115200"),
            newNames ? QStringLiteral("write-flash") : QStringLiteral("write_flash"),
            newNames ? QStringLiteral("--flash-size") : QStringLiteral("--flash_size"),
            QStringLiteral("16MB"),
            QStringLiteral("0x10000"),
            imagePath};
}

} // namespace qv
