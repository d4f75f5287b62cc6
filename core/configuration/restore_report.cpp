#include "core/configuration/restore_report.h"

#include "core/configuration/shown_change.h"

#include <QStringList>

namespace qv {

RestoreReport restoreReport(const RestoreOutcome &outcome, const QString &source, const QString &portName,
                            int firstPresetNumber)
{
    if (!outcome.notTaken.isEmpty()) {
        QStringList lines;
        for (const SettingComparison &setting : outcome.notTaken)
            lines.append(notTakenLine(setting, firstPresetNumber));
        return {false, QStringLiteral("%1 of the settings did not take: %2")
                           .arg(lines.size())
                           .arg(lines.join(QStringLiteral("; ")))};
    }
    if (!outcome.comparison.hasDifferences())
        return {true, QStringLiteral("%1 matches the controller on %2; nothing was written").arg(source, portName)};
    return {true, QStringLiteral("restored %1 to the controller on %2: %3; the controller reads them back as written")
                      .arg(source, portName, comparisonSummary(outcome.comparison, firstPresetNumber))};
}

RestoreReport restoreReport(const RestoreOutcome &outcome, const DeviceInfo &info)
{
    if (outcome.notTaken.isEmpty())
        return {true, QStringLiteral("Written: the controller reads every setting back as written.")};
    QString text = outcome.notTaken.size() == 1
                       ? QStringLiteral("Written, but the controller did not take 1 setting:")
                       : QStringLiteral("Written, but the controller did not take %1 settings:")
                             .arg(outcome.notTaken.size());
    // As the controller reads it back (old) and as it was written (new).
    for (const SettingComparison &setting : outcome.notTaken) {
        for (const ShownChange &change : shownChanges(setting, info))
            text += QStringLiteral("\n%1%2: wrote %3, reads %4")
                        .arg(presetPrefix(setting), change.setting, change.newValue, change.oldValue);
    }
    return {false, text};
}

} // namespace qv
