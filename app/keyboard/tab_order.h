#pragma once

#include <QList>

class QWidget;

namespace qv {

// Puts the widgets one after another in their window's Tab order.
void chainTabOrder(const QList<QWidget *> &widgets);

// The controls inside container that Tab reaches, in its focus chain's
// order: shown, enabled, taking the focus by Tab, and not standing in for
// another widget.
QList<QWidget *> tabStops(const QWidget *container);

// Where Tab (forwards) or Shift+Tab goes from current among stops: from a
// widget that is none of them, to the first or the last; past either end,
// nowhere (null).
QWidget *nextTabStop(const QList<QWidget *> &stops, const QWidget *current, bool forwards);

} // namespace qv
