#pragma once

#include <QObject>
#include <QTimer>

namespace qv {

class AppState;
class SerialManager;

// Connects a device that has been plugged in, disconnects when the connected
// port has gone, and stands still during a firmware update. Decides once at
// start, soon after a tty device comes or goes, and every two seconds.
class ConnectionWatchdog : public QObject {
    Q_OBJECT

public:
    ConnectionWatchdog(SerialManager &serialManager, AppState &appState, QObject *parent = nullptr);

    // One decision at once, then a tick every two seconds.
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
