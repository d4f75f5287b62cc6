/*
 * Opens a session, prints the controller's configuration once, as the serial manager's
 * configuration line for json or else as deviceSummary's page, then disconnects.
 */
#include "qvctl/commands.h"

#include "core/serial/serial_manager.h"
#include "qvctl/device_session.h"
#include "qvctl/device_summary.h"
#include "qvctl/output.h"

namespace qv::ctl {

QCoro::Task<ExitCode> runDump(CommandLine commandLine)
{
    DeviceSession session;
    // A failed open ends the command with its own status, before runDump prints.
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    if (commandLine.json)
        printOut(session.serialManager().configurationLine().value_or(QString()) + u'\n');
    else
        printOut(deviceSummary(session.appState()));
    co_await session.disconnect();
    co_return ExitCode::success;
}

} // namespace qv::ctl
