/*
 * Handles the right button's press and release itself and leaves the other mouse buttons to
 * QAbstractButton. A right press is remembered, and its release inside the button calls
 * secondaryClick(), which emits only while the button is enabled.
 */
#include "app/widgets/secondary_click_button.h"

#include <QMouseEvent>

namespace qv {

SecondaryClickButton::SecondaryClickButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Repaints on enter and leave, so subclasses can draw a hover state.
    setAttribute(Qt::WA_Hover);
}

void SecondaryClickButton::secondaryClick()
{
    if (isEnabled())
        Q_EMIT secondaryClicked();
}

void SecondaryClickButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    m_rightPressed = true;
    event->accept();
}

void SecondaryClickButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    if (!m_rightPressed) {
        event->ignore();
        return;
    }
    m_rightPressed = false;
    event->accept();
    // The action may delete this button's page; it runs last.
    if (hitButton(event->position().toPoint()))
        secondaryClick();
}

} // namespace qv
