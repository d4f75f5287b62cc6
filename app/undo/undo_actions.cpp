#include "app/undo/undo_actions.h"

#include "app/widgets/isolated_text.h"
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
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
    , m_undo(new QAction(this))
    , m_redo(new QAction(this))
{
    m_undo->setShortcuts(shortcuts(QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence::Undo));
    m_redo->setShortcuts(shortcuts(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo));
    connect(m_undo, &QAction::triggered, &m_history, &EditHistory::undo);
    connect(m_redo, &QAction::triggered, &m_history, &EditHistory::redo);
    connect(&m_history, &EditHistory::changed, this, &UndoActions::update);
    // The actions stay in the menu while the language may change; only the
    // application hears of it.
    QCoreApplication::instance()->installEventFilter(this);
    update();
}

bool UndoActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        update();
    return QObject::eventFilter(watched, event);
}

void UndoActions::update()
{
    const std::optional<ActionName> undo = m_history.nextUndo();
    const std::optional<ActionName> redo = m_history.nextRedo();
    m_undo->setEnabled(undo.has_value());
    m_redo->setEnabled(redo.has_value());
    m_undo->setText(undo ? undoText(*undo) : tr("Undo"));
    m_redo->setText(redo ? redoText(*redo) : tr("Redo"));
}

// Whole sentences, so that a translation can word each one its own way.
QString UndoActions::undoText(const ActionName &action)
{
    using Kind = ActionName::Kind;
    switch (action.kind) {
    //: The value in cents of one of the twelve piano keys
    case Kind::keyValue: return tr("Undo key value");
    //: One of the twelve piano keys switched on or off
    case Kind::keySwitch: return tr("Undo key switch");
    //: A change to another preset (a stored set of the twelve keys)
    case Kind::presetSwitch: return tr("Undo preset switch");
    //: SCALE CANCEL is a button beside the piano keys; write it as that button is written
    case Kind::scaleCancel: return tr("Undo SCALE CANCEL");
    //: Transpose: the shift of all the keys by semitones
    case Kind::transpose: return tr("Undo transpose");
    //: TRP CANCEL is a button beside the piano keys; write it as that button is written
    case Kind::transposeCancel: return tr("Undo TRP CANCEL");
    //: Octave: the shift of all the keys by octaves
    case Kind::octave: return tr("Undo octave");
    //: The controller's keyboard mode, chosen from a list of modes that it supplies
    case Kind::keyboardMode: return tr("Undo keyboard mode");
    //: The controller's pitch range setting
    case Kind::pitchRange: return tr("Undo pitch range");
    case Kind::deviceName: return tr("Undo device name");
    //: Storing the keys in a preset
    case Kind::presetSave: return tr("Undo preset save");
    //: The harmony switched on or off
    case Kind::harmonyMode: return tr("Undo harmony");
    //: The musical key of the harmony (its tonic), not a piano key
    case Kind::harmonyKey: return tr("Undo harmony key");
    //: The musical scale of the harmony
    case Kind::harmonyScale: return tr("Undo harmony scale");
    //: One voice of the harmony switched on or off
    case Kind::harmonyVoice: return tr("Undo harmony voice");
    //: The note that a voice of the harmony plays
    case Kind::harmonyNote: return tr("Undo harmony note");
    //: The MIDI channel of a voice of the harmony
    case Kind::harmonyChannel: return tr("Undo harmony channel");
    //: %1 is the name of the Scala file whose scale was put on the keys
    case Kind::import: return tr("Undo import of %1").arg(isolated(action.subject));
    //: %1 names what was restored: a configuration file, a backup or a snapshot
    case Kind::restore: return tr("Undo restore of %1").arg(isolated(action.subject));
    }
    return tr("Undo");
}

QString UndoActions::redoText(const ActionName &action)
{
    using Kind = ActionName::Kind;
    switch (action.kind) {
    //: The value in cents of one of the twelve piano keys
    case Kind::keyValue: return tr("Redo key value");
    //: One of the twelve piano keys switched on or off
    case Kind::keySwitch: return tr("Redo key switch");
    //: A change to another preset (a stored set of the twelve keys)
    case Kind::presetSwitch: return tr("Redo preset switch");
    //: SCALE CANCEL is a button beside the piano keys; write it as that button is written
    case Kind::scaleCancel: return tr("Redo SCALE CANCEL");
    //: Transpose: the shift of all the keys by semitones
    case Kind::transpose: return tr("Redo transpose");
    //: TRP CANCEL is a button beside the piano keys; write it as that button is written
    case Kind::transposeCancel: return tr("Redo TRP CANCEL");
    //: Octave: the shift of all the keys by octaves
    case Kind::octave: return tr("Redo octave");
    //: The controller's keyboard mode, chosen from a list of modes that it supplies
    case Kind::keyboardMode: return tr("Redo keyboard mode");
    //: The controller's pitch range setting
    case Kind::pitchRange: return tr("Redo pitch range");
    case Kind::deviceName: return tr("Redo device name");
    //: Storing the keys in a preset
    case Kind::presetSave: return tr("Redo preset save");
    //: The harmony switched on or off
    case Kind::harmonyMode: return tr("Redo harmony");
    //: The musical key of the harmony (its tonic), not a piano key
    case Kind::harmonyKey: return tr("Redo harmony key");
    //: The musical scale of the harmony
    case Kind::harmonyScale: return tr("Redo harmony scale");
    //: One voice of the harmony switched on or off
    case Kind::harmonyVoice: return tr("Redo harmony voice");
    //: The note that a voice of the harmony plays
    case Kind::harmonyNote: return tr("Redo harmony note");
    //: The MIDI channel of a voice of the harmony
    case Kind::harmonyChannel: return tr("Redo harmony channel");
    //: %1 is the name of the Scala file whose scale was put on the keys
    case Kind::import: return tr("Redo import of %1").arg(isolated(action.subject));
    //: %1 names what was restored: a configuration file, a backup or a snapshot
    case Kind::restore: return tr("Redo restore of %1").arg(isolated(action.subject));
    }
    return tr("Redo");
}

} // namespace qv
