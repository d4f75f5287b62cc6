#include "app/screens/page_canvas.h"

#include "app/keyboard/keys.h"
#include "app/keyboard/tab_order.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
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
    m_pageProxy = scene->addWidget(page);
    m_pageProxy->setPos(0, 0);
}

QList<QWidget *> PageCanvas::pageTabStops() const
{
    const QWidget *page = m_pageProxy->widget();
    return page ? tabStops(page) : QList<QWidget *>();
}

bool PageCanvas::focusNextPrevOnPage(bool forwards)
{
    const QWidget *page = m_pageProxy->widget();
    QWidget *next = nextTabStop(pageTabStops(), hasFocus() && page ? page->focusWidget() : nullptr, forwards);
    if (!next)
        return false;
    next->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool PageCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const std::optional<bool> forwards = keys::tabForwards(*static_cast<QKeyEvent *>(event));
        // An open list of the page (its own item in the scene) keeps its keys.
        const QGraphicsItem *focusItem = scene()->focusItem();
        const bool pageHasKeys = !focusItem || focusItem == m_pageProxy;
        if (forwards && pageHasKeys) {
            // Past the page's first or last control, on to the widgets around the view.
            if (!focusNextPrevOnPage(*forwards))
                QWidget::focusNextPrevChild(*forwards);
            event->accept();
            return true;
        }
    }
    return QGraphicsView::event(event);
}

void PageCanvas::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    // Tab from the toolbar starts at the page's first control, Shift+Tab at its last.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        const QList<QWidget *> stops = pageTabStops();
        if (!stops.isEmpty())
            (event->reason() == Qt::TabFocusReason ? stops.first() : stops.last())->setFocus(event->reason());
    }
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
