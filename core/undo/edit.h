#pragma once

#include "core/models/button_model.h"
#include "core/models/preset_model.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <variant>

namespace qv {

// What one edit operation changes. Each edit changes exactly one setting.
enum class SettingKind {
    buttonValue, // index: the button
    buttonState, // index: the button
    keys,        // the twelve buttons with the active preset, as a preset activation sets them
    preset,      // index: the preset whose stored name, values and states are meant
    transpose,
    octave,
    pitchRange,
    keyboardMode,
    harmonyMode,
    harmonyKey,
    harmonyScale,
    harmonyStats,
    harmonyNotes,
    harmonyChannels,
    deviceName,
};

struct SettingKey {
    SettingKind setting;
    int index = 0;

    bool operator==(const SettingKey &) const = default;
};

// Whether a change to one setting is a change to the other: the same
// setting, or the buttons that the keys hold.
bool overlaps(const SettingKey &a, const SettingKey &b);

// The twelve buttons and which preset is active (-1: none).
struct KeysState {
    std::array<ButtonModel, 12> buttons;
    int activePreset = -1;

    bool operator==(const KeysState &) const = default;
};

KeysState keysState(const std::array<ButtonModel, 12> &buttons, const std::array<PresetModel, 12> &presets);

// What a preset stores, without whether it is active.
struct PresetContents {
    QString name;
    QList<qint64> values;
    QList<qint64> stats;

    bool operator==(const PresetContents &) const = default;
};

PresetContents presetContents(const PresetModel &preset);

// A setting's value: a number (on/off as 1/0), a text, a voice list, a
// preset's contents or the keys.
using SettingValue = std::variant<qint64, QString, QList<qint64>, PresetContents, KeysState>;

// Who started an edit operation: the user, or the edit history taking an
// edit back or doing it again.
enum class EditOrigin { user, history };

// One edit that took effect: the setting with its value before and after.
struct Edit {
    EditOrigin origin;
    SettingKey setting;
    SettingValue before;
    SettingValue after;
};

} // namespace qv
