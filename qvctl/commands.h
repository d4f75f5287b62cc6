#pragma once

#include "qvctl/command_line.h"
#include "qvctl/exit_code.h"

#include <QCoroTask>

namespace qv::ctl {

// The sub-commands. Each prints its results on standard output and its
// errors, as one line, on standard error, and ends with its exit status.
ExitCode runPorts();
QCoro::Task<ExitCode> runDump(CommandLine commandLine);
QCoro::Task<ExitCode> runWatch(CommandLine commandLine);
QCoro::Task<ExitCode> runSend(CommandLine commandLine);
QCoro::Task<ExitCode> runBackup(CommandLine commandLine);
QCoro::Task<ExitCode> runRestore(CommandLine commandLine);
QCoro::Task<ExitCode> runHistory(CommandLine commandLine);
QCoro::Task<ExitCode> runUpdate(CommandLine commandLine);
QCoro::Task<ExitCode> runTuning(CommandLine commandLine);

} // namespace qv::ctl
