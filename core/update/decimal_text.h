#pragma once

#include <QString>

namespace qv {

// A number written with the fewest digits that read back as exactly the same
// value: always with a decimal point in plain form (2 is "2.0"), exponent form
// from 1e+21 upwards and below 1e-6 ("1e-7"), and "NaN", "Infinity",
// "-Infinity" for the values that are not finite. Used for firmware versions
// in request URLs and on screen.
QString shortestDecimalText(double value);

} // namespace qv
