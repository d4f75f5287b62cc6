/*
 * These helpers set and read the Tab order of widgets; the stops that tabStops() collects are what
 * nextTabStop() steps through.
 */
#include "app/keyboard/tab_order.h"

#include <QWidget>

namespace qv {

void chainTabOrder(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}

QList<QWidget *> tabStops(const QWidget *container)
{
    QList<QWidget *> stops;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to
    // container and skips widgets outside it.
    for (QWidget *widget = container->nextInFocusChain(); widget && widget != container;
         widget = widget->nextInFocusChain()) {
        if (container->isAncestorOf(widget) && widget->isVisibleTo(container) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops.append(widget);
    }
    return stops;
}

QWidget *nextTabStop(const QList<QWidget *> &stops, const QWidget *current, bool forwards)
{
    const qsizetype at = stops.indexOf(current);
    qsizetype target = 0;
    if (at < 0)
        target = forwards ? 0 : stops.size() - 1;
    else
        target = forwards ? at + 1 : at - 1;
    // With three stops, forwards from index 2 gives 3, which is out of range and so null; a caller
    // that wants to wrap asks again with a null current. An empty list gives null in both
    // directions.
    return target >= 0 && target < stops.size() ? stops.at(target) : nullptr;
}

} // namespace qv
