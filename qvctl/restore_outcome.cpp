#include "qvctl/restore_outcome.h"

#include "core/configuration/restore_report.h"
#include "core/models/preset_model.h"
#include "core/terminal_text.h"
#include "qvctl/output.h"

namespace qv::ctl {

ExitCode printRestoreOutcome(const Result<RestoreOutcome> &restored, const QString &source, const QString &portName)
{
    if (!restored) {
        const Failure &failure = restored.failure();
        if (failure.kind == Failure::Kind::portGone) {
            printError(QStringLiteral("the controller on %1 went away during the restore; some settings may not have "
                                      "been written")
                           .arg(portName));
            return ExitCode::deviceGone;
        }
        printError(QStringLiteral("cannot read the configuration back: ") + failure.text.translated());
        return exitCodeFor(failure.kind);
    }
    const RestoreReport report =
        restoreReport(*restored, ShownText::verbatim(source), portName, kControllerFirstPreset);
    if (!report.allTook) {
        printError(terminalSafe(report.text.translated()));
        return ExitCode::refused;
    }
    printOut(terminalSafe(report.text.translated()) + u'\n');
    return ExitCode::success;
}

} // namespace qv::ctl
