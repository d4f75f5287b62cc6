#pragma once

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QList>
#include <QTimer>

#include <chrono>

namespace qv {

// Shows one page laid out on a fixed 1050 × 560 canvas, stretched to the
// view's size with separate x and y factors; the view maps input back.
// Tab and Shift+Tab go through the page's controls and then on to the
// widgets around the view, as if the page were laid out in the window.
class PageCanvas : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr int canvasWidth = 1050;
    static constexpr int canvasHeight = 560;
    // One frame at 60 Hz, rounded up.
    static constexpr std::chrono::milliseconds frameInterval{17};

    // Takes ownership of page and fixes its size to the canvas.
    explicit PageCanvas(QWidget *page, QWidget *parent = nullptr);

    // Called for each change of the state the page shows. A change on its
    // own is drawn at once, in the area it touched; changes that follow
    // each other within a frame are drawn together once that frame is over,
    // so a flood of them repaints the canvas once per frame.
    void noteStateChange();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void endHold();
    // The page's controls that Tab reaches, in focus-chain order.
    QList<QWidget *> pageTabStops() const;
    // Moves the focus to the next or previous control of the page; false
    // past the page's last or first control.
    bool focusNextPrevOnPage(bool forwards);

    QGraphicsProxyWidget *m_pageProxy = nullptr;

    QElapsedTimer m_sinceChange;
    QTimer m_holdEnd; // runs while the viewport's updates are held back
};

} // namespace qv
