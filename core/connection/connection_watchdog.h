#pragma once

#include <QObject>
#include <QTimer>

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
    // One decision, made from SerialManager's flags alone.
    void tick();

private:
    SerialManager &m_serialManager;
    AppState &m_appState;
    QTimer m_timer;
    QTimer m_eventStep;
};

} // namespace qv
