#include "host/window_frame.h"

#include <cmath>
#include <limits>

namespace qv {

namespace {

// Sizes beyond this are not windows; it also keeps every sum inside int.
constexpr double maximumExtent = 1 << 24;

} // namespace

std::optional<QRect> centredFrame(const QRect &visibleArea, double fraction)
{
    if (!std::isfinite(fraction))
        return std::nullopt;
    const double width = std::round(visibleArea.width() * fraction);
    const double height = std::round(visibleArea.height() * fraction);
    if (width < 1 || height < 1 || width > maximumExtent || height > maximumExtent)
        return std::nullopt;
    const double x = std::round(visibleArea.x() + (visibleArea.width() - width) * 0.5);
    const double y = std::round(visibleArea.y() + (visibleArea.height() - height) * 0.5);
    return QRect(int(x), int(y), int(width), int(height));
}

} // namespace qv
