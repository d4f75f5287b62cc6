/*
 * Keeps the screen with the highest index current, so the order of pushing decides what shows.
 */
#include "app/screens/screen_stack.h"

namespace qv {

void ScreenStack::push(QWidget *screen)
{
    addWidget(screen);
    setCurrentWidget(screen);
}

void ScreenStack::remove(QWidget *screen)
{
    if (indexOf(screen) < 0)
        return;
    removeWidget(screen);
    screen->hide();
    // Deferred, so a screen can ask for its own removal from a signal handler.
    screen->deleteLater();
    if (count() > 0)
        setCurrentIndex(count() - 1);
}

QWidget *ScreenStack::top() const
{
    return count() > 0 ? widget(count() - 1) : nullptr;
}

} // namespace qv
