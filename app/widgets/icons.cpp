/*
 * Draws icons and glyphs from lines and paths laid out on a 24 × 24 grid, with y growing
 * downwards. The functions that return a QIcon pass a painting function to drawn, which has
 * drawnPixmap render it for the normal and the disabled state. Glyphs skip the pixmaps: paint
 * draws them straight onto the caller's painter.
 */
#include "app/widgets/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace qv::icons {

namespace {

using Painting = void (*)(QPainter &, const QColor &);

// Paints on a 24 × 24 grid scaled to size, at twice the resolution for
// sharp edges on scaled canvases.
QPixmap drawnPixmap(int size, Painting paint, const QColor &colour)
{
    // A size of 20 gives 40 × 40 pixels, so a grid unit is 40 / 24, about 1.67 pixels.
    constexpr qreal ratio = 2.0;
    QPixmap pixmap(int(size * ratio), int(size * ratio));
    // A new pixmap holds undefined content until it is filled.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed and returned.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size * ratio / 24.0, size * ratio / 24.0);
        paint(painter, colour);
    }
    // Set after painting: a painter opened on a pixmap with ratio 2 would scale by 2 itself, on
    // top of the scaling above.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon drawn(int size, Painting paint, const QColor &colour, const QColor &disabledColour)
{
    const QPixmap normal = drawnPixmap(size, paint, colour);
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    // Without a disabled pixmap of its own, the icon would get one that Qt's style derives from
    // the normal one.
    icon.addPixmap(disabledColour == colour ? normal : drawnPixmap(size, paint, disabledColour), QIcon::Disabled);
    return icon;
}

QPen stroke(const QColor &colour, qreal width = 2.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void circularArrow(QPainter &painter, const QColor &colour)
{
    painter.setPen(stroke(colour));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(5, 5, 14, 14);
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock. The arc runs from
    // 60° to 350° and leaves a gap of 70° at the upper right for the head.
    painter.drawArc(circle, 60 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(19.5, 3.5);
    head.lineTo(19.5, 9.5);
    head.lineTo(13.5, 9.5);
    painter.drawPath(head);
}

void backArrow(QPainter &painter, const QColor &colour)
{
    painter.setPen(stroke(colour));
    painter.drawLine(QPointF(4.5, 12), QPointF(20, 12));
    QPainterPath head;
    head.moveTo(11, 5.5);
    head.lineTo(4.5, 12);
    head.lineTo(11, 18.5);
    painter.drawPath(head);
}

// Points right: back in a right-to-left layout.
void mirroredBackArrow(QPainter &painter, const QColor &colour)
{
    // The later call acts on the coordinates first: x is negated, then moved by 24, so the tip at
    // 4.5 lands at 19.5. Nothing is restored, since drawnPixmap makes a new painter for each
    // picture.
    painter.translate(24, 0);
    painter.scale(-1, 1);
    backArrow(painter, colour);
}

} // namespace

QIcon home(const QColor &colour, int size)
{
    // The lambda captures nothing, which lets it convert to the plain function pointer Painting;
    // the colour therefore arrives as a parameter.
    return drawn(
        size,
        [](QPainter &painter, const QColor &colour) {
            painter.setPen(stroke(colour));
            QPainterPath roof;
            roof.moveTo(3, 12);
            roof.lineTo(12, 3.5);
            roof.lineTo(21, 12);
            painter.drawPath(roof);
            QPainterPath house;
            // The walls start just below the roof line, which is at about 9.2 where x is 6, so the
            // strokes meet. The path rises to 15 between 10 and 14 to leave the doorway.
            house.moveTo(6, 10);
            house.lineTo(6, 20.5);
            house.lineTo(10, 20.5);
            house.lineTo(10, 15);
            house.lineTo(14, 15);
            house.lineTo(14, 20.5);
            house.lineTo(18, 20.5);
            house.lineTo(18, 10);
            painter.drawPath(house);
        },
        colour, colour);
}

QIcon musicNote(const QColor &colour, int size)
{
    return drawn(
        size,
        [](QPainter &painter, const QColor &colour) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QRectF(6, 14, 7, 6.5));
            // The stem's right edge at 13 is also the head's rightmost point, and it ends near the
            // head's middle, so the two shapes merge.
            painter.drawRect(QRectF(11, 3, 2, 14));
            QPainterPath flag;
            flag.moveTo(11, 3);
            flag.lineTo(18, 3);
            flag.lineTo(18, 7);
            flag.lineTo(13, 7);
            flag.closeSubpath();
            painter.drawPath(flag);
        },
        colour, colour);
}

QIcon update(const QColor &colour, const QColor &disabledColour, int size)
{
    return drawn(
        size,
        [](QPainter &painter, const QColor &colour) {
            painter.setPen(stroke(colour));
            painter.drawLine(QPointF(12, 3), QPointF(12, 15));
            QPainterPath head;
            head.moveTo(7, 10);
            head.lineTo(12, 15);
            head.lineTo(17, 10);
            painter.drawPath(head);
            QPainterPath tray;
            // Open at the top, with its rims level with the arrow's tip at 15.
            tray.moveTo(4, 15);
            tray.lineTo(4, 20.5);
            tray.lineTo(20, 20.5);
            tray.lineTo(20, 15);
            painter.drawPath(tray);
        },
        colour, disabledColour);
}

QIcon menu(const QColor &colour, int size)
{
    return drawn(
        size,
        [](QPainter &painter, const QColor &colour) {
            painter.setPen(stroke(colour));
            for (const qreal y : {6.0, 12.0, 18.0})
                painter.drawLine(QPointF(4, y), QPointF(20, y));
        },
        colour, colour);
}

QIcon refresh(const QColor &colour, const QColor &disabledColour, int size)
{
    return drawn(size, circularArrow, colour, disabledColour);
}

QIcon usb(const QColor &colour, int size)
{
    return drawn(
        size,
        [](QPainter &painter, const QColor &colour) {
            painter.setPen(stroke(colour, 1.8));
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(QPointF(12, 4), QPointF(12, 20));
            painter.drawLine(QPointF(12, 15), QPointF(7, 11));
            painter.drawLine(QPointF(7, 11), QPointF(7, 9));
            painter.drawLine(QPointF(12, 13), QPointF(17, 9.5));
            painter.drawLine(QPointF(17, 9.5), QPointF(17, 8));
            // No outline from here on, so the filled ends keep exactly the sizes given.
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            QPainterPath tip;
            tip.moveTo(12, 2);
            tip.lineTo(14.5, 5.5);
            tip.lineTo(9.5, 5.5);
            tip.closeSubpath();
            painter.drawPath(tip);
            painter.drawEllipse(QPointF(12, 20), 2.2, 2.2);
            painter.drawEllipse(QPointF(7, 8), 1.6, 1.6);
            // Centred on x = 17 and reaching down to 8.5, so it covers the end of the right branch
            // at 8.
            painter.drawRect(QRectF(15.5, 5.5, 3, 3));
        },
        colour, colour);
}

QIcon back(const QColor &colour, int size, Qt::LayoutDirection direction)
{
    // The direction is drawn into the pixmaps, so a later change of layout direction needs a new
    // icon.
    return drawn(size, direction == Qt::RightToLeft ? mirroredBackArrow : backArrow, colour, colour);
}

Glyph mirrored(Glyph glyph)
{
    // No default case, so that compilers can warn when a new glyph is not handled.
    switch (glyph) {
    case Glyph::chevronLeft: return Glyph::chevronRight;
    case Glyph::chevronRight: return Glyph::chevronLeft;
    case Glyph::check:
    case Glyph::backspace: return glyph;
    }
    return glyph;
}

void paint(QPainter &painter, Glyph glyph, const QRectF &box, const QColor &colour)
{
    const qreal edge = qMin(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the square: in a box 40 × 24 at the origin the edge is 24 and the square starts at x
    // = 8.
    painter.translate(box.center().x() - edge / 2, box.center().y() - edge / 2);
    painter.scale(edge / 24.0, edge / 24.0);
    // The caller's brush would otherwise fill the shapes, the open chevrons included.
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (glyph) {
    case Glyph::chevronLeft:
        // Pen widths are in grid units and grow with the box: 2.4 becomes 4.8 at an edge of 48.
        painter.setPen(stroke(colour, 2.4));
        path.moveTo(15, 5);
        path.lineTo(8, 12);
        path.lineTo(15, 19);
        break;
    case Glyph::chevronRight:
        painter.setPen(stroke(colour, 2.4));
        path.moveTo(9, 5);
        path.lineTo(16, 12);
        path.lineTo(9, 19);
        break;
    case Glyph::check:
        painter.setPen(stroke(colour, 2.6));
        path.moveTo(4.5, 12.5);
        path.lineTo(9.5, 17.5);
        path.lineTo(19.5, 6.5);
        break;
    case Glyph::backspace:
        painter.setPen(stroke(colour, 1.8));
        path.moveTo(8, 5);
        path.lineTo(21, 5);
        path.lineTo(21, 19);
        path.lineTo(8, 19);
        path.lineTo(2.5, 12);
        // Closes the outline back to (8, 5) before the two strokes of the cross begin as separate
        // parts.
        path.closeSubpath();
        path.moveTo(11, 9);
        path.lineTo(17, 15);
        path.moveTo(17, 9);
        path.lineTo(11, 15);
        break;
    }
    painter.drawPath(path);
    painter.restore();
}

} // namespace qv::icons
