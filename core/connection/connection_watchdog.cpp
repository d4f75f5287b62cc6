/*
 * Keeps the serial link in step with the ports that are present. Two timers, one periodic and one
 * for bursts of device events, both end in tick(), which starts whatever decide() chooses and does
 * not wait for it. waitUntilConnected() runs the same decide() in its own loop, but awaits each
 * attempt. No state is kept between decisions: each one asks SerialManager afresh.
 */
#include "core/connection/connection_watchdog.h"

#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QPointer>

#include <exception>

namespace qv {

namespace {

constexpr int tickIntervalMs = 2000;
// A plug-in or unplug brings several events within a few milliseconds.
constexpr int eventBurstMs = 20;

void logTickFailure(const QString &what)
{
    qCInfo(logTick).noquote() << QStringLiteral("failed: ") + what;
}

} // namespace

ConnectionWatchdog::ConnectionWatchdog(SerialManager &serialManager, AppState &appState, QObject *parent)
    : QObject(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(tickIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, &ConnectionWatchdog::tick);
    m_eventStep.setTimerType(Qt::PreciseTimer);
    m_eventStep.setSingleShot(true);
    m_eventStep.setInterval(eventBurstMs);
    QObject::connect(&m_eventStep, &QTimer::timeout, this, &ConnectionWatchdog::tick);
}

void ConnectionWatchdog::start()
{
    m_timer.start();
}

void ConnectionWatchdog::noteDeviceEvent()
{
    // A running timer is not restarted, so a steady stream of events cannot keep pushing the
    // decision back.
    if (!m_eventStep.isActive())
        m_eventStep.start();
}

void ConnectionWatchdog::tick()
{
    decide();
}

QCoro::Task<bool> ConnectionWatchdog::waitUntilConnected(std::chrono::milliseconds timeout,
                                                         std::chrono::milliseconds interval)
{
    // This object may be destroyed while the coroutine is suspended, so `self` is tested after
    // each await before any member is touched.
    QPointer self(this);
    const QDeadlineTimer deadline(timeout);
    while (true) {
        if (std::optional<QCoro::Task<>> started = decide())
            co_await *started;
        if (!self)
            co_return false;
        if (m_serialManager.isConnected())
            co_return true;
        // Tested only after a decision, so even a zero timeout gets one. With 5 s, an interval of
        // 2 s and no port, decisions fall at about 0, 2, 4 and 6 s, and the last returns false.
        if (deadline.hasExpired())
            co_return false;
        co_await QCoro::sleepFor(interval);
        if (!self)
            co_return false;
    }
}

std::optional<QCoro::Task<>> ConnectionWatchdog::decide()
{
    // A failure ends this decision only; the next one decides afresh.
    try {
        if (m_serialManager.updateInProgress())
            return std::nullopt;

        if (m_serialManager.isConnected()) {
            const bool present = m_serialManager.isPortStillPresent();
            qCInfo(logTick).nospace() << "connected, isPortStillPresent=" << (present ? "true" : "false");
            if (!present) {
                // Started, not awaited: the task runs on by itself.
                m_serialManager.disconnectDevice();
                m_appState.setConnected(false);
                qCInfo(logTick) << "disconnected due to port gone";
            }
            return std::nullopt;
        }

        // tick() does not wait for its attempt, so a later tick can find it still running; this
        // keeps a second one from starting.
        if (m_serialManager.isConnecting())
            return std::nullopt;

        const QList<SerialPortInfo> ports = m_serialManager.findQvUsbPorts();
        if (!ports.isEmpty())
            return attempt(ports.first().name);
    } catch (const std::exception &error) {
        logTickFailure(QString::fromUtf8(error.what()));
    } catch (...) {
        logTickFailure(QStringLiteral("unknown error"));
    }
    return std::nullopt;
}

// `portName` is taken by value because the list it comes from is gone once decide() returns, while
// this coroutine may still be suspended.
QCoro::Task<> ConnectionWatchdog::attempt(QString portName)
{
    QPointer self(this);
    const Result<void> connected = co_await m_serialManager.connect(portName, &m_appState);
    if (self && !connected)
        Q_EMIT attemptFailed(portName, connected.failure());
}

} // namespace qv
