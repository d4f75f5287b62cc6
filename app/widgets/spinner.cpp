/*
 * Draws a three-quarter arc that a timer turns 6 degrees every 16 ms, a full turn in 60 ticks.
 * Showing and hiding the widget start and stop the timer.
 */
#include "app/widgets/spinner.h"

#include "app/theme.h"

#include <QPainter>

namespace qv {

Spinner::Spinner(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

QSize Spinner::sizeHint() const
{
    return {40, 40};
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int edge = qMin(width(), height()) - 6;
    const QRectF circle((width() - edge) / 2.0, (height() - edge) / 2.0, edge, edge);
    painter.setPen(QPen(QColor::fromRgb(theme::seedColour), 4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise; the minus makes the arc turn
    // clockwise.
    painter.drawArc(circle, -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent *event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

} // namespace qv
