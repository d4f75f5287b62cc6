#pragma once

#include "core/undo/edit.h"
#include "core/undo/setting_restore.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

namespace qv {

class AppState;

// The user's own actions while a controller is connected, each one step
// however many edits it made (a single edit by hand, a Scala import, a
// restore), with the values they replaced, to be taken back (undo) and done
// again (redo) through the usual edit operations. Only what the user changes
// counts: not the configuration read at connecting, not what the device
// reports, not the steps taken here. A step that the device refuses or
// leaves unanswered partway stays where it was, with what was taken staying
// taken. A report that changes a setting drops that setting from every step,
// and a step left with nothing. Edits count only while both the link and the
// state are up; a link that comes or goes clears everything.
class EditHistory : public QObject {
    Q_OBJECT

public:
    explicit EditHistory(AppState &appState, QObject *parent = nullptr);

    bool canUndo() const { return m_connected && !m_undo.isEmpty(); }
    bool canRedo() const { return m_connected && !m_redo.isEmpty(); }
    // What Undo and Redo would take: the newest step, the last one taken back.
    std::optional<ActionName> nextUndo() const;
    std::optional<ActionName> nextRedo() const;
    // Whether a step is being taken, or waits for its turn.
    bool isBusy() const { return m_running; }

    // Takes back the newest step, or does again the last one taken back.
    // Each request waits until no edit waits for the device's answer and no
    // action is under way, so that no two answers can be mixed up and no
    // step is taken half made; a step that does not take drops the requests
    // made after it.
    void undo();
    void redo();

Q_SIGNALS:
    // canUndo, canRedo, what they would take or isBusy may have changed.
    void changed();

private:
    enum class Direction { back, forward };
    // One action of the user's with its edits, oldest first.
    struct Step {
        quint64 id;
        quint64 action;
        ActionName name;
        QList<Edit> edits;
    };

    void record(const Edit &edit);
    void dropOverridden(SettingKey setting);
    void noteConnection();
    void clear();
    void request(Direction direction);
    QCoro::Task<void> runRequests();
    // Whether the step was taken; true too when there was none to take.
    QCoro::Task<bool> takeStep(Direction direction);
    // Whether the step with this id still holds the edit: a report may have
    // dropped it meanwhile.
    bool holds(quint64 stepId, const Edit &edit) const;
    // Calls edit operations until the setting holds target; false as soon as
    // one does not take or the history was cleared meanwhile.
    QCoro::Task<bool> bringToward(SettingKey setting, SettingValue target, quint64 generation);
    QCoro::Task<Result<void>> perform(EditCall call);
    QCoro::Task<void> untilSettled();

    AppState &m_appState;
    // Oldest first, in the order of their ids.
    QList<Step> m_undo;
    // The next to do again last.
    QList<Step> m_redo;
    QList<Direction> m_requests;
    quint64 m_nextId = 0;
    // Counts the clears, which end a step under way.
    quint64 m_generation = 0;
    // Whether a step is under way, and whether the user edited meanwhile.
    bool m_stepUnderWay = false;
    bool m_editedDuringStep = false;
    bool m_running = false;
    bool m_connected = false;
};

} // namespace qv
