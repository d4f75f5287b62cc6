#pragma once

namespace qv {

// A setting of the controller, as the state changes it, the edit history
// takes it back and a configuration comparison lists it. A preset is named
// whole (as a save stores it) and by its parts (as a comparison shows them).
enum class Setting {
    buttonValue, // index: the button
    buttonState, // index: the button
    keys,        // the twelve buttons with the active preset, as a preset activation sets them
    preset,      // index: the preset; its name, values and states together
    presetName,  // index: the preset
    presetValues,
    presetStates,
    transpose,
    octave,
    pitchRange,
    keyboardMode,
    harmonyMode,
    harmonyKey,
    harmonyScale,
    harmonyStates,
    harmonyNotes,
    harmonyChannels,
    deviceName,
};

// A setting with the button or preset it belongs to.
struct SettingKey {
    Setting setting;
    int index = 0;

    bool operator==(const SettingKey &) const = default;
};

// Whether a change to one setting is a change to the other: the same
// setting, the buttons that the keys hold, or a preset and its parts.
bool overlaps(const SettingKey &a, const SettingKey &b);

} // namespace qv
