#pragma once

class QDir;

namespace qv::screenshots {

// Writes the Home page's pictures into dir, each at the window's default
// size (…_default.png) and at half of the screen (…_half.png): connected to
// the simulated controller and not, with a refusal on the banner, with the
// octave stepper, on the second preset page, while the pitch range is
// dragged, and with each of its two dialogs open. Returns false if a
// picture could not be written.
bool saveHomePageShots(const QDir &dir);

} // namespace qv::screenshots
