#pragma once

#include "core/serial/port_open_result.h"
#include "core/serial/serial_connection.h"

#include <QFuture>
#include <QString>

#include <memory>

struct sp_port;
struct sp_port_config;

namespace qv {

// A serial port opened through libserialport at 115200 8N1, no flow control,
// DTR and RTS asserted, with a reader thread that posts chunks to the UI thread.
class LibSerialPortConnection : public SerialConnection {
    Q_OBJECT

public:
    // Without a connection when the port cannot be opened or configured;
    // nothing stays open then, and the error says why.
    static QCoro::Task<PortOpenResult> open(QString portName);
    ~LibSerialPortConnection() override;

    bool write(const QByteArray &bytes) override;
    QCoro::Task<void> close() override;
    bool isAlive() override;

private:
    struct Reader;

    LibSerialPortConnection(sp_port *port, sp_port_config *config);
    void startReader();
    void deliver(const QByteArray &chunk);
    void releasePort();

    sp_port *m_port = nullptr;
    sp_port_config *m_config = nullptr;
    std::shared_ptr<Reader> m_reader;
    QFuture<void> m_readerJoined;
    // Set when close() starts: chunks still queued for the UI thread are dropped.
    bool m_closing = false;
};

} // namespace qv
