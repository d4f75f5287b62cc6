#include "qvctl/device_session.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "qvctl/output.h"

namespace qv::ctl {

DeviceSession::DeviceSession()
    : m_serialManager(std::make_unique<SerialManager>())
    , m_appState(std::make_unique<AppState>(*m_serialManager))
{
}

DeviceSession::~DeviceSession() = default;

QCoro::Task<std::optional<Failure>> DeviceSession::connect(std::optional<QString> portName)
{
    if (portName) {
        m_portName = *portName;
    } else {
        const QList<SerialPortInfo> found = m_serialManager->findQvUsbPorts();
        if (found.isEmpty())
            co_return Failure{ExitCode::noDevice,
                              QStringLiteral("no QV controller found (\"qvctl ports\" shows every port and why it is "
                                             "not taken)")};
        m_portName = found.constFirst().name;
    }

    const std::optional<QString> failure = co_await m_serialManager->connect(m_portName, m_appState.get());
    if (!failure)
        co_return std::nullopt;
    if (portName) {
        // A mistyped name reads better as that than as a controller gone.
        const QList<SerialPortInfo> ports = m_serialManager->listPorts();
        QStringList names;
        for (const SerialPortInfo &port : ports)
            names.append(port.name);
        if (!names.contains(m_portName))
            co_return Failure{ExitCode::noDevice,
                              QStringLiteral("no such port: %1 (%2)")
                                  .arg(m_portName, names.isEmpty() ? QStringLiteral("there are no serial ports")
                                                                   : QStringLiteral("the ports are ")
                                                                         + names.join(QStringLiteral(", ")))};
    }
    const std::optional<PortOpenError> &openError = m_serialManager->lastOpenError();
    if (openError && openError->kind == PortOpenError::Kind::busy)
        co_return Failure{ExitCode::portBusy, *failure};
    if (openError || failure->startsWith(QLatin1String("Could not open ")))
        co_return Failure{ExitCode::noDevice, *failure};
    // The port opened but no configuration document came back.
    co_return Failure{ExitCode::noDevice,
                      m_portName + QStringLiteral(": ") + *failure
                          + QStringLiteral(": no configuration came back within 5 s of \"CONFIG\"")};
}

QCoro::Task<std::optional<ExitCode>> DeviceSession::open(std::optional<QString> portName)
{
    const std::optional<Failure> failure = co_await connect(std::move(portName));
    if (!failure)
        co_return std::nullopt;
    printError(failure->message);
    co_return failure->code;
}

QCoro::Task<void> DeviceSession::disconnect()
{
    co_await m_serialManager->disconnectDevice();
}

bool DeviceSession::isDevicePresent() const
{
    return m_serialManager->isPortStillPresent();
}

} // namespace qv::ctl
