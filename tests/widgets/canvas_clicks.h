#pragma once

#include <QPointF>

class QGraphicsView;
class QWidget;

namespace qv {
class Dropdown;
}

// Clicks that reach a page's widgets the way a user's do: at the place on
// the stretched canvas where the widget is drawn.
namespace qv::canvas_clicks {

// Where local (in widget's coordinates) shows in the canvas's viewport.
QPoint pointOf(const QGraphicsView &canvas, const QWidget *widget, QPointF local);
// A left click on the centre of widget.
void click(QGraphicsView &canvas, const QWidget *widget);
// A click with button at local (in widget's coordinates).
void click(QGraphicsView &canvas, const QWidget *widget, Qt::MouseButton button, QPointF local);
// A click with button on the centre of widget.
void click(QGraphicsView &canvas, const QWidget *widget, Qt::MouseButton button);
// Clicks the drop-down's box; true once its list is open and takes clicks.
bool open(QGraphicsView &canvas, Dropdown *dropdown);
// Scrolls row of the open list into view and clicks it.
void choose(QGraphicsView &canvas, Dropdown *dropdown, int row);

} // namespace qv::canvas_clicks
