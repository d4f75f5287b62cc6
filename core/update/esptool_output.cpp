#include "core/update/esptool_output.h"

#include <QRegularExpression>

namespace qv {

namespace {

// Some esptool 5 releases colour their output and move the cursor even into
// a pipe when TERM names a colour terminal, as it does under qvctl.
QString withoutTerminalControls(const QString &line)
{
    static const QRegularExpression control(QStringLiteral("\\x1B\\[[0-?]*[ -/]*[@-~]"));
    return QString(line).remove(control);
}

} // namespace

std::optional<int> esptoolWriteProgress(const QString &rawLine)
{
    const QString line = withoutTerminalControls(rawLine);
    if (!line.trimmed().startsWith(QLatin1String("Writing at ")))
        return std::nullopt;
    // A figure glued to a longer number or to a sign is not a percentage.
    static const QRegularExpression percent(QStringLiteral("(?<![\\d.+-])(\\d{1,3})(?:\\.\\d+)? ?%"));
    const QRegularExpressionMatch match = percent.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const int whole = match.captured(1).toInt();
    if (whole > 100)
        return std::nullopt;
    return whole;
}

QString esptoolLineForDisplay(const QString &line)
{
    // "[====>    ]" of esptool 5.0 to 5.2, and the drawn bar of later releases
    // (U+2501, with U+2578 or U+257A for a half step).
    static const QRegularExpression bar(QStringLiteral("\\[[=> ]+\\]|[\\x{2501}\\x{2578}\\x{257A}]+"));
    return withoutTerminalControls(line).remove(bar).simplified();
}

} // namespace qv
