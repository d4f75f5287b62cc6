#pragma once

#include <QLatin1StringView>

namespace qv::windowControlChannel {

// The one channel between App and the host: App asks the host to resize and
// centre the main window to a share of the screen's visible area.
inline constexpr QLatin1StringView name{"qv_editor/window_control"};
inline constexpr QLatin1StringView resizeToPercentMethod{"resizeToPercent"};
// Value: a double, the share of the visible area (1.0 = all of it).
inline constexpr QLatin1StringView percentKey{"percent"};

} // namespace qv::windowControlChannel
