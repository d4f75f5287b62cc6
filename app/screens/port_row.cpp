/*
 * Paints one clickable serial port entry by hand: a faint hover fill, two lines of text and an
 * icon. Positions are written for left-to-right and passed through QStyle::visualRect, so one set
 * of numbers serves both directions.
 */
#include "app/screens/port_row.h"

#include "app/theme.h"
#include "app/widgets/icons.h"
#include "app/widgets/isolated_text.h"

#include <QPainter>
#include <QStyle>

namespace qv {

PortRow::PortRow(const SerialPortInfo &port, QWidget *parent)
    : QAbstractButton(parent)
    , m_port(port)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Repaints the row as the pointer enters or leaves, which the underMouse() test in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
}

QSize PortRow::sizeHint() const
{
    return {320, 60};
}

void PortRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse() && isEnabled())
        painter.fillRect(rect(), theme::withOpacity(0xFFFFFFFF, 0.05));

    // The texts start where the row starts reading, the icon ends it; the
    // names keep their own direction.
    const QRect text = QStyle::visualRect(layoutDirection(), rect(), rect().adjusted(16, 9, -60, -9));
    painter.setFont(theme::font(15));
    painter.setPen(Qt::white);
    const QFontMetrics titleMetrics(painter.font());
    // At the hinted height of 60 the text area is 42 high, so each of the two lines gets 21.
    painter.drawText(text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                     isolated(titleMetrics.elidedText(m_port.description, Qt::ElideRight, text.width())));
    painter.setFont(theme::font(13));
    painter.setPen(theme::secondaryText());
    painter.drawText(text.adjusted(0, text.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     isolated(m_port.name));

    // Margin 16 and icon 24 use 40 of the 60 kept clear of text, leaving a gap of 20.
    const int iconSize = 24;
    icons::usb(theme::dimText(), iconSize)
        .paint(&painter, QStyle::visualRect(layoutDirection(), rect(),
                                            QRect(width() - 16 - iconSize, (height() - iconSize) / 2, iconSize, iconSize)));
}

} // namespace qv
