#pragma once

#include "app/widgets/dropdown.h"

#include <QList>

namespace qv {

class AppState;

// The choices of where keys go to or come from: the keys themselves
// (kKeysTarget), then the twelve presets by number and name.
constexpr int kKeysTarget = -1;
QList<DropdownItem> tuningTargets(const AppState &appState);

} // namespace qv
