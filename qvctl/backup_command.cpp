#include "qvctl/commands.h"

#include "qvctl/backup_file.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"

#include <QSaveFile>

namespace qv::ctl {

QCoro::Task<ExitCode> runBackup(CommandLine commandLine)
{
    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    const Backup backup = backupOf(session.appState());
    co_await session.disconnect();

    // Written aside and renamed over the file, so that a failed write never
    // leaves half a backup where the last good one was.
    QSaveFile file(commandLine.argument);
    if (!file.open(QIODevice::WriteOnly) || file.write(backupFileContents(backup)) < 0 || !file.commit()) {
        printError(QStringLiteral("cannot write %1: %2").arg(commandLine.argument, file.errorString()));
        co_return ExitCode::badFile;
    }
    co_return ExitCode::success;
}

} // namespace qv::ctl
