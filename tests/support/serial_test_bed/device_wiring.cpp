/*
 * Joins a simulated port to a simulated device with four signal connections: three carry the
 * program's bytes, opening and closing to the device, and one carries the device's bytes back to
 * the port.
 */
#include "tests/support/serial_test_bed/device_wiring.h"

#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/simulated_port.h"

namespace qv::testbed {

void attachDevice(SimulatedPort *port, sim::SimulatedDevice *device)
{
    QObject::connect(port, &SimulatedPort::hostBytes, device, &sim::SimulatedDevice::receive);
    QObject::connect(port, &SimulatedPort::hostOpened, device, &sim::SimulatedDevice::hostOpened);
    QObject::connect(port, &SimulatedPort::hostClosed, device, &sim::SimulatedDevice::hostClosed);
    QObject::connect(device, &sim::SimulatedDevice::transmit, port, &SimulatedPort::sendToHost);
}

} // namespace qv::testbed
