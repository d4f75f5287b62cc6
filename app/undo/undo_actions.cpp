#include "app/undo/undo_actions.h"

#include <QAction>
#include <QKeySequence>

namespace qv {

namespace {

// The given keys first, then the desktop's, each once.
QList<QKeySequence> shortcuts(const QKeySequence &own, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys{own};
    for (const QKeySequence &key : QKeySequence::keyBindings(standard)) {
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

} // namespace

UndoActions::UndoActions(AppState &appState, QObject *parent)
    : QObject(parent)
    , m_history(appState)
    , m_undo(new QAction(QStringLiteral("Undo"), this))
    , m_redo(new QAction(QStringLiteral("Redo"), this))
{
    m_undo->setShortcuts(shortcuts(QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence::Undo));
    m_redo->setShortcuts(shortcuts(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo));
    connect(m_undo, &QAction::triggered, &m_history, &EditHistory::undo);
    connect(m_redo, &QAction::triggered, &m_history, &EditHistory::redo);
    connect(&m_history, &EditHistory::changed, this, &UndoActions::updateEnabled);
    updateEnabled();
}

void UndoActions::updateEnabled()
{
    m_undo->setEnabled(m_history.canUndo());
    m_redo->setEnabled(m_history.canRedo());
}

} // namespace qv
