#pragma once

#include <QAbstractButton>

namespace qv {

// A button with a second action besides its click: a click with the right
// button, or the Menu key or Shift+F10 while it has the focus (see
// KeyboardActivation), emits secondaryClicked(). Tab reaches it; a click
// with the mouse leaves the focus where it is. Subclasses draw it.
class SecondaryClickButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SecondaryClickButton(QWidget *parent = nullptr);

    // Emits secondaryClicked(), as a click with the right button does.
    void secondaryClick();

Q_SIGNALS:
    void secondaryClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_rightPressed = false;
};

} // namespace qv
