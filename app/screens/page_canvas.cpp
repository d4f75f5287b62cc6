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

    m_holdEnd.setSingleShot(true);
    m_holdEnd.setTimerType(Qt::PreciseTimer);
    connect(&m_holdEnd, &QTimer::timeout, this, &PageCanvas::endHold);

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

void PageCanvas::noteStateChange()
{
    const bool followsAnother = m_sinceChange.isValid() && m_sinceChange.elapsed() < frameInterval.count();
    m_sinceChange.start();
    if (!followsAnother || m_holdEnd.isActive())
        return;
    // Scene changes meanwhile ask for no update; the repaint at the end of
    // the hold covers them all. The viewport itself stays paintable, so an
    // expose or a grab during the hold still shows the page.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    m_holdEnd.start(frameInterval);
}

void PageCanvas::endHold()
{
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // Now, not through the posted update request: a flood keeps the event
    // queue full of reports, ahead of that low-priority request.
    viewport()->repaint();
}

} // namespace qv
