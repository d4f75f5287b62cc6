/*
 * Sends twelve keys to the buttons or to a preset, each time through one EditAction. The button
 * path waits for the answer to each value before it goes on; the preset path hands over all keys
 * in one call.
 */
#include "core/tuning/tuning_edits.h"

#include "core/state/app_state.h"
#include "core/undo/edit_action.h"

#include <QPointer>

namespace qv {

namespace {

bool isOn(const AppState &state, int key)
{
    return state.buttons().at(std::size_t(key)).stat == 1;
}

} // namespace

// The keys are taken by value because the coroutine outlives the caller's expression; state must
// be watched through self after each wait.
QCoro::Task<ButtonsSent> sendToButtons(AppState &state, TwelveKeys keys, ActionName action)
{
    QPointer<AppState> self(&state);
    EditAction edits(state, std::move(action));
    ButtonsSent sent;
    for (int key = 0; key < 12; ++key) {
        const ButtonModel target = keys.at(std::size_t(key));
        const bool on = target.stat == 1;
        if (!on && isOn(state, key))
            edits.call(&AppState::toggleButton, key);

        if (state.buttons().at(std::size_t(key)).value != target.value) {
            QCoro::Task<Result<void>> answer = edits.call(&AppState::setButtonValue, key, target.value);
            const Result<void> outcome = co_await std::move(answer);
            if (!self)
                co_return sent;
            if (!outcome) {
                (outcome.failure().kind == Failure::Kind::refused ? sent.refused : sent.unanswered).append(key);
                // The state is read again because it may have changed during the wait, and
                // toggleButton would switch on a key already off.
                if (isOn(state, key))
                    edits.call(&AppState::toggleButton, key);
                continue;
            }
        }
        if (on && !isOn(state, key))
            edits.call(&AppState::toggleButton, key);
    }
    co_return sent;
}

// Any state other than 1 is stored as 0.
void sendToPreset(AppState &state, int preset, const TwelveKeys &keys, ActionName action)
{
    QList<qint64> values;
    QList<qint64> stats;
    for (const ButtonModel &key : keys) {
        values.append(key.value);
        stats.append(key.stat == 1 ? 1 : 0);
    }
    EditAction edits(state, std::move(action));
    edits.call(&AppState::restorePreset, preset, QString(), values, stats);
}

} // namespace qv
