#pragma once

#include "core/state/app_state.h"
#include "core/undo/edit.h"

#include <QPointer>

#include <utility>

namespace qv {

// One action of the user's that sends many edits (a Scala import, a
// restore): the edits of the operations started through call() make one
// step of the edit history, named by the action, however many there are.
// The action is under way from construction to destruction, and an undo
// waits for it; an edit made by hand meanwhile starts its operation
// otherwise and stays a step of its own.
class EditAction {
public:
    EditAction(AppState &state, ActionName name);
    ~EditAction();
    EditAction(const EditAction &) = delete;
    EditAction &operator=(const EditAction &) = delete;

    // Starts the operation of the state as part of this action and gives
    // its result: a task for the operations that wait.
    template <typename Operation, typename... Arguments>
    decltype(auto) call(Operation operation, Arguments &&...arguments)
    {
        const Attribution attribution(*m_state, m_origin);
        return (m_state.data()->*operation)(std::forward<Arguments>(arguments)...);
    }

private:
    // The action's origin while an operation starts, which takes it before
    // it first waits; the one before again afterwards.
    class Attribution {
    public:
        Attribution(AppState &state, const EditOrigin &origin)
            : m_state(state)
            , m_previous(state.editOrigin())
        {
            m_state.setEditOrigin(origin);
        }
        ~Attribution() { m_state.setEditOrigin(m_previous); }
        Attribution(const Attribution &) = delete;
        Attribution &operator=(const Attribution &) = delete;

    private:
        AppState &m_state;
        EditOrigin m_previous;
    };

    QPointer<AppState> m_state;
    EditOrigin m_origin;
};

} // namespace qv
