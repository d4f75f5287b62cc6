#pragma once

#include <QWidget>

#include <functional>

namespace qv {

// A widget with two actions: a click (left button pressed and released on
// it, or Space or Return while it has the focus) and a secondary click (the
// same with the right button, or the Menu key or Shift+F10). Tab reaches
// it; a click with the mouse leaves the focus where it is. Subclasses draw it.
class TapTarget : public QWidget {
    Q_OBJECT

public:
    explicit TapTarget(QWidget *parent = nullptr);

    void setClickAction(std::function<void()> action) { m_clickAction = std::move(action); }
    void setSecondaryClickAction(std::function<void()> action) { m_secondaryClickAction = std::move(action); }

    // Whether the left button is held down on it now.
    bool isPressed() const { return m_pressed == Qt::LeftButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

    bool isHovered() const { return m_hovered; }
    // Runs the click action, as a click does.
    void click();

private:
    std::function<void()> m_clickAction;
    std::function<void()> m_secondaryClickAction;
    Qt::MouseButton m_pressed = Qt::NoButton;
    bool m_hovered = false;
};

} // namespace qv
