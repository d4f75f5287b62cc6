/*
 * Opens the link that one command works over and puts its failures into words for the terminal. A
 * command goes through open, which calls connect and turns a failure into a printed line and an
 * exit status. connect settles on a port, keeps its name in m_portName for later messages, and
 * hands the AppState to the SerialManager.
 */
#include "qvctl/device_session.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "qvctl/output.h"

namespace qv::ctl {

// m_appState is built from *m_serialManager, so the manager must come first. The order of the
// members in the class decides that, not this list, and also has the AppState destroyed before the
// manager it refers to.
DeviceSession::DeviceSession()
    : m_serialManager(std::make_unique<SerialManager>())
    , m_appState(std::make_unique<AppState>(*m_serialManager))
{
}

// Defaulted here because the header only forward-declares both classes, and unique_ptr needs the
// complete type to delete its object.
DeviceSession::~DeviceSession() = default;

QCoro::Task<Result<void>> DeviceSession::connect(std::optional<QString> portName)
{
    if (portName) {
        m_portName = *portName;
    } else {
        // With several controllers plugged in the first one found is taken; if it then fails to
        // connect, the next is not tried.
        const QList<SerialPortInfo> found = m_serialManager->findQvUsbPorts();
        if (found.isEmpty())
            co_return Failure{
                Failure::Kind::portNotFound,
                ShownText("qv::DeviceSession",
                          QT_TRANSLATE_NOOP("qv::DeviceSession",
                                            "no QV controller found (\"qvctl ports\" shows every port and why it is "
                                            "not taken)")),
                QStringLiteral("no port looks like a QV controller")};
        m_portName = found.constFirst().name;
    }

    Result<void> connected = co_await m_serialManager->connect(m_portName, m_appState.get());
    if (connected)
        co_return connected;
    const Failure &failure = connected.failure();
    // The list is looked at only after connecting has failed, so a port that opens although it is
    // not listed still works. The comparison is case-sensitive.
    if (portName) {
        // A mistyped name reads better as that than as a controller gone.
        const QList<SerialPortInfo> ports = m_serialManager->listPorts();
        QStringList names;
        for (const SerialPortInfo &port : ports)
            names.append(port.name);
        if (!names.contains(m_portName))
            co_return Failure{
                Failure::Kind::portNotFound,
                //: %1 is the port asked for; %2 says which ports there are
                ShownText("qv::DeviceSession", QT_TRANSLATE_NOOP("qv::DeviceSession", "no such port: %1 (%2)"))
                    .arg(m_portName)
                    .arg(names.isEmpty() ? ShownText(
                             "qv::DeviceSession", QT_TRANSLATE_NOOP("qv::DeviceSession", "there are no serial ports"))
                                         : ShownText("qv::DeviceSession",
                                                     QT_TRANSLATE_NOOP("qv::DeviceSession", "the ports are %1"))
                                               .arg(names.join(QStringLiteral(", ")))),
                failure.cause};
    }
    // The kind stays noAnswer, so the exit status is the same; only the text gains the port and
    // the time waited.
    if (failure.kind == Failure::Kind::noAnswer)
        co_return Failure{failure.kind,
                          //: %1 is the name of a serial port, %2 why it is not taken
                          ShownText("qv::DeviceSession",
                                    QT_TRANSLATE_NOOP("qv::DeviceSession",
                                                      "%1: %2: no configuration came back within 5 s of \"CONFIG\""))
                              .arg(m_portName)
                              .arg(failure.text),
                          failure.cause};
    co_return connected;
}

// An empty result means connected and the command may go on; a value is the status to end with,
// its error already printed.
QCoro::Task<std::optional<ExitCode>> DeviceSession::open(std::optional<QString> portName)
{
    const Result<void> connected = co_await connect(std::move(portName));
    if (connected)
        co_return std::nullopt;
    printError(connected.failure().text.translated());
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

// Checks nothing itself and leaves the link as it is: isDevicePresent tells whether the port is
// still there.
ExitCode DeviceSession::wentAway() const
{
    //: %1 is the controller's port
    printError(tr("the controller on %1 went away").arg(m_portName));
    return ExitCode::deviceGone;
}

} // namespace qv::ctl
