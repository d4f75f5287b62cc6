#pragma once

#include "core/failure.h"
#include "core/serial/receive_buffer.h"
#include "core/serial/serial_connection.h"
#include "core/serial/serial_port_backend.h"
#include "core/serial/serial_port_info.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace qv {

class AppState;
class ConnectHandshake;
class LinkTeardown;

// The single owner of the serial link with the device: finds the device among
// the ports, runs the "CONFIG" handshake, cuts received text into lines and
// hands them to AppState, and sends command lines.
class SerialManager : public QObject {
    Q_OBJECT

public:
    // Ports from libserialport.
    explicit SerialManager(QObject *parent = nullptr);
    explicit SerialManager(std::unique_ptr<SerialPortBackend> backend, QObject *parent = nullptr);
    ~SerialManager() override;

    QList<SerialPortInfo> listPorts();
    QList<SerialPortInfo> findQvUsbPorts();
    // The device-looking subset of ports, order kept.
    static QList<SerialPortInfo> filterQvUsbPorts(const QList<SerialPortInfo> &ports);

    // Succeeds when the link is established, or when nothing was done
    // because an attempt or a link already exists. A port that cannot be
    // opened fails with the kind of refusal (portDenied, portBusy, portGone,
    // portNotOpened) and the text "Could not open <port>", followed, when the
    // system said why, by a line with the reason and what to do; a port that
    // gives no configuration in time fails with noAnswer and "Not a compatible
    // device".
    // Note: inside this class, Qt's connect must be spelled QObject::connect.
    QCoro::Task<Result<void>> connect(QString portName, AppState *appState);
    // Asks the controller on the open link for its configuration again
    // ("CONFIG") and applies the document as the handshake does, without
    // closing the link. Fails with portGone when there is no link or it
    // closes meanwhile, and with noAnswer when no document comes within the
    // handshake's time. A second call meanwhile waits for the same document.
    QCoro::Task<Result<void>> readConfigurationAgain();
    // Writes text + "\n"; dropped silently while no link exists.
    void sendCommand(const QString &text);
    QCoro::Task<void> disconnectDevice();
    bool isPortStillPresent();

    bool isConnected() const { return m_isConnected; }
    bool isConnecting() const { return m_isConnecting; }
    const std::optional<QString> &portName() const { return m_portName; }
    bool updateInProgress() const { return m_updateInProgress; }
    // The configuration document line of the established link, as received.
    const std::optional<QString> &configurationLine() const { return m_configurationLine; }
    void setUpdateInProgress(bool inProgress) { m_updateInProgress = inProgress; }

Q_SIGNALS:
    void changed();
    // Every non-empty trimmed received line, delivered after the receive
    // step has finished with the chunk that carried it.
    void lines(const QString &line);
    // A command line that sendCommand wrote to the link, without its "\n".
    void commandWritten(const QString &text);

private:
    void receive(const QByteArray &chunk);
    void handleLine(const QString &line);
    // Emits lines for every line received since the last broadcast, in order.
    void broadcastReceivedLines();
    // Sends "CONFIG" on the connection and waits for the document or the
    // time-out, with handshake as the attempt's outcome.
    QCoro::Task<Result<void>> requestConfiguration(SerialConnection &connection,
                                                   std::shared_ptr<ConnectHandshake> handshake, Failure timedOut);
    // Ends a link, or an attempt that made none: the receive step stops and
    // the connection, if there is one, is closed.
    QCoro::Task<void> closeLink(SerialConnection *connection);

    std::unique_ptr<SerialPortBackend> m_backend;
    std::unique_ptr<SerialConnection> m_connection;
    QMetaObject::Connection m_rxSubscription;
    std::shared_ptr<ConnectHandshake> m_handshake;
    std::shared_ptr<LinkTeardown> m_teardown;
    QPointer<AppState> m_appState; // receives the link's lines
    ReceiveBuffer m_rxBuffer;
    QStringList m_linesToBroadcast; // applied, waiting for the broadcast's turn
    bool m_isBroadcastPosted = false;
    std::optional<QString> m_portName;
    std::optional<QString> m_configurationLine;
    bool m_isConnected = false;
    bool m_isConnecting = false;
    bool m_updateInProgress = false;
};

} // namespace qv
