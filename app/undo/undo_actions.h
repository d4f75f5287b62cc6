#pragma once

#include "core/undo/edit_history.h"

#include <QList>
#include <QObject>

class QAction;

namespace qv {

class AppState;

// "Undo" and "Redo" on the edit history, as actions that a widget or a menu
// takes: Ctrl+Z and Ctrl+Shift+Z besides the desktop's own keys for them,
// enabled while a controller is connected and there is something to take
// back or do again, and named after it ("Undo import of rast.scl").
class UndoActions : public QObject {
    Q_OBJECT

public:
    explicit UndoActions(AppState &appState, QObject *parent = nullptr);

    QAction *undo() const { return m_undo; }
    QAction *redo() const { return m_redo; }
    QList<QAction *> actions() const { return {m_undo, m_redo}; }
    EditHistory &history() { return m_history; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sets the texts from the history's next steps, in the language of the moment.
    void update();
    static QString undoText(const ActionName &action);
    static QString redoText(const ActionName &action);

    EditHistory m_history;
    QAction *m_undo;
    QAction *m_redo;
};

} // namespace qv
