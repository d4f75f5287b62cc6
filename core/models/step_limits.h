#pragma once

#include <QtGlobal>

namespace qv {

// How far the device steps: transpose from -11 to 11, octave from -3 to 3.
constexpr qint64 kTransposeLimit = 11;
constexpr qint64 kOctaveLimit = 3;

} // namespace qv
