#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace qv {

// One line of text drawn literally ("&" is no shortcut marker, a line break
// shows as a blank) in font, scaled down as a whole when it is wider than
// rect, never wrapped and never cut. The alignment follows the painter's
// layout direction (left is right in a right-to-left one); the text keeps its
// own direction, so a name or a signed number reads as it is written.
void drawFittedText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                    Qt::Alignment alignment = Qt::AlignCenter);

// The width of text on one line in font, before any scaling.
qreal singleLineWidth(const QString &text, const QFont &font);

// The factor (at most 1) by which drawFittedText scales text to fit width.
qreal fitScale(const QString &text, const QFont &font, qreal width);

} // namespace qv
