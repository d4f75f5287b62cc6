#pragma once

#include "core/failure.h"
#include "core/undo/edit.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class AppState;

// One call of an edit operation of AppState. Its task completes with the
// operation's outcome once it has its answer, at once with success for the
// operations that wait for none.
using EditCall = std::function<QCoro::Task<Result<void>>(AppState &)>;

// Whether the edit operations can set the setting to value: they send no
// blank or untrimmed device or preset name, no keyboard mode below 0, no
// transpose or octave beyond their limits and no lists of another length.
bool canRestore(const SettingKey &setting, const SettingValue &value);

// The next edit operation that brings the setting closer to value, or none
// when the setting holds value already. A preset's buttons are brought back
// by activating the preset that was active, then by the values and states
// of the buttons that differ from it; transpose and octave one step a call.
std::optional<EditCall> nextCallToward(const AppState &state, const SettingKey &setting, const SettingValue &value);

} // namespace qv
