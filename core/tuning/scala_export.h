#pragma once

#include "core/models/preset_model.h"
#include "core/shown_text.h"
#include "core/tuning/key_mapping.h"

#include <QString>
#include <QStringList>

namespace qv {

// A .scl file written from the twelve keys, and what the user must know
// about it.
struct ScalaExport {
    QString text;
    // One sentence each: a value on C that the file cannot hold, and keys
    // whose value takes them nearer another key.
    QList<ShownText> notes;
};

// Writes the keys as a twelve-degree scale from C in cents with one
// decimal: each key at its equal-tempered pitch, plus its value when it is
// on, then the octave 2/1. The description is the first line after the
// comments, made one line without control characters.
ScalaExport writeScalaText(const QString &description, const TwelveKeys &keys);

// A preset's values and states as keys; entries a preset lacks are off.
TwelveKeys presetKeys(const PresetModel &preset);

// The description of an export: the device's name (or "QV controller"),
// then the preset's name or "keys".
QString exportDescription(const QString &deviceName, const QString &presetName = QString());

} // namespace qv
