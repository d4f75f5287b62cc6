#pragma once

#include "app/serial/serial_connection.h"
#include "app/serial/serial_port_backend.h"

#include <QPointer>
#include <QStringList>

namespace qv::test {

// A port that records what is written to it and lets the test play the
// device; it answers the "CONFIG" handshake with an empty document.
class FakeConnection : public SerialConnection {
    Q_OBJECT

public:
    bool write(const QByteArray &bytes) override;
    QCoro::Task<void> close() override;
    bool isAlive() override { return true; }

    // Bytes as if the device had sent them.
    void receive(const QByteArray &bytes) { Q_EMIT data(bytes); }

    // Every written line, without its "\n", oldest first.
    QStringList writtenLines;
};

class FakeBackend : public SerialPortBackend {
public:
    QList<SerialPortInfo> listPorts() override;
    QCoro::Task<PortOpenResult> open(QString portName) override;

    // The connection most recently opened, while it exists.
    QPointer<FakeConnection> connection;
};

} // namespace qv::test
