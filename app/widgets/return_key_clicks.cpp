/*
 * Filters the events of the whole application and turns a plain Return or Enter press on a
 * focused, enabled button into click(). Other events pass on unchanged.
 */
#include "app/widgets/return_key_clicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace qv {

void ReturnKeyClicks::install()
{
    // Becomes null when qApp deletes the filter, so install() can make another for a new
    // application.
    static QPointer<ReturnKeyClicks> filter;
    if (!filter)
        filter = new ReturnKeyClicks(qApp);
}

ReturnKeyClicks::ReturnKeyClicks(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ReturnKeyClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A held key does not click again.
    if (!key->isAutoRepeat())
        button->click();
    // Repeats are consumed too, so they reach no other handler.
    return true;
}

} // namespace qv
