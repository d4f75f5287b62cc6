/*
 * Keeps a text with its font, colour and alignment and leaves the shrinking to drawFittedText at
 * paint time.
 */
#include "app/widgets/fitted_label.h"

#include "app/widgets/fitted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace qv {

FittedLabel::FittedLabel(const QString &text, const QFont &font, const QColor &colour, Qt::Alignment alignment,
                         QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_font(font)
    , m_colour(colour)
    , m_alignment(alignment)
{
    // Lets clicks through to the widget beneath the label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FittedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

QSize FittedLabel::sizeHint() const
{
    // Rounded up: a text 80.3 wide in a box of 80 would already be scaled down.
    return {int(std::ceil(singleLineWidth(m_text, m_font))), int(std::ceil(QFontMetricsF(m_font).height()))};
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_colour);
    drawFittedText(painter, QRectF(rect()), m_text, m_font, m_alignment);
}

} // namespace qv
