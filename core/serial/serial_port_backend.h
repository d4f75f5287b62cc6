#pragma once

#include "core/serial/port_open_result.h"
#include "core/serial/serial_port_info.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace qv {

// Where SerialManager finds and opens ports: libserialport in the program,
// the simulated controller in tests and in the demo.
class SerialPortBackend {
public:
    virtual ~SerialPortBackend() = default;

    // In the system's order; empty when listing fails.
    virtual QList<SerialPortInfo> listPorts() = 0;
    // Without a connection when the port cannot be opened; nothing stays
    // allocated then.
    virtual QCoro::Task<PortOpenResult> open(QString portName) = 0;
};

} // namespace qv
