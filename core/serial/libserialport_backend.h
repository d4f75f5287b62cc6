#pragma once

#include "core/serial/serial_port_backend.h"

#include <QStringList>

namespace qv {

// The system's serial port names in libserialport's order; empty when listing fails.
QStringList listSerialPortNames();

// The system's serial ports, listed and opened through libserialport.
class LibSerialPortBackend : public SerialPortBackend {
public:
    LibSerialPortBackend() = default;

    QList<SerialPortInfo> listPorts() override;
    QCoro::Task<PortOpenResult> open(QString portName) override;
};

} // namespace qv
