#pragma once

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
// the two is set.
struct LineEdit {
    // Edits the controller answers with "OK" or "NO"; the task ends with the
    // answer or when the wait for it runs out.
    std::function<QCoro::Task<void>(AppState &)> confirmed;
    std::function<void(AppState &)> unconfirmed;
};

struct LineEditParse {
    std::optional<LineEdit> edit;
    QString error;
};

// Reads one command line of the controller (the words and formats the editor
// sends). Refuses lines it does not take, indexes beyond 11 and digits the
// command has no meaning for.
LineEditParse parseLineEdit(const QString &line);

} // namespace qv::ctl
