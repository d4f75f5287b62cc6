#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace qv {

// Draws a ring around the control that has the keyboard focus while the
// keyboard is in use: a key press shows it, a mouse press hides it, so a
// click never leaves a ring behind. The ring is two pixels of white between
// dark edges, so it stands out on light, dark, red and seed-coloured
// controls alike, and keeps its width in pixels on a stretched page. One
// ring serves the whole application.
class FocusRing : public QObject {
    Q_OBJECT

public:
    // Makes the application's ring once; later calls return the same one.
    static FocusRing *install();

    // The control the ring is drawn around now, or null while none is shown.
    QWidget *shownAround() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusRing(QObject *parent);

    void follow(QWidget *target);
    void update();

    QPointer<QWidget> m_target;
    QPointer<QWidget> m_ring;
    bool m_keyboardInUse = false;
};

} // namespace qv
