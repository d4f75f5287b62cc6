#pragma once

class QDir;

namespace qv::screenshots {

// Writes the configuration files' pictures into dir, at half of a 1920 × 1080
// screen (960 × 540) and at the window's default size: the toolbar's menu
// open, the preview of a file that differs from the simulated controller,
// the same after "Confirm" with a value the controller did not take, and a
// file refused with its line and column. Returns false if a picture could
// not be written or the toolbar does not fit at half of the screen.
bool saveConfigurationShots(const QDir &dir);

} // namespace qv::screenshots
