#include "qvctl/commands.h"

#include "core/state/app_state.h"
#include "qvctl/device_session.h"
#include "qvctl/line_edit.h"
#include "qvctl/output.h"
#include "qvctl/text_contexts.h"

namespace qv::ctl {

namespace {

// A line that the editor writes without waiting: done once it is handed to
// the port, which on closing lets the bytes drain to the controller. The
// controller answers none of these, so whether it took the edit is not known.
QCoro::Task<ExitCode> sendUnconfirmed(DeviceSession &session, const LineEdit &edit)
{
    edit.unconfirmed(session.appState());
    const bool present = session.isDevicePresent();
    co_await session.disconnect();
    if (!present)
        co_return session.wentAway();
    printOut(QvctlSend::tr("sent, not confirmed: the controller does not answer this command\n"));
    co_return ExitCode::success;
}

// The editor's own operation waits for the answer and says how it ended.
QCoro::Task<ExitCode> sendConfirmed(DeviceSession &session, const LineEdit &edit, QString line)
{
    QCoro::Task<Result<void>> operation = edit.confirmed(session.appState());
    const Result<void> outcome = co_await std::move(operation);
    const bool present = session.isDevicePresent();
    co_await session.disconnect();

    if (outcome) {
        // The controller's own word, which scripts read: never translated.
        printOut(QStringLiteral("OK\n"));
        co_return ExitCode::success;
    }
    const Failure &failure = outcome.failure();
    switch (failure.kind) {
    case Failure::Kind::outOfRange:
        // The editor's limit holds: nothing was written.
        //: %1 is the line given to send. "transpose" and "octave" are the controller's settings of those names
        printError(QvctlSend::tr("\"%1\" not sent: the controller is already at the limit (transpose -11 to 11, "
                                 "octave -3 to 3)")
                       .arg(line));
        co_return ExitCode::usage;
    case Failure::Kind::refused:
        if (failure.text.isEmpty())
            //: %1 is the line given to send
            printError(QvctlSend::tr("the controller refused \"%1\"").arg(line));
        else
            //: %1 is the line given to send, %2 the controller's reason
            printError(QvctlSend::tr("the controller refused \"%1\": %2").arg(line, failure.text.translated()));
        co_return ExitCode::refused;
    default: break;
    }
    if (!present)
        co_return session.wentAway();
    //: %1 is the line given to send
    printError(QvctlSend::tr("no answer to \"%1\" within 2 s").arg(line));
    co_return ExitCode::noAnswer;
}

} // namespace

QCoro::Task<ExitCode> runSend(CommandLine commandLine)
{
    const QString line = commandLine.argument.trimmed();
    const LineEditParse parsed = parseLineEdit(line);
    if (!parsed.edit) {
        printError(parsed.error);
        co_return ExitCode::usage;
    }

    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    if (parsed.edit->outOfRange) {
        const QString outOfRange = parsed.edit->outOfRange(session.appState().deviceInfo());
        if (!outOfRange.isEmpty()) {
            co_await session.disconnect();
            printError(outOfRange);
            co_return ExitCode::usage;
        }
    }
    if (parsed.edit->unconfirmed)
        co_return co_await sendUnconfirmed(session, *parsed.edit);
    co_return co_await sendConfirmed(session, *parsed.edit, line);
}

} // namespace qv::ctl
