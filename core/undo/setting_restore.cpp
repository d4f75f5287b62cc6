/*
 * Turns a wanted setting value into edit operations, one at a time. nextCallToward compares the
 * value with the current state and gives back one operation that leads closer; once that has run,
 * asking again with the changed state gives the next, until there is none. The comparison itself
 * changes nothing: a returned call holds copies of what it needs and acts on the AppState it is
 * handed later. None also comes back when the value's type or the index does not fit the setting,
 * so it is no proof that the value was reached.
 */
#include "core/undo/setting_restore.h"

#include "core/models/step_limits.h"
#include "core/state/app_state.h"

namespace qv {

namespace {

QCoro::Task<Result<void>> finished()
{
    co_return {};
}

// An operation that completes at once, as a call.
EditCall immediate(std::function<void(AppState &)> operation)
{
    // The operation runs before the finished task is made, so its effect on the state is in place
    // by the time the caller awaits the result.
    return [operation = std::move(operation)](AppState &state) {
        operation(state);
        return finished();
    };
}

// The form in which the edit operations store a name.
bool isStorableName(const QString &name)
{
    // Trimming leaves line breaks in the middle of a name alone, so these are looked for
    // separately: " Lead" fails the comparison with its trimmed form, "Le\nad" only the search.
    return !name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char('\n'))
           && !name.contains(QLatin1Char('\r'));
}

// Gives the first difference only. The preset has to come before the buttons, because loading it
// afterwards would overwrite the ones already restored.
std::optional<EditCall> towardKeys(const AppState &state, const KeysState &target)
{
    const KeysState current = keysState(state.buttons(), state.presets());
    // With preset 3 active, a target of 5 toggles 5, while a target of -1 toggles 3 itself and so
    // switches it off.
    if (current.activePreset != target.activePreset) {
        // Activating a preset loads it whatever was active; deactivating the
        // active one clears the buttons.
        const int preset = target.activePreset >= 0 ? target.activePreset : current.activePreset;
        return [preset](AppState &s) { return s.togglePreset(preset); };
    }
    // The target's length sets the bound, so the current list must be at least as long. Within a
    // button the value goes first, and its state follows on a later call.
    for (int i = 0; i < int(target.buttons.size()); ++i) {
        const ButtonModel &now = current.buttons[i];
        const ButtonModel &then = target.buttons[i];
        if (now.value != then.value)
            return [i, value = then.value](AppState &s) { return s.setButtonValue(i, value); };
        // Only a stat of 1 counts as on. Two different numbers that both mean off need no toggle,
        // which would switch the button on.
        if ((now.stat == 1) != (then.stat == 1))
            return immediate([i](AppState &s) { s.toggleButton(i); });
    }
    return std::nullopt;
}

// From -1 to a target of 2 this yields the increment three times, once per call, since the current
// value is read anew each time.
std::optional<EditCall> towardStep(qint64 current, qint64 target, QCoro::Task<Result<void>> (AppState::*increment)(),
                                   QCoro::Task<Result<void>> (AppState::*decrement)())
{
    if (current == target)
        return std::nullopt;
    const auto step = current < target ? increment : decrement;
    return [step](AppState &s) { return (s.*step)(); };
}

std::optional<EditCall> towardNumber(const AppState &state, Setting setting, qint64 target)
{
    // Serves the operations that have no task of their own: an equal value needs no call, any
    // other is wrapped by immediate.
    const auto set = [](qint64 current, qint64 wanted, std::function<void(AppState &)> operation) {
        return current == wanted ? std::nullopt : std::optional(immediate(std::move(operation)));
    };
    const DeviceInfo &info = state.deviceInfo();
    switch (setting) {
    case Setting::transpose:
        return towardStep(state.transpose(), target, &AppState::incrementTranspose, &AppState::decrementTranspose);
    case Setting::octave:
        return towardStep(state.octave(), target, &AppState::incrementOctave, &AppState::decrementOctave);
    case Setting::keyboardMode:
        if (info.key1Index == target)
            return std::nullopt;
        // Returned as it is, not through immediate, so that the caller gets the outcome of
        // setKey1's own task.
        return [target](AppState &s) { return s.setKey1(target); };
    case Setting::pitchRange:
        return set(state.pitchRange(), target, [target](AppState &s) { s.setPitchRange(target); });
    case Setting::harmonyMode:
        return set(state.harmonyMode() ? 1 : 0, target, [target](AppState &s) { s.setHarmonyMode(target == 1); });
    case Setting::harmonyKey:
        return set(info.harmonyKeyIndex, target, [target](AppState &s) { s.setHarmonyKey(target); });
    case Setting::harmonyScale:
        return set(info.harmonyScaleIndex, target, [target](AppState &s) { s.setHarmonyScale(target); });
    default: return std::nullopt;
    }
}

// The lists are compared and sent whole, so one differing entry sends them all. Any setting other
// than states and notes is treated as channels here, which is why the caller asks isVoices first.
std::optional<EditCall> towardVoices(const AppState &state, Setting setting, const QList<qint64> &target)
{
    const QList<qint64> &current = setting == Setting::harmonyStates   ? state.harmonyStats()
                                   : setting == Setting::harmonyNotes ? state.harmonyNoteIndexes()
                                                                          : state.harmonyChannels();
    if (current == target)
        return std::nullopt;
    switch (setting) {
    case Setting::harmonyStates: return immediate([target](AppState &s) { s.setHarmonyStats(target); });
    case Setting::harmonyNotes: return immediate([target](AppState &s) { s.setHarmonyNoteIndexes(target); });
    default: return immediate([target](AppState &s) { s.setHarmonyChannels(target); });
    }
}

bool isVoices(Setting setting)
{
    return setting == Setting::harmonyStates || setting == Setting::harmonyNotes
           || setting == Setting::harmonyChannels;
}

// The settings whose index picks one of the twelve buttons or presets; for the others the index is
// not looked at.
bool isItem(Setting setting)
{
    return setting == Setting::buttonValue || setting == Setting::buttonState || setting == Setting::preset;
}

} // namespace

// Goes by the type that the value holds, not by whether this type suits the setting;
// nextCallToward answers a mismatch with none.
bool canRestore(const SettingKey &setting, const SettingValue &value)
{
    if (const auto *number = std::get_if<qint64>(&value)) {
        switch (setting.setting) {
        case Setting::transpose: return *number >= -kTransposeLimit && *number <= kTransposeLimit;
        case Setting::octave: return *number >= -kOctaveLimit && *number <= kOctaveLimit;
        case Setting::keyboardMode: return *number >= 0;
        default: return true;
        }
    }
    if (const auto *text = std::get_if<QString>(&value))
        return isStorableName(*text);
    if (const auto *voices = std::get_if<QList<qint64>>(&value))
        return voices->size() == 4;
    if (const auto *preset = std::get_if<PresetContents>(&value))
        return isStorableName(preset->name) && preset->values.size() == 12 && preset->stats.size() == 12;
    // A KeysState passes whatever it contains, and a value of a type not handled above is refused.
    return std::holds_alternative<KeysState>(value);
}

std::optional<EditCall> nextCallToward(const AppState &state, const SettingKey &setting, const SettingValue &value)
{
    const int index = setting.index;
    // The cases below use the index on the button and preset lists unchecked, so 12 or a negative
    // index has to end here.
    if (isItem(setting.setting) && (index < 0 || index >= 12))
        return std::nullopt;
    switch (setting.setting) {
    case Setting::buttonValue:
        if (const auto *target = std::get_if<qint64>(&value); target && state.buttons()[index].value != *target)
            return [index, target = *target](AppState &s) { return s.setButtonValue(index, target); };
        return std::nullopt;
    case Setting::buttonState:
        // The operation can only flip the state, so it must not be called when the button is
        // already right.
        if (const auto *target = std::get_if<qint64>(&value);
            target && (state.buttons()[index].stat == 1) != (*target == 1))
            return immediate([index](AppState &s) { s.toggleButton(index); });
        return std::nullopt;
    case Setting::keys:
        if (const auto *target = std::get_if<KeysState>(&value))
            return towardKeys(state, *target);
        return std::nullopt;
    case Setting::preset:
        // Name, values and states are compared together, and a difference in one of them writes
        // the whole preset back.
        if (const auto *target = std::get_if<PresetContents>(&value);
            target && presetContents(state.presets()[index]) != *target) {
            return immediate([index, target = *target](AppState &s) {
                s.restorePreset(index, target.name, target.values, target.stats);
            });
        }
        return std::nullopt;
    case Setting::deviceName:
        if (const auto *target = std::get_if<QString>(&value); target && state.deviceInfo().deviceName != *target)
            return immediate([target = *target](AppState &s) { s.setDeviceName(target); });
        return std::nullopt;
    default:
        if (const auto *target = std::get_if<qint64>(&value))
            return towardNumber(state, setting.setting, *target);
        if (const auto *target = std::get_if<QList<qint64>>(&value); target && isVoices(setting.setting))
            return towardVoices(state, setting.setting, *target);
        return std::nullopt;
    }
}

} // namespace qv
