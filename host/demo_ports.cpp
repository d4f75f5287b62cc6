#include "host/demo_ports.h"

#include "tools/device_simulator/simulated_device.h"
#include "tools/device_simulator/simulated_port_backend.h"

namespace qv {

std::unique_ptr<SerialPortBackend> makeDemoPortBackend()
{
    auto backend = std::make_unique<sim::SimulatedPortBackend>(sim::SimulatedPortBackend::SystemPorts::Include);
    sim::SimulatedPort port;
    port.info = sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("demo-qv-usb"));
    port.device = std::make_shared<sim::SimulatedDevice>();
    backend->plug(std::move(port));
    return backend;
}

} // namespace qv
