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

QCoro::Task<Result<void>> DeviceSession::connect(std::optional<QString> portName)
{
    if (portName) {
        m_portName = *portName;
    } else {
        const QList<SerialPortInfo> found = m_serialManager->findQvUsbPorts();
        if (found.isEmpty())
            co_return Failure{Failure::Kind::portNotFound,
                              tr("no QV controller found (\"qvctl ports\" shows every port and why it is not "
                                 "taken)"),
                              QStringLiteral("no port looks like a QV controller")};
        m_portName = found.constFirst().name;
    }

    Result<void> connected = co_await m_serialManager->connect(m_portName, m_appState.get());
    if (connected)
        co_return connected;
    const Failure &failure = connected.failure();
    if (portName) {
        // A mistyped name reads better as that than as a controller gone.
        const QList<SerialPortInfo> ports = m_serialManager->listPorts();
        QStringList names;
        for (const SerialPortInfo &port : ports)
            names.append(port.name);
        if (!names.contains(m_portName)) {
            //: %1 is the port named on the command line
            QString text = tr("no such port: %1 (there are no serial ports)").arg(m_portName);
            if (!names.isEmpty())
                //: %1 is the port named on the command line, %2 the ports there are, as "/dev/ttyACM0, /dev/ttyUSB0"
                text = tr("no such port: %1 (the ports are %2)").arg(m_portName, names.join(QStringLiteral(", ")));
            co_return Failure{Failure::Kind::portNotFound, text, failure.cause};
        }
    }
    if (failure.kind == Failure::Kind::noAnswer)
        //: %1 is the port, %2 why the controller is taken to be silent
        co_return Failure{
            failure.kind,
            tr("%1: %2: no configuration came back within 5 s of \"CONFIG\"").arg(m_portName, failure.text),
            failure.cause};
    co_return connected;
}

QCoro::Task<std::optional<ExitCode>> DeviceSession::open(std::optional<QString> portName)
{
    const Result<void> connected = co_await connect(std::move(portName));
    if (connected)
        co_return std::nullopt;
    printError(connected.failure().text);
    co_return exitCodeFor(connected.failure().kind);
}

QCoro::Task<void> DeviceSession::disconnect()
{
    co_await m_serialManager->disconnectDevice();
}

bool DeviceSession::isDevicePresent() const
{
    return m_serialManager->isPortStillPresent();
}

ExitCode DeviceSession::wentAway() const
{
    //: %1 is the controller's port
    printError(tr("the controller on %1 went away").arg(m_portName));
    return ExitCode::deviceGone;
}

} // namespace qv::ctl
