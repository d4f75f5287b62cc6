/*
 * Links each neighbouring pair in turn; fewer than two widgets change nothing.
 */
#include "app/widgets/tab_order.h"

#include <QWidget>

namespace qv {

void chainTabOrder(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}

} // namespace qv
