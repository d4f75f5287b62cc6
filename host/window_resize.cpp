/*
 * Picks a screen, has centredFrame work out the target frame, and sets the window's client area so
 * that its decoration fits inside that frame.
 */
#include "host/window_resize.h"

#include "host/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qv {

void resizeWindowToPercent(QWidget *window, double fraction)
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const std::optional<QRect> frame = centredFrame(screen->availableGeometry(), fraction);
    if (!frame)
        return;
    // Qt places the client area; the decoration's margins turn the frame
    // into it.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // With a title bar of 30 pixels and borders of 1, the margins are 1, 30, 1, 1, and a frame of
    // 960 by 540 leaves a client area of 958 by 509.
    const QMargins decoration(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                              outer.bottom() - inner.bottom());
    window->setGeometry(frame->marginsRemoved(decoration));
}

} // namespace qv
