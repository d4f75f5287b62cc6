#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// The port operations that the switch into the boot loader relies on:
// libserialport in the program, a scripted sequence of listings in tests.
class BootPorts {
public:
    virtual ~BootPorts() = default;

    // Names of the ports present now, in the system's order.
    virtual QStringList portNames() = 0;
    virtual std::optional<int> vendorId(const QString &portName) = 0;
    virtual std::optional<int> productId(const QString &portName) = 0;
    // The 1200-baud touch; completes when it is over, errors ignored.
    virtual QCoro::Task<> touch1200(QString portName) = 0;
};

} // namespace qv
