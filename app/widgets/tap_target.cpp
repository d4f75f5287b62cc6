/*
 * Turns mouse and key events into one of two stored actions. A press records its button, and the
 * matching release clears it and runs the action if the pointer is still inside. Presses and hover
 * changes call update(), so a subclass can draw them from isPressed() and isHovered().
 */
#include "app/widgets/tap_target.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qv {

TapTarget::TapTarget(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void TapTarget::keyPressEvent(QKeyEvent *event)
{
    // Enter on the numeric keypad carries KeypadModifier, which must not count as a modifier here.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    std::function<void()> action;
    if (modifiers == Qt::NoModifier
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        action = m_clickAction;
    else if ((modifiers == Qt::NoModifier && event->key() == Qt::Key_Menu)
             || (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_F10))
        action = m_secondaryClickAction;
    else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key does not repeat the action.
    if (action && !event->isAutoRepeat())
        action();
}

void TapTarget::click()
{
    // The copy stays valid if the action replaces m_clickAction or deletes this widget.
    const auto action = m_clickAction;
    if (action)
        action();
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
    // The last press wins: with left then right held down, releasing left is ignored and releasing
    // right runs the secondary action.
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
    // Accepting the move keeps it from reaching the parent widget.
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
