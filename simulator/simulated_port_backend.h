#pragma once

#include "core/serial/serial_port_backend.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace qv::sim {

class SimulatedConnection;
class SimulatedDevice;

// One port of the simulated system.
struct SimulatedPort {
    SerialPortInfo info;
    // Null for a port with nothing that answers behind it.
    std::shared_ptr<SimulatedDevice> device;
    // False for a port that is listed but cannot be opened (busy, no permission).
    bool openable = true;
    // What such a port's refusal says, if anything.
    std::optional<PortOpenError> refusal = std::nullopt;
};

// Simulated serial ports for tests and the demo, plugged and unplugged at run
// time; optionally the system's real ports are listed and opened after them.
class SimulatedPortBackend : public SerialPortBackend {
public:
    enum class SystemPorts { Exclude, Include };

    explicit SimulatedPortBackend(SystemPorts systemPorts = SystemPorts::Exclude);
    ~SimulatedPortBackend() override;

    // A port that looks like a QV controller: "QV-USB" product, 0x303A / 0x8161.
    static SerialPortInfo qvUsbPortInfo(const QString &name);

    // Adds the port at the end of the list, or replaces the one with its name.
    void plug(SimulatedPort port);
    // Removes the port; its open connections behave as after a pull of the cable.
    void unplug(const QString &name);
    void setOpenable(const QString &name, bool openable);

    QList<SerialPortInfo> listPorts() override;
    QCoro::Task<PortOpenResult> open(QString portName) override;

private:
    struct OpenConnection {
        QString portName;
        QPointer<SimulatedConnection> connection;
    };

    const SimulatedPort *find(const QString &name) const;

    std::unique_ptr<SerialPortBackend> m_systemBackend;
    std::vector<SimulatedPort> m_ports;
    std::vector<OpenConnection> m_connections;
};

} // namespace qv::sim
