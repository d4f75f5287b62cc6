#include "host/demo_ports.h"

#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

namespace qv {

std::unique_ptr<SerialPortBackend> makeDemoPortBackend()
{
    auto backend = std::make_unique<sim::SimulatedPortBackend>(sim::SimulatedPortBackend::SystemPorts::Include);
    sim::SimulatedPort port;
    port.info = sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("demo-qv-usb"));
    port.device = std::make_shared<sim::SimulatedDevice>();
    // Shown in the toolbar: nothing else on screen says that no hardware is there.
    port.device->setDeviceName(QStringLiteral("Simulated QV"));
    // A keyboard mode with the octave stepper that refuses some edits, so
    // that a refused preset (9 to 12), value (beyond ±24) or step shows at
    // once; "NONE" in the Key 1 list accepts everything.
    port.device->setKeyboardMode(sim::SimulatedDevice::kRestrictedOctaveKeyboardMode);
    backend->plug(std::move(port));
    return backend;
}

} // namespace qv
