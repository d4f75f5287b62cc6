#pragma once

#include <QGraphicsView>

namespace qv {

// Shows one page laid out on a fixed 1050 × 560 canvas, stretched to the
// view's size with separate x and y factors; the view maps input back.
class PageCanvas : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr int canvasWidth = 1050;
    static constexpr int canvasHeight = 560;

    // Takes ownership of page and fixes its size to the canvas.
    explicit PageCanvas(QWidget *page, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace qv
