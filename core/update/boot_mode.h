#pragma once

#include "core/update/boot_ports.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// Restarts the device into its ESP32-S3 boot loader with the 1200-baud touch
// and finds the boot loader's serial port, working on the ports directly
// through libserialport. No state: all free-standing functions.
class BootMode {
public:
    static constexpr int kAttempts = 3;
    static constexpr int kWaitMs = 4000;
    static constexpr int kLookIntervalMs = 300;
    static constexpr int kSettleMs = 500;

    // Touches `portName` (when it is still listed) and waits for the boot
    // port, at most three times. `portsBefore` are the names listed while the
    // device still ran its application. None when no boot port showed up.
    static QCoro::Task<std::optional<QString>> enterBootMode(QString portName, QStringList portsBefore);
    static QCoro::Task<std::optional<QString>> waitForBootPort(QStringList portsBefore, QString portName);

    // The same on other port operations than libserialport's; `ports` must
    // outlive the returned task.
    static QCoro::Task<std::optional<QString>> enterBootMode(QString portName, QStringList portsBefore,
                                                             BootPorts *ports);
    static QCoro::Task<std::optional<QString>> waitForBootPort(QStringList portsBefore, QString portName,
                                                               BootPorts *ports);

    // Opens the port, sets 115200 baud with DTR on, then 1200 baud, then DTR
    // off, and closes it, on a worker thread. Every error is ignored.
    static QCoro::Task<> touch1200(QString portName);
    static std::optional<int> productId(const QString &portName);
    static std::optional<int> vendorId(const QString &portName);
    // Names of all serial ports now present, in libserialport's order.
    static QStringList portNames();
};

} // namespace qv
