/*
 * Opens a session with the controller, takes its configuration, disconnects and writes the
 * configuration to the file named on the command line; a step that fails decides the exit code.
 */
#include "qvctl/commands.h"

#include "core/configuration/configuration_file.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/text_contexts.h"

namespace qv::ctl {

// commandLine is taken by value because the coroutine still reads it after suspending, when a
// caller's object might be gone.
QCoro::Task<ExitCode> runBackup(CommandLine commandLine)
{
    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    const Configuration configuration = configurationOf(session.appState());
    // configuration is an object of its own by now, so the session can end before the file is
    // written, and a failed write leaves no connection open.
    co_await session.disconnect();

    if (const Result<void> written = writeConfigurationFile(commandLine.argument, configuration); !written) {
        //: %1 is the backup file, %2 the system's reason
        printError(QvctlBackup::tr("cannot write %1: %2").arg(commandLine.argument, written.failure().cause));
        co_return exitCodeFor(written.failure().kind);
    }
    co_return ExitCode::success;
}

} // namespace qv::ctl
