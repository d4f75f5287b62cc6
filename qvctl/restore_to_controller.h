#pragma once

#include "core/configuration/configuration.h"
#include "qvctl/exit_code.h"

#include <QCoroTask>
#include <QString>

namespace qv::ctl {

class DeviceSession;

// The end of "qvctl restore" and "qvctl history restore" on an open
// session: writes the settings of configuration that differ, reads the
// controller back and says what did not take; with dryRun prints the
// comparison instead and writes nothing. Ends the session. source names what
// is restored in the messages: the file, or the snapshot.
QCoro::Task<ExitCode> restoreToController(DeviceSession &session, Configuration configuration, QString source,
                                          bool dryRun);

} // namespace qv::ctl
