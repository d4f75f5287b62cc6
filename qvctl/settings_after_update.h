#pragma once

#include "qvctl/exit_code.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace qv {
class UpdateSequence;
}

namespace qv::ctl {

class DeviceSession;

// Asks the user a yes-or-no question; true for yes.
using Question = std::function<bool(const QString &question)>;

// Once the controller is back after an update: compares its settings with
// the backup the update took before it touched the controller. Where they
// differ, prints each difference and asks whether to write the backup back;
// on yes it restores as `qvctl restore` does and says so in its words,
// otherwise it prints the `qvctl restore` command that does. `portOption` is
// the --port the user gave, for that command.
QCoro::Task<ExitCode> checkSettingsAfterUpdate(DeviceSession &session, UpdateSequence &sequence, Question ask,
                                               std::optional<QString> portOption);

} // namespace qv::ctl
