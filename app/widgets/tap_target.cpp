#include "app/widgets/tap_target.h"

#include <QMouseEvent>

namespace qv {

TapTarget::TapTarget(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void TapTarget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    m_pressed = event->button();
    event->accept();
    update();
}

void TapTarget::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::MouseButton pressed = m_pressed;
    if (event->button() != pressed) {
        event->ignore();
        return;
    }
    m_pressed = Qt::NoButton;
    event->accept();
    update();
    if (!rect().contains(event->position().toPoint()))
        return;
    // The action may delete this widget's page; it runs last.
    const auto action = pressed == Qt::LeftButton ? m_clickAction : m_secondaryClickAction;
    if (action)
        action();
}

void TapTarget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void TapTarget::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void TapTarget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace qv
