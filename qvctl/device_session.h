#pragma once

#include "core/failure.h"
#include "qvctl/exit_code.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace qv {
class AppState;
class SerialManager;
} // namespace qv

namespace qv::ctl {

// One link to the controller for one command, made the way the editor makes
// it: its SerialManager and an AppState that takes the configuration and the
// reports, on the named port or on the first that looks like a controller.
class DeviceSession {
    Q_DECLARE_TR_FUNCTIONS(DeviceSession)

public:
    DeviceSession();
    ~DeviceSession();
    DeviceSession(const DeviceSession &) = delete;
    DeviceSession &operator=(const DeviceSession &) = delete;

    SerialManager &serialManager() const { return *m_serialManager; }
    AppState &appState() const { return *m_appState; }

    // Opens the port and reads the configuration. A failure of kind
    // portNotFound when no port looks like a controller or the named port is
    // not listed; otherwise SerialManager::connect's, in qvctl's words.
    QCoro::Task<Result<void>> connect(std::optional<QString> portName);
    // The opening of a command: connects, and when that fails prints why and
    // gives the exit status of the failure's kind.
    QCoro::Task<std::optional<ExitCode>> open(std::optional<QString> portName);
    QCoro::Task<void> disconnect();
    // False once the controller has been unplugged.
    bool isDevicePresent() const;
    // Says that the controller went away, and gives that exit status.
    ExitCode wentAway() const;
    // The port of the link; empty before connect.
    const QString &portName() const { return m_portName; }

private:
    std::unique_ptr<SerialManager> m_serialManager;
    std::unique_ptr<AppState> m_appState;
    QString m_portName;
};

} // namespace qv::ctl
