#include "core/undo/edit_history.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QCoroSignal>
#include <QPointer>

#include <algorithm>

namespace qv {

namespace {

// Enough for the longest way back: a preset activation, then the value and
// the state of each of the twelve buttons; or transpose from one end to the
// other. A step that needs more does not take.
constexpr int maxCallsPerStep = 32;

// The toolbar's "Disconnect" closes the link but leaves the state connected
// until the next configuration; either way edits reach no controller.
bool isLinked(const AppState &state)
{
    return state.isConnected() && state.serialManager().isConnected();
}

} // namespace

EditHistory::EditHistory(AppState &appState, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_connected(isLinked(appState))
{
    connect(&m_appState, &AppState::edited, this, &EditHistory::record);
    connect(&m_appState, &AppState::changedByDevice, this, &EditHistory::dropOverridden);
    connect(&m_appState, &AppState::changed, this, &EditHistory::noteConnection);
    connect(&m_appState.serialManager(), &SerialManager::changed, this, &EditHistory::noteConnection);
}

void EditHistory::undo()
{
    request(Direction::back);
}

void EditHistory::redo()
{
    request(Direction::forward);
}

void EditHistory::record(const Edit &edit)
{
    if (edit.origin == EditOrigin::history) {
        ++m_stepChanges;
        return;
    }
    if (!m_connected)
        return;
    // An edit that could not be taken back or done again is where the
    // history has to start afresh.
    if (!canRestore(edit.setting, edit.before) || !canRestore(edit.setting, edit.after)) {
        clear();
        return;
    }
    m_undo.append(Step{m_nextId++, edit});
    m_redo.clear();
    if (m_stepUnderWay)
        m_editedDuringStep = true;
    Q_EMIT changed();
}

void EditHistory::dropOverridden(SettingKey setting)
{
    const auto overridden = [&setting](const Step &step) { return overlaps(step.edit.setting, setting); };
    if (m_stepUnderWay && overridden(*m_stepUnderWay))
        m_stepDropped = true;
    if (m_undo.removeIf(overridden) + m_redo.removeIf(overridden) > 0)
        Q_EMIT changed();
}

void EditHistory::noteConnection()
{
    if (isLinked(m_appState) == m_connected)
        return;
    m_connected = !m_connected;
    clear();
}

void EditHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_requests.clear();
    ++m_generation;
    if (m_stepUnderWay)
        m_stepDropped = true;
    Q_EMIT changed();
}

void EditHistory::request(Direction direction)
{
    if (!m_connected)
        return;
    m_requests.append(direction);
    if (!m_running)
        runRequests();
}

QCoro::Task<void> EditHistory::runRequests()
{
    QPointer<EditHistory> self(this);
    m_running = true;
    Q_EMIT changed();
    while (!m_requests.isEmpty()) {
        const Direction direction = m_requests.takeFirst();
        const bool taken = co_await takeStep(direction);
        if (!self)
            co_return;
        if (!taken)
            m_requests.clear();
    }
    m_running = false;
    Q_EMIT changed();
}

QCoro::Task<bool> EditHistory::takeStep(Direction direction)
{
    QPointer<EditHistory> self(this);
    // An edit still waiting for its answer is the one to take back once
    // it has been confirmed.
    co_await untilNoAnswerIsAwaited();
    if (!self)
        co_return false;
    const bool back = direction == Direction::back;
    if ((back ? m_undo : m_redo).isEmpty())
        co_return true;
    const Step step = (back ? m_undo : m_redo).constLast();
    m_stepUnderWay = step;
    m_stepDropped = false;
    m_editedDuringStep = false;

    const bool taken = co_await bringToward(step.edit.setting, back ? step.edit.before : step.edit.after, m_generation);
    if (!self)
        co_return false;
    m_stepUnderWay.reset();
    if (!taken || m_stepDropped)
        co_return taken;

    const auto isStep = [&step](const Step &other) { return other.id == step.id; };
    m_undo.removeIf(isStep);
    m_redo.removeIf(isStep);
    if (back) {
        // An edit made meanwhile leaves nothing to do again.
        if (!m_editedDuringStep)
            m_redo.append(step);
    } else {
        // Edits made meanwhile were sent after it, and stay above it.
        const auto later =
            std::find_if(m_undo.begin(), m_undo.end(), [&step](const Step &other) { return other.id > step.id; });
        m_undo.insert(later, step);
    }
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> EditHistory::bringToward(SettingKey setting, SettingValue target, quint64 generation)
{
    QPointer<EditHistory> self(this);
    for (int calls = 0; calls < maxCallsPerStep; ++calls) {
        co_await untilNoAnswerIsAwaited();
        if (!self || generation != m_generation)
            co_return false;
        std::optional<EditCall> call = nextCallToward(m_appState, setting, target);
        if (!call)
            co_return true;
        const bool changedState = co_await perform(std::move(*call));
        if (!self || !changedState)
            co_return false;
    }
    co_return false;
}

QCoro::Task<bool> EditHistory::perform(EditCall call)
{
    QPointer<EditHistory> self(this);
    const quint64 changesBefore = m_stepChanges;
    // The operation notes its origin before its first wait; edits the user
    // starts while it waits are the user's again.
    m_appState.setEditOrigin(EditOrigin::history);
    QCoro::Task<void> operation = call(m_appState);
    m_appState.setEditOrigin(EditOrigin::user);
    co_await operation;
    co_return self &&m_stepChanges != changesBefore;
}

QCoro::Task<void> EditHistory::untilNoAnswerIsAwaited()
{
    QPointer<EditHistory> self(this);
    while (self && m_appState.isAwaitingConfirmation())
        co_await qCoro(&m_appState, &AppState::confirmationsSettled);
}

} // namespace qv
