/*
 * Turns a left-to-right rectangle into the parent's direction: in a right-to-left parent 100 wide,
 * x 10 with width 20 becomes x 70.
 */
#include "app/widgets/visual_geometry.h"

#include <QStyle>
#include <QWidget>

namespace qv {

void setVisualGeometry(QWidget *child, const QRect &rect)
{
    const QWidget *parent = child->parentWidget();
    child->setGeometry(parent ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), rect) : rect);
}

} // namespace qv
