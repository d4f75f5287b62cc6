#pragma once

#include "core/failure.h"
#include "core/update/boot_ports.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace qv {

// How long the switch into the boot loader waits. The defaults are the real
// values, which the program always uses; a test may give shorter ones.
struct BootTiming {
    int attempts = 3;                            // touch and wait
    std::chrono::milliseconds wait{4000};        // for the boot port, per attempt
    std::chrono::milliseconds lookInterval{300}; // between two looks at the port list
    std::chrono::milliseconds settle{500};       // after the boot port is found, before it is reported
};

// Restarts the device into its ESP32-S3 boot loader with the 1200-baud touch
// and finds the boot loader's serial port, working on the ports directly
// through libserialport. No state: all free-standing functions.
class BootMode {
public:
    // Touches `portName` (when it is still listed) and waits for the boot
    // port, at most three times. `portsBefore` are the names listed while the
    // device still ran its application. The boot port's name, or a failure of
    // kind `bootMode` that says how often the port was touched.
    static QCoro::Task<Result<QString>> enterBootMode(QString portName, QStringList portsBefore);
    // One wait for the boot port: its name, or a failure of kind `bootMode`
    // when none showed up in time.
    static QCoro::Task<Result<QString>> waitForBootPort(QStringList portsBefore, QString portName);

    // The same on other port operations than libserialport's and with other
    // timing; `ports` must outlive the returned task.
    static QCoro::Task<Result<QString>> enterBootMode(QString portName, QStringList portsBefore, BootPorts *ports,
                                                      BootTiming timing = {});
    static QCoro::Task<Result<QString>> waitForBootPort(QStringList portsBefore, QString portName, BootPorts *ports,
                                                        BootTiming timing = {});

    // Opens the port, sets 115200 baud with DTR on, then 1200 baud, then DTR
    // off, and closes it, on a worker thread. Every error is ignored.
    static QCoro::Task<> touch1200(QString portName);
    static std::optional<int> productId(const QString &portName);
    static std::optional<int> vendorId(const QString &portName);
    // Names of all serial ports now present, in libserialport's order.
    static QStringList portNames();
};

} // namespace qv
