#pragma once

#include "core/configuration/configuration.h"
#include "core/models/setting.h"
#include "core/shown_text.h"

#include <QList>
#include <QString>

namespace qv {

// One entry of a list setting that differs: a preset's key, a harmony voice.
struct EntryChange {
    qsizetype index; // from 0
    qint64 oldValue;
    qint64 newValue;
};

// One setting as the controller has it and as a configuration wants it.
struct SettingComparison {
    Setting setting;
    int presetIndex = -1; // 0 to 11 for the preset settings
    QString oldValue;     // as shown: names quoted, lists of numbers joined by blanks
    QString newValue;
    // How many entries differ: of a list, those at the same place; otherwise
    // 1. None when the setting stays as it is.
    qsizetype changedEntries = 0;
    // Of a list setting, each entry that differs where both lists have one.
    QList<EntryChange> entryChanges;

    bool differs() const { return changedEntries > 0; }
    bool isPresetSetting() const { return presetIndex >= 0; }
};

// Every setting of two configurations side by side, in the file's order:
// the device name, each preset's name, values and states, the pitch range,
// then the harmony.
struct ConfigurationComparison {
    QList<SettingComparison> settings;

    bool hasDifferences() const;
    QList<SettingComparison> differences() const;
};

// What writing `wanted` over `current` would change. A blank name in
// `wanted` keeps the controller's, so it stays; names count without the
// blanks around them, which are never written.
ConfigurationComparison compareConfigurations(const Configuration &current, const Configuration &wanted);

// Presets are counted from firstPresetNumber: qvctl counts from 0 as the
// controller does, the editor from 1 as its preset buttons do.

// "device name", "preset 3 values", "harmony channels".
ShownText settingName(const SettingComparison &setting, int firstPresetNumber);

// One of setting's values (oldValue or newValue) as the user reads it: the
// harmony's on and off in the reader's language, numbers and names as they are.
ShownText shownValue(const SettingComparison &setting, const QString &value);

// One line: "pitch range: 3 → 7", or "pitch range: 3" for one that stays.
ShownText comparisonLine(const SettingComparison &setting, int firstPresetNumber);

// The whole comparison in one short line, for a list of many:
// "preset 3: renamed, 2 values; pitch range 3 → 7", or "no change".
ShownText comparisonSummary(const ConfigurationComparison &comparison, int firstPresetNumber);

// A setting that did not take, from the comparison of what the controller
// reads back (old) with what was written (new): "pitch range: wrote 7, reads 3".
ShownText notTakenLine(const SettingComparison &setting, int firstPresetNumber);

} // namespace qv
