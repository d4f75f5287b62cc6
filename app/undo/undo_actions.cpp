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

// Whole sentences, so that a translation can word each one its own way.
QString undoText(const ActionName &action)
{
    using Kind = ActionName::Kind;
    switch (action.kind) {
    case Kind::keyValue: return QStringLiteral("Undo key value");
    case Kind::keySwitch: return QStringLiteral("Undo key switch");
    case Kind::presetSwitch: return QStringLiteral("Undo preset switch");
    case Kind::scaleCancel: return QStringLiteral("Undo SCALE CANCEL");
    case Kind::transpose: return QStringLiteral("Undo transpose");
    case Kind::transposeCancel: return QStringLiteral("Undo TRP CANCEL");
    case Kind::octave: return QStringLiteral("Undo octave");
    case Kind::keyboardMode: return QStringLiteral("Undo keyboard mode");
    case Kind::pitchRange: return QStringLiteral("Undo pitch range");
    case Kind::deviceName: return QStringLiteral("Undo device name");
    case Kind::presetSave: return QStringLiteral("Undo preset save");
    case Kind::harmonyMode: return QStringLiteral("Undo harmony");
    case Kind::harmonyKey: return QStringLiteral("Undo harmony key");
    case Kind::harmonyScale: return QStringLiteral("Undo harmony scale");
    case Kind::harmonyVoice: return QStringLiteral("Undo harmony voice");
    case Kind::harmonyNote: return QStringLiteral("Undo harmony note");
    case Kind::harmonyChannel: return QStringLiteral("Undo harmony channel");
    case Kind::import: return QStringLiteral("Undo import of %1").arg(action.subject);
    case Kind::restore: return QStringLiteral("Undo restore of %1").arg(action.subject);
    }
    return QStringLiteral("Undo");
}

QString redoText(const ActionName &action)
{
    using Kind = ActionName::Kind;
    switch (action.kind) {
    case Kind::keyValue: return QStringLiteral("Redo key value");
    case Kind::keySwitch: return QStringLiteral("Redo key switch");
    case Kind::presetSwitch: return QStringLiteral("Redo preset switch");
    case Kind::scaleCancel: return QStringLiteral("Redo SCALE CANCEL");
    case Kind::transpose: return QStringLiteral("Redo transpose");
    case Kind::transposeCancel: return QStringLiteral("Redo TRP CANCEL");
    case Kind::octave: return QStringLiteral("Redo octave");
    case Kind::keyboardMode: return QStringLiteral("Redo keyboard mode");
    case Kind::pitchRange: return QStringLiteral("Redo pitch range");
    case Kind::deviceName: return QStringLiteral("Redo device name");
    case Kind::presetSave: return QStringLiteral("Redo preset save");
    case Kind::harmonyMode: return QStringLiteral("Redo harmony");
    case Kind::harmonyKey: return QStringLiteral("Redo harmony key");
    case Kind::harmonyScale: return QStringLiteral("Redo harmony scale");
    case Kind::harmonyVoice: return QStringLiteral("Redo harmony voice");
    case Kind::harmonyNote: return QStringLiteral("Redo harmony note");
    case Kind::harmonyChannel: return QStringLiteral("Redo harmony channel");
    case Kind::import: return QStringLiteral("Redo import of %1").arg(action.subject);
    case Kind::restore: return QStringLiteral("Redo restore of %1").arg(action.subject);
    }
    return QStringLiteral("Redo");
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
    connect(&m_history, &EditHistory::changed, this, &UndoActions::update);
    update();
}

void UndoActions::update()
{
    const std::optional<ActionName> undo = m_history.nextUndo();
    const std::optional<ActionName> redo = m_history.nextRedo();
    m_undo->setEnabled(undo.has_value());
    m_redo->setEnabled(redo.has_value());
    m_undo->setText(undo ? undoText(*undo) : QStringLiteral("Undo"));
    m_redo->setText(redo ? redoText(*redo) : QStringLiteral("Redo"));
}

} // namespace qv
