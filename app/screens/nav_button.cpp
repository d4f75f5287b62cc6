#include "app/screens/nav_button.h"

#include "app/theme.h"

namespace qv {

NavButton::NavButton(const QString &text, IconMaker iconMaker, QWidget *parent)
    : QToolButton(parent)
    , m_iconMaker(std::move(iconMaker))
{
    setText(text);
    setFont(theme::font(13, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(m_iconMaker ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
    setIconSize(QSize(16, 16));
    restyle();
}

void NavButton::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    restyle();
}

void NavButton::restyle()
{
    const QColor foreground = m_marked ? QColor::fromRgb(theme::accentAmber) : theme::dimText();
    const QString fill = m_marked ? theme::withOpacity(theme::accentAmber, 0.20).name(QColor::HexArgb)
                                  : QStringLiteral("transparent");
    setStyleSheet(QStringLiteral("QToolButton { color: %1; background: %2; border: none; border-radius: 6px;"
                                 " padding: 5px 9px; }"
                                 "QToolButton:hover { background: %3; }")
                      .arg(foreground.name(QColor::HexArgb), fill,
                           m_marked ? fill : theme::withOpacity(0xFFFFFFFF, 0.06).name(QColor::HexArgb)));
    if (m_iconMaker)
        setIcon(m_iconMaker(foreground, 16));
}

} // namespace qv
