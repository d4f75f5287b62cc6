#pragma once

#include "core/failure.h"
#include "core/models/button_model.h"
#include "core/tuning/scala_scale.h"

#include <array>

namespace qv {

// The twelve keys' values and states, C first, as the buttons and a preset
// hold them.
using TwelveKeys = std::array<ButtonModel, 12>;

// A key's pitch rounded to whole cents: the key counted from C, and its
// value from -50 to 49 (a pitch halfway between two keys goes to the upper
// one, as a half-flat).
struct KeyPitch {
    int key = 0;
    qint64 value = 0;
};
KeyPitch nearestKey(qint64 centsAboveC);

// Places a scale on the keys with its 1/1 on tonic (0 = C … 11 = B): each
// degree on the key nearest its pitch, round the octave, with its cents
// above that key's equal-tempered pitch rounded to a whole number as the
// value. A key that a degree lands on with a value other than 0 is on; the
// others, the tonic among them, are off with the value 0. Refuses, as a
// Failure of kind tuningFile, a scale of more than twelve notes and two
// degrees on one key, naming them.
Result<TwelveKeys> placeOnKeys(const ScalaScale &scale, int tonic);

} // namespace qv
