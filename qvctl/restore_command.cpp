/*
 * Reads the backup file before opening a session, so an unreadable one ends the command early,
 * then leaves the restore and its exit status to restoreToController.
 */
#include "qvctl/commands.h"

#include "core/configuration/configuration_file.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/restore_to_controller.h"
#include "qvctl/text_contexts.h"

namespace qv::ctl {

QCoro::Task<ExitCode> runRestore(CommandLine commandLine)
{
    const Result<Configuration> read = readConfigurationFile(commandLine.argument);
    if (!read) {
        //: %1 is the backup file, %2 why it is refused
        printError(QvctlRestore::tr("%1: %2; nothing was written").arg(commandLine.argument, read.failure().text.translated()));
        co_return exitCodeFor(read.failure().kind);
    }

    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    // Awaited here because session and read live in this coroutine's frame, which must outlast the
    // restore that uses them.
    co_return co_await restoreToController(session, *read, commandLine.argument, commandLine.dryRun);
}

} // namespace qv::ctl
