#pragma once

namespace qv::sim {
class SimulatedDevice;
}

namespace qv::testbed {

class SimulatedPort;

// Puts the simulated controller behind a plugged port: what the program
// writes reaches the device, what the device sends reaches the program.
// The wiring ends when either object is destroyed.
void attachDevice(SimulatedPort *port, sim::SimulatedDevice *device);

} // namespace qv::testbed
