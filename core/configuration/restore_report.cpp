#include "core/configuration/restore_report.h"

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

} // namespace qv
