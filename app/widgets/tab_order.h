#pragma once

#include <QList>

class QWidget;

namespace qv {

// Puts the widgets one after another in their window's Tab order.
void chainTabOrder(const QList<QWidget *> &widgets);

} // namespace qv
