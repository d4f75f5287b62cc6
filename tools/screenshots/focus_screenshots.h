#pragma once

class QDir;

namespace qv::screenshots {

// Writes one picture of the keyboard focus ring on each kind of control,
// connected to the simulated controller: toolbar buttons, the page's
// slider, lists, arrows, steppers, cancel buttons, presets and keys (off and
// lit), the Harmony page's buttons and lists, and the controls of both
// editing dialogs. Each picture (focus_….png) is the control with some room
// around it, drawn twice as large; "…_half" ones are taken at a small window.
// Returns false if a picture could not be written.
bool saveFocusShots(const QDir &dir);

} // namespace qv::screenshots
