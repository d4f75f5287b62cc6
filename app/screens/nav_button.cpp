/*
 * Draws a toolbar button by hand from one flag, the mark, which picks the fill, the text colour
 * and the icon copy. Size hint and painting share one content width, so what is measured is what
 * gets centred.
 */
#include "app/screens/nav_button.h"

#include "app/theme.h"

#include <QPainter>
#include <QStyle>

namespace qv {

namespace {

constexpr int kIconSize = 16;
constexpr int kIconGap = 5;
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 5;
constexpr qreal kRadius = 6;

} // namespace

NavButton::NavButton(IconMaker iconMaker, QWidget *parent)
    : QToolButton(parent)
    , m_iconMaker(std::move(iconMaker))
{
    setFont(theme::font(13, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the button when the pointer enters or leaves, which the hover fill depends
    // on.
    setAttribute(Qt::WA_Hover);
}

void NavButton::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

QColor NavButton::foreground() const
{
    return m_marked ? QColor::fromRgb(theme::accentAmber) : theme::dimText();
}

int NavButton::contentWidth() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return m_iconMaker ? kIconSize + kIconGap + textWidth : textWidth;
}

QSize NavButton::sizeHint() const
{
    // With an icon and text 40 wide and 17 high, the content is 16 + 5 + 40 = 61, and the hint 77
    // × 27.
    return {contentWidth() + 2 * kPaddingX, std::max(kIconSize, fontMetrics().height()) + 2 * kPaddingY};
}

void NavButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The mark wins over hovering; the transparent case has alpha 0 and skips the drawing below.
    const QColor fill = m_marked       ? theme::withOpacity(theme::accentAmber, 0.20)
                        : underMouse() ? theme::withOpacity(0xFFFFFFFF, 0.06)
                                       : QColor(Qt::transparent);
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    }

    // The icon leads the text: on its right in a right-to-left layout.
    int x = (width() - contentWidth()) / 2;
    if (m_iconMaker) {
        // The slot follows the same flag as foreground(), so a kept icon matches its state's
        // colour.
        QIcon &icon = m_icons[m_marked ? 1 : 0];
        if (icon.isNull())
            icon = m_iconMaker(foreground(), kIconSize);
        // In a button 77 wide with content 61, x is 8; right to left, the icon's left edge becomes
        // 77 - 8 - 16 = 53.
        icon.paint(&painter, QStyle::visualRect(layoutDirection(), rect(),
                                                QRect(x, (height() - kIconSize) / 2, kIconSize, kIconSize)));
        x += kIconSize + kIconGap;
    }
    painter.setPen(foreground());
    painter.setFont(font());
    painter.drawText(QStyle::visualRect(layoutDirection(), rect(), QRect(x, 0, width() - x, height())),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace qv
