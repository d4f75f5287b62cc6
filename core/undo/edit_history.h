#pragma once

#include "core/undo/edit.h"
#include "core/undo/setting_restore.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

namespace qv {

class AppState;

// The user's own edits while a controller is connected, each with the value
// it replaced, to be taken back (undo) and done again (redo) through the
// usual edit operations. Only what the user changes counts: not the
// configuration read at connecting, not what the device reports, not the
// steps taken here. A step that the device refuses or leaves unanswered
// stays where it was. A report that changes a setting drops the steps on
// that setting. Edits count only while both the link and the state are up;
// a link that comes or goes clears everything.
class EditHistory : public QObject {
    Q_OBJECT

public:
    explicit EditHistory(AppState &appState, QObject *parent = nullptr);

    bool canUndo() const { return m_connected && !m_undo.isEmpty(); }
    bool canRedo() const { return m_connected && !m_redo.isEmpty(); }
    // Whether a step is being taken, or waits for its turn.
    bool isBusy() const { return m_running; }

    // Takes back the newest edit, or does again the last one taken back.
    // Each request waits until no edit waits for the device's answer, so that
    // no two answers can be mixed up; a step that does not take drops the
    // requests made after it.
    void undo();
    void redo();

Q_SIGNALS:
    // canUndo, canRedo or isBusy may have changed.
    void changed();

private:
    enum class Direction { back, forward };
    struct Step {
        quint64 id;
        Edit edit;
    };

    void record(const Edit &edit);
    void dropOverridden(SettingKey setting);
    void noteConnection();
    void clear();
    void request(Direction direction);
    QCoro::Task<void> runRequests();
    // Whether the step was taken; true too when there was none to take.
    QCoro::Task<bool> takeStep(Direction direction);
    // Calls edit operations until the setting holds target; false as soon as
    // one does not take or the history was cleared meanwhile.
    QCoro::Task<bool> bringToward(SettingKey setting, SettingValue target, quint64 generation);
    // Whether the call changed the state.
    QCoro::Task<bool> perform(EditCall call);
    QCoro::Task<void> untilNoAnswerIsAwaited();

    AppState &m_appState;
    // Oldest first, in the order of their ids.
    QList<Step> m_undo;
    // The next to do again last.
    QList<Step> m_redo;
    QList<Direction> m_requests;
    quint64 m_nextId = 0;
    // Counts the clears, which end a step under way.
    quint64 m_generation = 0;
    // The step under way, which stays on its stack until it has taken.
    std::optional<Step> m_stepUnderWay;
    bool m_stepDropped = false;
    bool m_editedDuringStep = false;
    // Changes that the operations started here made.
    quint64 m_stepChanges = 0;
    bool m_running = false;
    bool m_connected = false;
};

} // namespace qv
