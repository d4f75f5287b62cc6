#pragma once

#include <QObject>
#include <QTimer>

namespace qv {

class AppState;
class SerialManager;

// Every two seconds: connects a device that has been plugged in, disconnects
// when the connected port has gone, and stands still during a firmware update.
class ConnectionWatchdog : public QObject {
    Q_OBJECT

public:
    ConnectionWatchdog(SerialManager &serialManager, AppState &appState, QObject *parent = nullptr);

    // First tick two seconds from now, then every two seconds.
    void start();
    // One decision, made from SerialManager's flags alone.
    void tick();

private:
    SerialManager &m_serialManager;
    AppState &m_appState;
    QTimer m_timer;
};

} // namespace qv
