#pragma once

#include "core/shown_text.h"

#include <QList>
#include <QString>

namespace qv {

struct DeviceInfo;
struct SettingComparison;

// One change as the editor words it: what ("C# value", "Harmony 3
// channel"), the controller's value and the other one.
struct ShownChange {
    ShownText setting;
    ShownText oldValue;
    ShownText newValue;
};

// The rows of a setting that differs: a list entry by entry, as the
// keys by their notes and the voices counted from 1, and the harmony's key and
// scale by the names the controller gives them. A preset's rows leave out
// which preset; the caller shows it.
QList<ShownChange> shownChanges(const SettingComparison &setting, const DeviceInfo &info);

// "Preset 4 · " before the rows of a preset's setting where they stand
// alone, counted from 1 as the editor's preset buttons are; empty for the
// other settings.
ShownText presetPrefix(const SettingComparison &setting);

// An index into one of the controller's lists, by the entry's name where it has one.
QString namedEntry(const QStringList &names, const QString &index);

} // namespace qv
