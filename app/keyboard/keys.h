#pragma once

#include <optional>

class QKeyEvent;

// What the keys mean that act on the focused control or on a dialog. Space
// is not among them: Qt's buttons and lists take it themselves (a button
// looks pressed while it is held), and Return and Enter do the same here.
namespace qv::keys {

// Return or Enter, with no modifier but the keypad's: clicks the focused
// button, opens a closed list, or runs a dialog's default button.
bool isEnter(const QKeyEvent &key);
// The Menu key, or Shift+F10: the focused control's secondary action.
bool isSecondaryAction(const QKeyEvent &key);
// Escape, whatever the modifiers: asks the dialog on top to go.
bool isBack(const QKeyEvent &key);
// True for Tab, false for Shift+Tab, nothing for any other key and for Tab
// with Ctrl or Alt.
std::optional<bool> tabForwards(const QKeyEvent &key);

} // namespace qv::keys
