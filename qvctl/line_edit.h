#pragma once

#include "core/failure.h"
#include "core/models/device_info.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace qv {
class AppState;
}

namespace qv::ctl {

// The editor's operation that one command line stands for, so that send
// goes through the same checks and commands as the editor. Exactly one of
// confirmed and unconfirmed is set.
struct LineEdit {
    // Edits the controller answers with "OK" or "NO"; the task ends with the
    // edit's outcome once the answer came or the wait for it ran out.
    std::function<QCoro::Task<Result<void>>(AppState &)> confirmed;
    std::function<void(AppState &)> unconfirmed;
    // For a number that must be one of the controller's own choices (a
    // keyboard mode, harmony key, scale or note): why the controller's
    // configuration rules it out, or empty. Unset for every other line.
    std::function<QString(const DeviceInfo &)> outOfRange;
};

struct LineEditParse {
    std::optional<LineEdit> edit;
    QString error;
};

// Reads one command line of the controller (the words and formats the editor
// sends). Refuses lines it does not take, digits the command has no meaning
// for, and numbers beyond the editor's limits, saying what the limits are.
LineEditParse parseLineEdit(const QString &line);

} // namespace qv::ctl
