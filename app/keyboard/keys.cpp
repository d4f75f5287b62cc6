/*
 * Small predicates give key presses their meaning in one place, so that the filters for controls
 * and for dialogs agree on it.
 */
#include "app/keyboard/keys.h"

#include <QKeyEvent>

namespace qv::keys {

namespace {

Qt::KeyboardModifiers modifiersBeyondTheKeypad(const QKeyEvent &key)
{
    // The keypad's Enter key carries KeypadModifier, which would otherwise make it fail the
    // comparison with NoModifier.
    return key.modifiers() & ~Qt::KeypadModifier;
}

} // namespace

bool isEnter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
           && modifiersBeyondTheKeypad(key) == Qt::NoModifier;
}

bool isSecondaryAction(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = modifiersBeyondTheKeypad(key);
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
           || (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

bool isBack(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Escape;
}

std::optional<bool> tabForwards(const QKeyEvent &key)
{
    if ((key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return std::nullopt;
    // Shift+Tab may come as Key_Backtab or as Key_Tab with Shift; both give false, which callers
    // must tell apart from the empty result.
    return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
}

} // namespace qv::keys
