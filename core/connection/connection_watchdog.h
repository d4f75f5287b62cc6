#pragma once

#include "core/failure.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

namespace qv {

class AppState;
class SerialManager;

// Connects a device that has been plugged in, disconnects when the connected
// port has gone, and stands still during a firmware update. Decides every two
// seconds, soon after a tty device comes or goes, and when asked.
class ConnectionWatchdog : public QObject {
    Q_OBJECT

public:
    ConnectionWatchdog(SerialManager &serialManager, AppState &appState, QObject *parent = nullptr);

    // First tick two seconds from now, then every two seconds.
    void start();
    // A tty device was added or removed: one decision soon, however many
    // events came together.
    void noteDeviceEvent();
    // One decision, made from SerialManager's flags alone; a connect attempt
    // it starts runs on by itself.
    void tick();
    // The same decisions for one who waits for a device instead of keeping
    // watch: each attempt is waited for, and the next decision comes
    // `interval` later. True once a link exists, false when `timeout` has
    // passed without one.
    QCoro::Task<bool> waitUntilConnected(std::chrono::milliseconds timeout, std::chrono::milliseconds interval);

Q_SIGNALS:
    // A connect attempt that a decision started ended without a link.
    void attemptFailed(const QString &portName, const qv::Failure &failure);

private:
    // The connect attempt the decision started, if it started one.
    std::optional<QCoro::Task<>> decide();
    QCoro::Task<> attempt(QString portName);

    SerialManager &m_serialManager;
    AppState &m_appState;
    QTimer m_timer;
    QTimer m_eventStep;
};

} // namespace qv
