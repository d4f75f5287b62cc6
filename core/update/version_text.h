#pragma once

#include <QString>

namespace qv {

// Reads a firmware version as the update compares it: surrounding white
// space ignored; an optional sign, digits with an optional decimal point and
// fraction (or a point followed by digits), an optional exponent ("e" or "E",
// optional sign, digits); or the words "NaN" and "Infinity" (the latter with
// an optional sign). Any other text reads as 0.
double readVersionText(const QString &text);

// A version as the user sees it: "V" and its shortest decimal text ("V1.3").
QString versionText(double version);

} // namespace qv
