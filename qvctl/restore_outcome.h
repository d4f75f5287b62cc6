#pragma once

#include "core/configuration/configuration_restore.h"
#include "qvctl/exit_code.h"

#include <QString>

namespace qv::ctl {

// Prints what a restore of `source` to the controller on `portName` did, on
// standard output, or why it did not take, on standard error; gives the exit
// status. Shared by `restore` and `update`.
ExitCode printRestoreOutcome(const Result<RestoreOutcome> &restored, const QString &source, const QString &portName);

} // namespace qv::ctl
