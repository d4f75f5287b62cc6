/*
 * Measures and draws a text as one line, shrinking it through the painter's transform rather than
 * with a smaller font. Measuring and drawing both go through oneLine, so the width belongs to the
 * line that is drawn. drawFittedText asks fitScale for the factor and draws directly at 1, or else
 * scales about the point that the alignment holds still.
 */
#include "app/widgets/fitted_text.h"

#include "app/widgets/isolated_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace qv {

namespace {

// Replaces character by character, so a CR LF pair becomes two blanks.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

} // namespace

qreal singleLineWidth(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(oneLine(text));
}

qreal fitScale(const QString &text, const QFont &font, qreal width)
{
    const qreal natural = singleLineWidth(text, font);
    // An empty text has no width and leaves here, before the division.
    if (natural <= width || natural <= 0)
        return 1.0;
    // A text 200 wide in a width of 150 gives 0.75.
    return std::max(width, 0.0) / natural;
}

void drawFittedText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                    Qt::Alignment alignment)
{
    const QString line = oneLine(text);
    const qreal scale = fitScale(line, font, rect.width());
    // Resolved here, since the anchor of the scaling depends on it.
    const Qt::Alignment visual = QStyle::visualAlignment(painter.layoutDirection(), alignment);
    painter.save();
    painter.setFont(font);
    // No mnemonic flag: QPainter shows "&" as it is.
    const int flags = int(visual) | Qt::AlignAbsolute | Qt::TextSingleLine | Qt::TextDontClip;
    if (scale >= 1.0) {
        painter.drawText(rect, flags, isolated(line));
    } else {
        // Scale about the anchor point that the alignment keeps in place.
        QPointF anchor = rect.center();
        // With neither side set, the anchor stays at the centre on that axis.
        if (visual & Qt::AlignLeft)
            anchor.setX(rect.left());
        else if (visual & Qt::AlignRight)
            anchor.setX(rect.right());
        if (visual & Qt::AlignTop)
            anchor.setY(rect.top());
        else if (visual & Qt::AlignBottom)
            anchor.setY(rect.bottom());
        painter.translate(anchor);
        painter.scale(scale, scale);
        painter.translate(-anchor);
        // The rectangle that the scaling maps back onto rect: at 0.75, a width of 150 becomes 200,
        // room for the unscaled line.
        const QRectF widened(anchor.x() - (anchor.x() - rect.left()) / scale,
                             anchor.y() - (anchor.y() - rect.top()) / scale, rect.width() / scale,
                             rect.height() / scale);
        painter.drawText(widened, flags, isolated(line));
    }
    painter.restore();
}

} // namespace qv
