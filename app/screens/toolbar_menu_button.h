#pragma once

#include <QList>
#include <QToolButton>

class QAction;
class QMenu;

namespace qv {

// The control at the end of the toolbar that opens the menu of the actions
// that have no button of their own, each with its shortcut. A click, Space
// or Enter opens the menu; its arrows and Enter choose, Escape closes it.
class ToolbarMenuButton : public QToolButton {
    Q_OBJECT

public:
    explicit ToolbarMenuButton(QWidget *parent = nullptr);

    // The menu's entries, in order; the one place that builds the menu. An
    // entry with a menu of its own opens it, in the same look.
    void setMenuActions(const QList<QAction *> &actions);
    QMenu *menu() const { return m_menu; }

private:
    void openMenu();
    static void styleMenu(QMenu *menu);

    QMenu *m_menu;
};

} // namespace qv
