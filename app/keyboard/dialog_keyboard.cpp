#include "app/keyboard/dialog_keyboard.h"

#include "app/keyboard/keys.h"
#include "app/keyboard/tab_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QWidget>

namespace qv {

namespace {

// The dialogs open now, oldest first; only the last one handles the keyboard.
QList<DialogKeyboard *> &openDialogs()
{
    static QList<DialogKeyboard *> dialogs;
    return dialogs;
}

bool isKeyEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: return true;
    default: return false;
    }
}

} // namespace

DialogKeyboard::DialogKeyboard(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_focusBefore(QApplication::focusWidget())
{
    openDialogs().append(this);
    qApp->installEventFilter(this);
}

DialogKeyboard::~DialogKeyboard()
{
    openDialogs().removeAll(this);
}

void DialogKeyboard::setDefaultButton(QAbstractButton *button)
{
    m_defaultButton = button;
}

void DialogKeyboard::holdFocusFor(const QWidget *panel)
{
    if (!panel->focusWidget())
        m_dialog->setFocus();
}

void DialogKeyboard::release()
{
    if (m_released)
        return;
    m_released = true;
    openDialogs().removeAll(this);
    qApp->removeEventFilter(this);
    if (m_focusBefore && m_focusBefore->isVisible())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

bool DialogKeyboard::isTopmost() const
{
    return !m_released && !openDialogs().isEmpty() && openDialogs().last() == this;
}

bool DialogKeyboard::isBehind(QObject *watched) const
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A widget on a stretched page lives in a scene: it is where its view is.
    while (const QGraphicsProxyWidget *proxy = widget->window()->graphicsProxyWidget()) {
        const QList<QGraphicsView *> views = proxy->scene() ? proxy->scene()->views() : QList<QGraphicsView *>();
        if (views.isEmpty())
            return false;
        widget = views.first();
    }
    // Other windows (a menu of the panel, another top-level) are not behind.
    return widget->window() == m_dialog->window() && widget != m_dialog && !m_dialog->isAncestorOf(widget);
}

bool DialogKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (!isKeyEvent(event) || !isTopmost())
        return false;
    const bool behind = isBehind(watched);
    // The dialog's controls take their keys first; what they leave comes
    // up to the dialog itself.
    if (!behind && (watched != m_dialog || event->type() != QEvent::KeyPress))
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (behind)
            focusFirstControl();
        if (keys::isBack(key)) {
            Q_EMIT backRequested();
        } else if (!behind) {
            if (const std::optional<bool> forwards = keys::tabForwards(key))
                focusNextPrev(*forwards);
            else if (keys::isEnter(key) && m_defaultButton && !key.isAutoRepeat())
                m_defaultButton->click();
        }
    }
    event->accept();
    return true;
}

void DialogKeyboard::focusFirstControl()
{
    const QList<QWidget *> stops = tabStops(m_dialog);
    if (!stops.isEmpty())
        stops.first()->setFocus(Qt::TabFocusReason);
    else
        m_dialog->setFocus(Qt::OtherFocusReason);
}

bool DialogKeyboard::focusNextPrev(bool forwards)
{
    const QList<QWidget *> stops = tabStops(m_dialog);
    if (stops.isEmpty()) {
        m_dialog->setFocus(Qt::TabFocusReason);
        return true;
    }
    QWidget *next = nextTabStop(stops, QApplication::focusWidget(), forwards);
    // Past the last control comes the first again, and the other way round.
    if (!next)
        next = nextTabStop(stops, nullptr, forwards);
    next->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace qv
