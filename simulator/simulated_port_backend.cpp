/*
 * Keeps a list of simulated ports and hands out connections to the devices behind them. Listing
 * and opening look a name up among the simulated ports first and turn to the system's backend just
 * for names not found there, so a simulated port hides a real one of the same name. An opened
 * connection belongs to the caller; the backend merely watches it through a guarded pointer, so
 * that unplugging the port can still reach it.
 */
#include "simulator/simulated_port_backend.h"

#include "core/serial/libserialport_backend.h"
#include "core/serial/usb_ids.h"
#include "simulator/simulated_connection.h"

#include <algorithm>

namespace qv::sim {

SimulatedPortBackend::SimulatedPortBackend(SystemPorts systemPorts)
{
    if (systemPorts == SystemPorts::Include)
        m_systemBackend = std::make_unique<LibSerialPortBackend>();
}

SimulatedPortBackend::~SimulatedPortBackend() = default;

SerialPortInfo SimulatedPortBackend::qvUsbPortInfo(const QString &name)
{
    SerialPortInfo info;
    info.name = name;
    info.description = QStringLiteral("QV-USB Controller");
    info.productName = QStringLiteral("QV-USB Controller");
    info.vendorId = kEspressifVendorId;
    info.productId = kQvProductId;
    return info;
}

void SimulatedPortBackend::plug(SimulatedPort port)
{
    const auto same = std::find_if(m_ports.begin(), m_ports.end(),
                                   [&port](const SimulatedPort &p) { return p.info.name == port.info.name; });
    if (same != m_ports.end())
        *same = std::move(port);
    else
        m_ports.push_back(std::move(port));
}

void SimulatedPortBackend::unplug(const QString &name)
{
    std::erase_if(m_ports, [&name](const SimulatedPort &p) { return p.info.name == name; });
    for (const OpenConnection &open : m_connections) {
        if (open.portName == name && open.connection)
            open.connection->unplug();
    }
    // Entries go once their connection has been destroyed; one just unplugged stays listed until
    // its owner deletes it.
    std::erase_if(m_connections, [](const OpenConnection &open) { return !open.connection; });
}

void SimulatedPortBackend::setOpenable(const QString &name, bool openable)
{
    for (SimulatedPort &port : m_ports) {
        if (port.info.name == name)
            port.openable = openable;
    }
}

QList<SerialPortInfo> SimulatedPortBackend::listPorts()
{
    QList<SerialPortInfo> infos;
    for (const SimulatedPort &port : m_ports)
        infos.append(port.info);
    if (m_systemBackend) {
        for (const SerialPortInfo &info : m_systemBackend->listPorts()) {
            if (!find(info.name))
                infos.append(info);
        }
    }
    return infos;
}

// The name is taken by value because the coroutine may suspend below, and a reference could
// outlive the caller's string.
QCoro::Task<PortOpenResult> SimulatedPortBackend::open(QString portName)
{
    const SimulatedPort *port = find(portName);
    if (!port && m_systemBackend) {
        PortOpenResult system = co_await m_systemBackend->open(portName);
        co_return system;
    }
    if (!port)
        co_return PortOpenResult{};
    if (!port->openable)
        co_return PortOpenResult{nullptr, port->refusal};
    // The raw pointer is for the watch list: ownership moves into the result, and the guarded
    // pointer turns null when the caller deletes the connection.
    auto *simulated = new SimulatedConnection(port->device);
    std::unique_ptr<SerialConnection> connection(simulated);
    std::erase_if(m_connections, [](const OpenConnection &open) { return !open.connection; });
    m_connections.push_back(OpenConnection{portName, simulated});
    co_return PortOpenResult{std::move(connection), std::nullopt};
}

const SimulatedPort *SimulatedPortBackend::find(const QString &name) const
{
    const auto it =
        std::find_if(m_ports.begin(), m_ports.end(), [&name](const SimulatedPort &p) { return p.info.name == name; });
    // Points into the vector, so it holds only until a port is plugged or unplugged.
    return it == m_ports.end() ? nullptr : &*it;
}

} // namespace qv::sim
