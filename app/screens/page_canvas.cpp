#include "app/screens/page_canvas.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>

namespace qv {

PageCanvas::PageCanvas(QWidget *page, QWidget *parent)
    : QGraphicsView(parent)
{
    auto *scene = new QGraphicsScene(0, 0, canvasWidth, canvasHeight, this);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The shell's gradient shows through wherever the page leaves it.
    setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; border: none; }"));
    setBackgroundBrush(Qt::NoBrush);
    viewport()->setAutoFillBackground(false);
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    page->setAttribute(Qt::WA_TranslucentBackground);
    page->setFixedSize(canvasWidth, canvasHeight);
    scene->addWidget(page)->setPos(0, 0);
}

void PageCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // fitInView would keep a margin; the canvas must fill the area exactly.
    setTransform(QTransform::fromScale(width() / double(canvasWidth), height() / double(canvasHeight)));
    setSceneRect(0, 0, canvasWidth, canvasHeight);
}

} // namespace qv
