#pragma once

#include <QRect>

#include <optional>

namespace qv {

// The window frame that covers fraction of visibleArea in each direction,
// centred in it; sizes and origin rounded to whole pixels, halves away from
// zero. None when the result is not a usable rectangle (fraction not finite,
// an empty or overflowing size).
std::optional<QRect> centredFrame(const QRect &visibleArea, double fraction);

} // namespace qv
