#include "core/configuration/restore_report.h"

#include "core/configuration/shown_change.h"

#include <QStringList>

namespace qv {

RestoreReport restoreReport(const RestoreOutcome &outcome, const ShownText &source, const QString &portName,
                            int firstPresetNumber)
{
    if (!outcome.notTaken.isEmpty()) {
        QList<ShownText> lines;
        for (const SettingComparison &setting : outcome.notTaken)
            lines.append(notTakenLine(setting, firstPresetNumber));
        //: %1 lists the settings, each with what was written and what the controller reads back
        return {false, ShownText("qv::RestoreReport",
                                 QT_TRANSLATE_N_NOOP("qv::RestoreReport", "%n of the settings did not take: %1"),
                                 int(lines.size()), "%n of the settings did not take: %1")
                           .arg(ShownText::joined(lines, ShownText("qv::RestoreReport",
                                                                   QT_TRANSLATE_NOOP("qv::RestoreReport", "%1; %2"))))};
    }
    //: %1 is a file name or "the backup", %2 the name of a serial port
    if (!outcome.comparison.hasDifferences())
        return {true, ShownText("qv::RestoreReport",
                                QT_TRANSLATE_NOOP("qv::RestoreReport",
                                                  "%1 matches the controller on %2; nothing was written"))
                          .arg(source)
                          .arg(portName)};
    //: %1 is a file name or "the backup", %2 the name of a serial port, %3 a summary of the changes
    return {true, ShownText("qv::RestoreReport",
                            QT_TRANSLATE_NOOP(
                                "qv::RestoreReport",
                                "restored %1 to the controller on %2: %3; the controller reads them back as written"))
                      .arg(source)
                      .arg(portName)
                      .arg(comparisonSummary(outcome.comparison, firstPresetNumber))};
}

RestoreReport restoreReport(const RestoreOutcome &outcome, const DeviceInfo &info)
{
    if (outcome.notTaken.isEmpty())
        return {true, ShownText("qv::RestoreReport",
                                QT_TRANSLATE_NOOP("qv::RestoreReport",
                                                  "Written: the controller reads every setting back as written."))};
    ShownText text("qv::RestoreReport",
                   QT_TRANSLATE_N_NOOP("qv::RestoreReport", "Written, but the controller did not take %n settings:"),
                   int(outcome.notTaken.size()), "Written, but the controller did not take %n setting:");
    // As the controller reads it back (old) and as it was written (new).
    for (const SettingComparison &setting : outcome.notTaken) {
        //: %1 is "Preset 4 · " or nothing, %2 a setting's name, %3 the value written, %4 the value read back
        for (const ShownChange &change : shownChanges(setting, info))
            text.addLine(
                ShownText("qv::RestoreReport", QT_TRANSLATE_NOOP("qv::RestoreReport", "%1%2: wrote %3, reads %4"))
                    .arg(presetPrefix(setting))
                    .arg(change.setting)
                    .arg(change.newValue)
                    .arg(change.oldValue));
    }
    return {false, text};
}

} // namespace qv
