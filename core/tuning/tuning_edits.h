#pragma once

#include "core/tuning/key_mapping.h"
#include "core/undo/edit.h"

#include <QCoroTask>
#include <QList>

namespace qv {

class AppState;

// What became of the values sent to the buttons: the keys whose value the
// controller refused ("NO") or did not confirm in time. Such a key is left
// switched off.
struct ButtonsSent {
    QList<int> refused;
    QList<int> unanswered;
};

// Puts the keys on the twelve buttons with the editor's own edits, key by
// key from C, as one user action: a key to be switched off is switched off
// before its value changes, a key to be switched on only once its value has
// taken, so that no key sounds with a value it was not meant to have.
// Buttons that already hold their key's value and state get no command.
QCoro::Task<ButtonsSent> sendToButtons(AppState &state, TwelveKeys keys, ActionName action);

// Stores the keys in a preset as the preset save dialog does (its name, then
// its values and states; none of them is confirmed), keeping its name, as
// one user action.
void sendToPreset(AppState &state, int preset, const TwelveKeys &keys, ActionName action);

} // namespace qv
