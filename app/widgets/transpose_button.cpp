/*
 * Draws a button from its own label and colour and runs a replaceable action when clicked. The
 * stored action also decides whether the button is enabled, so setAction() is the way to switch it
 * on or off. The label drives both the size hint and the painting, which use the same font and
 * margin.
 */
#include "app/widgets/transpose_button.h"

#include "app/theme.h"
#include "app/widgets/fitted_text.h"

#include <QPainter>

#include <cmath>

namespace qv {

TransposeButton::TransposeButton(QRgb colour, QWidget *parent)
    : QAbstractButton(parent)
    , m_colour(colour)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // No action is set yet, so the button starts disabled.
    setEnabled(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
}

void TransposeButton::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    // Tells the parent layout that sizeHint() has changed; update() alone would just repaint.
    updateGeometry();
    update();
}

void TransposeButton::setAction(std::function<void()> action)
{
    m_action = std::move(action);
    setEnabled(bool(m_action));
}

QSize TransposeButton::sizeHint() const
{
    // Rounded up so that a fraction does not squeeze the label: a text width of 70.2 gives 90.2,
    // hence 91.
    const qreal width = singleLineWidth(m_label, theme::font(13, QFont::DemiBold)) + 2 * innerMargin;
    return {int(std::ceil(width)), 36};
}

void TransposeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect());
    QColor fill = isEnabled() ? colour() : QColor::fromRgb(theme::mutedGrey);
    if (isEnabled() && isDown())
        fill = fill.darker(115);
    else if (isEnabled() && underMouse())
        fill = fill.lighter(110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The radius is 10 at the hinted height of 36; below a height of 20 it becomes half the
    // height.
    const qreal radius = qMin(10.0, body.height() / 2);
    painter.drawRoundedRect(body, radius, radius);

    QColor text;
    if (!isEnabled())
        text = theme::disabledText();
    else if (m_colour == theme::seedColour)
        text = QColor::fromRgb(theme::pageBackground);
    else
        text = QColor::fromRgb(theme::keyLight);
    painter.setPen(text);
    drawFittedText(painter, body.adjusted(innerMargin, 0, -innerMargin, 0), m_label, theme::font(13, QFont::DemiBold));
}

} // namespace qv
