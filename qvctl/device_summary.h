#pragma once

#include <QString>

namespace qv {
class AppState;
}

namespace qv::ctl {

// A readable page about the controller, as dump prints it: identity,
// keyboard mode, transpose, octave, pitch range, the twelve buttons, the
// twelve presets and the harmony set-up. Names count from 1, as the editor
// shows them. English in every language: scripts read it.
QString deviceSummary(const AppState &state);

} // namespace qv::ctl
