#pragma once

#include <QString>

#include <optional>

namespace qv::testbed {

// How a simulated serial port shows itself to the system when it is plugged in.
struct PortDescriptor {
    QString node = QStringLiteral("ttyACM0"); // name under /dev
    std::optional<int> vendorId;              // absent: not a USB port
    std::optional<int> productId;
    std::optional<QString> product;
    QString manufacturer = QStringLiteral("Test Maker");
    QString serial = QStringLiteral("QV0001");

    QString systemName() const { return QStringLiteral("/dev/") + node; }
    bool isUsb() const { return vendorId.has_value(); }

    // A QV controller in normal operation.
    static PortDescriptor qvController(const QString &node = QStringLiteral("ttyACM0"));
    // The chip's own USB port, as the boot loader shows up.
    static PortDescriptor bootLoader(const QString &node = QStringLiteral("ttyACM1"));
    // A USB serial adapter of another maker.
    static PortDescriptor otherVendor(const QString &node = QStringLiteral("ttyUSB0"));
    // A built-in UART with no USB ids.
    static PortDescriptor builtIn(const QString &node = QStringLiteral("ttyAMA0"));
};

} // namespace qv::testbed
