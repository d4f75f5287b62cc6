#include "app/screens/toolbar_menu_button.h"

#include "app/theme.h"
#include "app/widgets/icons.h"

#include <QEvent>
#include <QMenu>

namespace qv {

ToolbarMenuButton::ToolbarMenuButton(QWidget *parent)
    : QToolButton(parent)
    , m_menu(new QMenu(this))
{
    setIconSize(QSize(22, 22));
    setIcon(icons::menu(theme::dimText(), 22));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; padding: 2px; }"
                                 "QToolButton:hover { background: rgba(255,255,255,0.06); border-radius: 6px; }"));
    styleMenu(m_menu);
    // Opened on click rather than on press, so that Space and Enter open it
    // as they click every other toolbar button.
    connect(this, &QToolButton::clicked, this, &ToolbarMenuButton::openMenu);
    retranslate();
}

void ToolbarMenuButton::retranslate()
{
    setToolTip(tr("Menu"));
}

void ToolbarMenuButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ToolbarMenuButton::setMenuActions(const QList<QAction *> &actions)
{
    m_menu->clear();
    m_menu->addActions(actions);
    for (QAction *action : actions) {
        if (QMenu *submenu = action->menu())
            styleMenu(submenu);
    }
}

void ToolbarMenuButton::styleMenu(QMenu *menu)
{
    menu->setFont(theme::font(13));
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: %1; color: white; border: 1px solid rgba(255,255,255,0.12);"
                       " border-radius: 6px; padding: 4px; }"
                       "QMenu::item { padding: 6px 18px 6px 14px; border-radius: 4px; }"
                       "QMenu::item:selected { background: rgba(255,255,255,0.10); }"
                       "QMenu::item:disabled { color: %2; }")
            .arg(QColor::fromRgb(theme::panelGrey).name(), theme::disabledText().name(QColor::HexArgb)));
}

void ToolbarMenuButton::openMenu()
{
    // Below the button, its outer edge on the button's: the right edges in a
    // left-to-right layout, where the button ends the row, the left ones in
    // a right-to-left layout.
    const QSize size = m_menu->sizeHint();
    m_menu->popup(mapToGlobal(QPoint(isRightToLeft() ? 0 : width() - size.width(), height())));
    if (QAction *first = m_menu->actions().value(0); first && first->isEnabled())
        m_menu->setActiveAction(first);
}

} // namespace qv
