/*
 * Turns the result of a restore into one message and an exit status. A failed result yields the
 * reason it failed, with its own wording for a port that vanished midway; a finished one is told
 * as a report.
 */
#include "qvctl/restore_outcome.h"

#include "core/configuration/restore_report.h"
#include "core/models/preset_model.h"
#include "core/terminal_text.h"
#include "qvctl/output.h"
#include "qvctl/text_contexts.h"

namespace qv::ctl {

ExitCode printRestoreOutcome(const Result<RestoreOutcome> &restored, const QString &source, const QString &portName)
{
    // The outcome may be read only past this block, since a failed result holds none.
    if (!restored) {
        const Failure &failure = restored.failure();
        if (failure.kind == Failure::Kind::portGone) {
            //: %1 is the controller's port
            printError(QvctlRestore::tr("the controller on %1 went away during the restore; some settings may not have "
                                        "been written")
                           .arg(portName));
            return ExitCode::deviceGone;
        }
        //: %1 is why the controller's configuration could not be read
        printError(QvctlRestore::tr("cannot read the configuration back: %1").arg(failure.text.translated()));
        return exitCodeFor(failure.kind);
    }
    const RestoreReport report =
        restoreReport(*restored, ShownText::verbatim(source), portName, kControllerFirstPreset);
    // A restore that ran to its end still ends as refused when a setting did not take.
    if (!report.allTook) {
        printError(terminalSafe(report.text.translated()));
        return ExitCode::refused;
    }
    printOut(terminalSafe(report.text.translated()) + u'\n');
    return ExitCode::success;
}

} // namespace qv::ctl
