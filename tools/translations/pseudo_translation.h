#pragma once

#include "tools/translations/ts_catalogue.h"

namespace qv::ts {

// The markers around every pseudo-translated text: a text on screen without
// them never went through the translation system.
inline constexpr QChar kOpeningMarker = QChar(0x27E6); // ⟦
inline constexpr QChar kClosingMarker = QChar(0x27E7); // ⟧

// source wrapped in the markers and made about 40 % longer, as many
// languages are longer than English: vowels doubled, spread over the text,
// and a run of "·" where there are too few. Placeholders (%1, %L1, %n) stay
// as they are, between marked pieces; markup, entities and line breaks too.
QString pseudoTranslation(const QString &source);

// Every message of catalogue translated so, finished, each plural form filled.
Catalogue pseudoTranslated(const Catalogue &catalogue);

} // namespace qv::ts
