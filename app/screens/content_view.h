#pragma once

namespace qv {

// The page the main shell shows.
enum class ContentView { home, harmony };

} // namespace qv
