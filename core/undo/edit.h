#pragma once

#include "core/models/button_model.h"
#include "core/models/preset_model.h"
#include "core/models/setting.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <variant>

namespace qv {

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

// What the user did, as the undo menu names it: one edit by hand, named by
// its kind, or an action that sends many edits, named with its file.
struct ActionName {
    enum class Kind {
        keyValue,
        keySwitch,
        presetSwitch,
        scaleCancel,
        transpose,
        transposeCancel,
        octave,
        keyboardMode,
        pitchRange,
        deviceName,
        presetSave,
        harmonyMode,
        harmonyKey,
        harmonyScale,
        harmonyVoice,
        harmonyNote,
        harmonyChannel,
        import,  // subject: the Scala file's name
        restore, // subject: the configuration file's or snapshot's name
    };

    Kind kind;
    QString subject;

    bool operator==(const ActionName &) const = default;
};

// Who started an edit operation: the user, or the edit history taking a
// step back or doing it again; and the user's action the edit belongs to.
struct EditOrigin {
    enum class Source { user, history };

    Source source = Source::user;
    // The action's number; 0 until an operation started by hand makes the
    // edit an action of its own.
    quint64 action = 0;
    ActionName name{ActionName::Kind::keyValue, {}};

    bool operator==(const EditOrigin &) const = default;
};

// One edit that took effect: the setting with its value before and after.
struct Edit {
    EditOrigin origin;
    SettingKey setting;
    SettingValue before;
    SettingValue after;

    bool operator==(const Edit &) const = default;
};

} // namespace qv
