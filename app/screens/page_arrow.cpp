/*
 * Draws a chevron button that runs a given action when clicked. Glyph and colour are worked out at
 * each paint from the layout direction and the enabled state, so neither is stored.
 */
#include "app/screens/page_arrow.h"

#include "app/theme.h"

#include <QPainter>

namespace qv {

PageArrow::PageArrow(icons::Glyph glyph, std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent)
    , m_glyph(glyph)
{
    // Tab reaches the arrow, but a click does not take the focus from another control.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // A disabled button takes no clicks, so the action runs only while enabled.
    connect(this, &QAbstractButton::clicked, this, [action] {
        // Calling an empty std::function would throw, so an arrow without an action does nothing.
        if (action)
            action();
    });
}

icons::Glyph PageArrow::shownGlyph() const
{
    return isRightToLeft() ? icons::mirrored(m_glyph) : m_glyph;
}

QColor PageArrow::iconColour() const
{
    return isEnabled() ? QColor(Qt::white) : QColor::fromRgb(theme::mutedGrey);
}

void PageArrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In a box of 32 × 40 the centre is (16, 20), so the icon starts at (5, 9).
    const QRectF icon(QRectF(rect()).center() - QPointF(iconSize / 2.0, iconSize / 2.0), QSizeF(iconSize, iconSize));
    if (isEnabled() && (underMouse() || isDown())) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, isDown() ? 40 : 20));
        const qreal radius = boxWidth / 2.0;
        painter.drawEllipse(icon.center(), radius, radius);
    }
    icons::paint(painter, shownGlyph(), icon, iconColour());
}

} // namespace qv
