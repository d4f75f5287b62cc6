#pragma once

#include <QString>

#include <optional>

namespace qv {

// One serial port as listed by the system.
struct SerialPortInfo {
    QString name;        // system name, used to open the port
    QString description; // the name again when the driver has none
    std::optional<QString> productName;
    std::optional<int> vendorId;  // absent for non-USB ports
    std::optional<int> productId; // absent exactly when vendorId is
};

} // namespace qv
