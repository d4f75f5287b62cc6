/*
 * Turns a place in an embedded widget into a point on the canvas's viewport and sends mouse events
 * there, so they pass through the scene like real ones. Every click goes through pointOf(), which
 * maps from widget to window, on to the scene and then to the view. open() has to succeed before
 * choose() is called, as choose() works on the list that open() brought up.
 */
#include "tests/widgets/canvas_clicks.h"

#include "app/widgets/dropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QTest>

namespace qv::canvas_clicks {

QPoint pointOf(const QGraphicsView &canvas, const QWidget *widget, QPointF local)
{
    // The proxy belongs to the embedded top-level window, not to the widgets inside it.
    const QWidget *window = widget->window();
    const QGraphicsProxyWidget *proxy = window->graphicsProxyWidget();
    Q_ASSERT(proxy);
    return canvas.mapFromScene(proxy->mapToScene(widget->mapTo(window, local)));
}

void click(QGraphicsView &canvas, const QWidget *widget)
{
    click(canvas, widget, Qt::LeftButton);
}

void click(QGraphicsView &canvas, const QWidget *widget, Qt::MouseButton button, QPointF local)
{
    const QPoint at = pointOf(canvas, widget, local);
    QTest::mouseMove(canvas.viewport(), at);
    QTest::mouseClick(canvas.viewport(), button, {}, at);
}

void click(QGraphicsView &canvas, const QWidget *widget, Qt::MouseButton button)
{
    click(canvas, widget, button, QPointF(widget->rect().center()));
}

bool open(QGraphicsView &canvas, Dropdown *dropdown)
{
    click(canvas, dropdown);
    if (!QTest::qWaitFor([dropdown] { return dropdown->view()->isVisible(); }, 1000))
        return false;
    // A freshly opened list ignores a release that follows at once.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // A list shown in a window outside the canvas has no proxy, and pointOf() could not place a
    // click on it.
    return dropdown->view()->window()->graphicsProxyWidget() != nullptr;
}

void choose(QGraphicsView &canvas, Dropdown *dropdown, int row)
{
    QAbstractItemView *list = dropdown->view();
    const QModelIndex index = dropdown->model()->index(row, 0);
    list->scrollTo(index);
    // Scrolling may show or hide the list's scroll arrows, which moves the rows.
    QCoreApplication::processEvents();
    // visualRect() is in the coordinates of the list's viewport, hence the viewport and not the
    // list as the widget.
    const QPoint at = pointOf(canvas, list->viewport(), list->visualRect(index).center());
    QTest::mouseMove(canvas.viewport(), at);
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, at);
}

} // namespace qv::canvas_clicks
