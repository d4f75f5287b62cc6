/*
 * Pairs beginAction with endAction, which is skipped if the state is destroyed first.
 */
#include "core/undo/edit_action.h"

namespace qv {

EditAction::EditAction(AppState &state, ActionName name)
    : m_state(&state)
    , m_origin(state.beginAction(std::move(name)))
{
}

EditAction::~EditAction()
{
    if (m_state)
        m_state->endAction();
}

} // namespace qv
