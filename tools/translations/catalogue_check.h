#pragma once

#include "tools/translations/ts_catalogue.h"

#include <QStringList>

namespace qv::ts {

// Which of the scanned texts a catalogue must hold: all of them, or only the
// plural ones (the English catalogue, which gives "1 value" its form).
enum class Coverage { allTexts, pluralTexts };

// What keeps the catalogue called name from showing every text of scan (a
// fresh lupdate of the sources) translated, one line each: a text it lacks
// or still holds though the sources lost it, an unfinished, vanished or
// obsolete message, an empty form, and placeholders that differ from the
// source's.
QStringList catalogueProblems(const Catalogue &scan, const Catalogue &catalogue, const QString &name,
                              Coverage coverage);

} // namespace qv::ts
