#include "core/undo/edit_history.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QCoroSignal>
#include <QPointer>

#include <algorithm>

namespace qv {

namespace {

// Enough for the longest way back of one setting: a preset activation, then
// the value and the state of each of the twelve buttons; or transpose from
// one end to the other. A setting that needs more does not take.
constexpr int maxCallsPerSetting = 32;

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

std::optional<ActionName> EditHistory::nextUndo() const
{
    return canUndo() ? std::optional(m_undo.constLast().name) : std::nullopt;
}

std::optional<ActionName> EditHistory::nextRedo() const
{
    return canRedo() ? std::optional(m_redo.constLast().name) : std::nullopt;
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
    if (edit.origin.source == EditOrigin::Source::history || !m_connected)
        return;
    // An edit that could not be taken back or done again is where the
    // history has to start afresh.
    if (!canRestore(edit.setting, edit.before) || !canRestore(edit.setting, edit.after)) {
        clear();
        return;
    }
    // The edits of one action join its step, even when edits by hand came
    // between them.
    const auto step = std::find_if(m_undo.begin(), m_undo.end(),
                                   [&edit](const Step &s) { return s.action == edit.origin.action; });
    if (step != m_undo.end())
        step->edits.append(edit);
    else
        m_undo.append(Step{m_nextId++, edit.origin.action, edit.origin.name, {edit}});
    m_redo.clear();
    if (m_stepUnderWay)
        m_editedDuringStep = true;
    Q_EMIT changed();
}

void EditHistory::dropOverridden(SettingKey setting)
{
    bool dropped = false;
    for (QList<Step> *stack : {&m_undo, &m_redo}) {
        for (Step &step : *stack)
            dropped = step.edits.removeIf([&setting](const Edit &e) { return overlaps(e.setting, setting); }) > 0
                      || dropped;
        stack->removeIf([](const Step &step) { return step.edits.isEmpty(); });
    }
    if (dropped)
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

bool EditHistory::holds(quint64 stepId, const Edit &edit) const
{
    for (const QList<Step> *stack : {&m_undo, &m_redo}) {
        for (const Step &step : *stack) {
            if (step.id == stepId)
                return step.edits.contains(edit);
        }
    }
    return false;
}

QCoro::Task<bool> EditHistory::takeStep(Direction direction)
{
    QPointer<EditHistory> self(this);
    // An edit still waiting for its answer, or an action still sending, is
    // the one to take back once it has ended.
    co_await untilSettled();
    if (!self)
        co_return false;
    const bool back = direction == Direction::back;
    if ((back ? m_undo : m_redo).isEmpty())
        co_return true;
    const Step step = (back ? m_undo : m_redo).constLast();
    const quint64 generation = m_generation;
    m_stepUnderWay = true;
    m_editedDuringStep = false;

    // Back newest first, forward oldest first, so that each edit meets the
    // state it left or found.
    QList<Edit> edits = step.edits;
    if (back)
        std::reverse(edits.begin(), edits.end());
    bool taken = true;
    for (const Edit &edit : std::as_const(edits)) {
        if (!holds(step.id, edit))
            continue;
        taken = co_await bringToward(edit.setting, back ? edit.before : edit.after, generation);
        if (!self)
            co_return false;
        if (!taken)
            break;
    }
    m_stepUnderWay = false;
    if (!taken)
        co_return false;

    // The step as it stands now: reports may have dropped some of its edits.
    const auto isStep = [&step](const Step &other) { return other.id == step.id; };
    QList<Step> &from = back ? m_undo : m_redo;
    const auto found = std::find_if(from.begin(), from.end(), isStep);
    if (found == from.end())
        co_return true;
    const Step taking = *found;
    from.erase(found);
    if (back) {
        // An edit made meanwhile leaves nothing to do again.
        if (!m_editedDuringStep)
            m_redo.append(taking);
    } else {
        // Edits made meanwhile were sent after it, and stay above it.
        const auto later =
            std::find_if(m_undo.begin(), m_undo.end(), [&taking](const Step &other) { return other.id > taking.id; });
        m_undo.insert(later, taking);
    }
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> EditHistory::bringToward(SettingKey setting, SettingValue target, quint64 generation)
{
    QPointer<EditHistory> self(this);
    for (int calls = 0; calls < maxCallsPerSetting; ++calls) {
        co_await untilSettled();
        if (!self || generation != m_generation)
            co_return false;
        std::optional<EditCall> call = nextCallToward(m_appState, setting, target);
        if (!call)
            co_return true;
        const Result<void> outcome = co_await perform(std::move(*call));
        if (!self || !outcome)
            co_return false;
    }
    co_return false;
}

QCoro::Task<Result<void>> EditHistory::perform(EditCall call)
{
    // The operation notes its origin before its first wait; edits the user
    // starts while it waits are the user's again.
    const EditOrigin user = m_appState.editOrigin();
    m_appState.setEditOrigin(EditOrigin{EditOrigin::Source::history});
    QCoro::Task<Result<void>> operation = call(m_appState);
    m_appState.setEditOrigin(user);
    co_return co_await operation;
}

QCoro::Task<void> EditHistory::untilSettled()
{
    QPointer<EditHistory> self(this);
    while (self && (m_appState.isAwaitingConfirmation() || m_appState.isActionUnderWay()))
        co_await qCoro(&m_appState, &AppState::settled);
}

} // namespace qv
