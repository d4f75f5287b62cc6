/*
 * Builds sample descriptors for four kinds of serial port. Each starts from the struct's defaults
 * and overwrites only what differs, so a field not set here keeps its default.
 */
#include "tests/support/serial_test_bed/port_descriptor.h"

namespace qv::testbed {

PortDescriptor PortDescriptor::qvController(const QString &node)
{
    PortDescriptor port;
    port.node = node;
    port.vendorId = 0x303A;
    port.productId = 0x8161;
    port.product = QStringLiteral("QV-USB Controller");
    return port;
}

PortDescriptor PortDescriptor::bootLoader(const QString &node)
{
    PortDescriptor port;
    port.node = node;
    port.vendorId = 0x303A;
    port.productId = 0x1001;
    port.product = QStringLiteral("USB JTAG/serial debug unit");
    port.manufacturer = QStringLiteral("Espressif");
    return port;
}

PortDescriptor PortDescriptor::otherVendor(const QString &node)
{
    PortDescriptor port;
    port.node = node;
    port.vendorId = 0x1A86;
    port.productId = 0x7523;
    port.product = QStringLiteral("USB Serial");
    port.manufacturer = QStringLiteral("Other Maker");
    port.serial = QStringLiteral("X1");
    return port;
}

// With vendorId left empty, isUsb() is false, and the test bed lists the port under a platform
// device; the default manufacturer and serial are not used there.
PortDescriptor PortDescriptor::builtIn(const QString &node)
{
    PortDescriptor port;
    port.node = node;
    return port;
}

} // namespace qv::testbed
