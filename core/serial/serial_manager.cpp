#include "core/serial/serial_manager.h"

#include "core/log.h"
#include "core/precise_sleep.h"
#include "core/serial/libserialport_backend.h"
#include "core/serial/port_access_help.h"
#include "core/serial/port_matching.h"
#include "core/state/app_state.h"

#include <QCoroSignal>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPointer>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace qv {

namespace {

constexpr auto settleDelay = 300ms;
constexpr auto handshakeTimeout = 5s;

Failure::Kind openFailureKind(const std::optional<PortOpenError> &error)
{
    if (!error)
        return Failure::Kind::portNotOpened;
    switch (error->kind) {
    case PortOpenError::Kind::permissionDenied: return Failure::Kind::portDenied;
    case PortOpenError::Kind::busy: return Failure::Kind::portBusy;
    case PortOpenError::Kind::gone: return Failure::Kind::portGone;
    case PortOpenError::Kind::other: break;
    }
    return Failure::Kind::portNotOpened;
}

// "Could not open " + the port, and under it, when the system said why,
// what that means and what to do. Both lines go to the log as well.
Failure openFailure(const QString &portName, const std::optional<PortOpenError> &error)
{
    //: %1 is the name of a serial port, such as /dev/ttyACM0
    ShownText text =
        ShownText("qv::SerialManager", QT_TRANSLATE_NOOP("qv::SerialManager", "Could not open %1")).arg(portName);
    qCInfo(logConnect).noquote() << text.english();
    QString cause = QStringLiteral("the system gave no reason");
    if (error) {
        const ShownText help = portAccessHelp(portName, *error);
        qCInfo(logConnect).noquote() << help.english();
        text.addLine(help);
        cause = QStringLiteral("%1 (error %2)").arg(error->systemMessage).arg(error->systemErrorCode);
    }
    return Failure{openFailureKind(error), text, cause};
}

QString noDocument()
{
    return QStringLiteral("no configuration document within %1 s of \"CONFIG\"")
        .arg(std::chrono::seconds(handshakeTimeout).count());
}

Failure noAnswer()
{
    return Failure{Failure::Kind::noAnswer,
                   ShownText("qv::SerialManager", QT_TRANSLATE_NOOP("qv::SerialManager", "Not a compatible device")),
                   noDocument()};
}

Failure noDocumentAgain()
{
    return Failure{
        Failure::Kind::noAnswer,
        ShownText("qv::SerialManager",
                  QT_TRANSLATE_NOOP("qv::SerialManager", "The controller did not send its configuration again.")),
        noDocument()};
}

Failure linkClosed(const QString &cause)
{
    return Failure{
        Failure::Kind::portGone,
        ShownText("qv::SerialManager", QT_TRANSLATE_NOOP("qv::SerialManager", "The controller is not connected.")),
        cause};
}

} // namespace

// One connect attempt's outcome: completed once, by the first of the
// configuration document and the time-out.
class ConnectHandshake : public QObject {
    Q_OBJECT

public:
    ConnectHandshake()
    {
        // The device is promised the full time: a coarse timer may end it early.
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
    }

    void complete(Result<void> result)
    {
        if (isDone)
            return;
        isDone = true;
        timer.stop();
        outcome = std::move(result);
        Q_EMIT completed();
    }

    QCoro::Task<Result<void>> result()
    {
        if (!isDone)
            co_await qCoro(this, &ConnectHandshake::completed);
        co_return outcome;
    }

    QTimer timer;
    bool isDone = false;
    Result<void> outcome;

Q_SIGNALS:
    void completed();
};

// Lets a second teardown wait for the one already closing the port.
class LinkTeardown : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void finished();
};

SerialManager::SerialManager(QObject *parent)
    : SerialManager(std::make_unique<LibSerialPortBackend>(), parent)
{
}

SerialManager::SerialManager(std::unique_ptr<SerialPortBackend> backend, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
}

SerialManager::~SerialManager() = default;

QList<SerialPortInfo> SerialManager::listPorts()
{
    return m_backend->listPorts();
}

QList<SerialPortInfo> SerialManager::findQvUsbPorts()
{
    return filterQvUsbPorts(listPorts());
}

QList<SerialPortInfo> SerialManager::filterQvUsbPorts(const QList<SerialPortInfo> &ports)
{
    QList<SerialPortInfo> found;
    for (const SerialPortInfo &port : ports) {
        if (matchQvUsbPort(port) == PortMatch::qvUsb)
            found.append(port);
    }
    return found;
}

QCoro::Task<Result<void>> SerialManager::connect(QString portName, AppState *appState)
{
    if (m_isConnecting || m_isConnected)
        co_return {};

    QPointer<SerialManager> self(this);
    m_isConnecting = true;
    m_configurationLine.reset();
    Q_EMIT changed();

    PortOpenResult opened;
    try {
        opened = co_await m_backend->open(portName);
    } catch (...) {
        opened = PortOpenResult{};
    }
    if (!self)
        co_return {};
    if (!opened.connection) {
        Failure failure = openFailure(portName, opened.error);
        m_isConnecting = false;
        Q_EMIT changed();
        co_return failure;
    }
    std::unique_ptr<SerialConnection> connection = std::move(opened.connection);

    // Nobody listens yet: whatever the device sends now is dropped.
    co_await sleepPrecisely(settleDelay);
    if (!self)
        co_return {};

    m_appState = appState;
    m_rxBuffer.reset();
    m_rxSubscription = QObject::connect(connection.get(), &SerialConnection::data, this, &SerialManager::receive);

    const Result<void> outcome =
        co_await requestConfiguration(*connection, std::make_shared<ConnectHandshake>(), noAnswer());
    if (!self)
        co_return outcome;
    m_isConnecting = false;
    qCInfo(logConnect).noquote().nospace()
        << "result for " << portName << ": " << (outcome ? QStringLiteral("null") : outcome.failure().text.english());

    if (!outcome) {
        co_await closeLink(connection.get());
        if (!self)
            co_return outcome;
        m_isConnected = false;
        Q_EMIT changed();
        co_return outcome;
    }

    m_connection = std::move(connection);
    m_portName = portName;
    m_isConnected = true;
    if (m_appState)
        m_appState->setConnected(true);
    Q_EMIT changed();
    co_return {};
}

QCoro::Task<Result<void>> SerialManager::readConfigurationAgain()
{
    if (!m_isConnected || !m_connection || m_teardown)
        co_return linkClosed(QStringLiteral("no link to read the configuration on"));
    if (const std::shared_ptr<ConnectHandshake> pending = m_handshake; pending && !pending->isDone)
        co_return co_await pending->result();
    QPointer<SerialManager> self(this);
    const Result<void> outcome =
        co_await requestConfiguration(*m_connection, std::make_shared<ConnectHandshake>(), noDocumentAgain());
    // Silence from a port that has gone is the port's going.
    if (self && !outcome && outcome.failure().kind == Failure::Kind::noAnswer && !isPortStillPresent())
        co_return linkClosed(QStringLiteral("the port went away before the configuration came"));
    co_return outcome;
}

QCoro::Task<Result<void>> SerialManager::requestConfiguration(SerialConnection &connection,
                                                              std::shared_ptr<ConnectHandshake> handshake,
                                                              Failure timedOut)
{
    // The receive step hands the next configuration document to the state
    // while this attempt is pending.
    m_handshake = handshake;
    const bool written = connection.write(QByteArrayLiteral("CONFIG\n"));
    qCInfo(logConnect).nospace() << "wrote CONFIG, ok=" << (written ? "true" : "false");

    QObject::connect(&handshake->timer, &QTimer::timeout, handshake.get(),
                     [h = handshake.get(), timedOut] { h->complete(timedOut); });
    handshake->timer.start(handshakeTimeout);
    co_return co_await handshake->result();
}

void SerialManager::receive(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    qCInfo(logRx).nospace() << chunk.size() << " bytes";
    for (const QString &line : m_rxBuffer.feed(chunk))
        handleLine(line);
}

void SerialManager::handleLine(const QString &line)
{
    // One posted call carries every line received until it runs: each post
    // wakes the event loop with a system call, and a chunk holds many lines.
    m_linesToBroadcast.append(line);
    if (!m_isBroadcastPosted) {
        m_isBroadcastPosted = true;
        QMetaObject::invokeMethod(this, &SerialManager::broadcastReceivedLines, Qt::QueuedConnection);
    }

    const std::shared_ptr<ConnectHandshake> handshake = m_handshake;
    AppState *appState = m_appState.data();

    if (handshake && !handshake->isDone) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject() && appState
            && appState->applyDeviceJson(document.object())) {
            m_configurationLine = line;
            handshake->complete({});
            return;
        }
    }
    if (line == u"OK" || line == u"NO")
        return;
    if (appState)
        appState->applyDeviceCommand(line);
}

void SerialManager::broadcastReceivedLines()
{
    // A listener may run a nested event loop: lines received meanwhile post
    // a new call, which goes on from the same queue, so the order holds.
    m_isBroadcastPosted = false;
    QPointer<SerialManager> self(this);
    while (self && !m_linesToBroadcast.isEmpty())
        Q_EMIT lines(m_linesToBroadcast.takeFirst());
}

void SerialManager::sendCommand(const QString &text)
{
    if (!m_connection || !m_isConnected)
        return;
    if (m_connection->write((text + u'\n').toUtf8()))
        Q_EMIT commandWritten(text);
}

QCoro::Task<void> SerialManager::disconnectDevice()
{
    QPointer<SerialManager> self(this);
    if (m_teardown) {
        // Another teardown owns the connection; finish together with it. The
        // copy keeps the teardown alive until its finished() reaches us.
        const std::shared_ptr<LinkTeardown> running = m_teardown;
        co_await qCoro(running.get(), &LinkTeardown::finished);
        if (!self)
            co_return;
    } else {
        auto teardown = std::make_shared<LinkTeardown>();
        m_teardown = teardown;
        // The closing connection stays in place until it is closed, so that
        // isPortStillPresent keeps answering for it; m_teardown keeps a second
        // teardown from closing it again.
        co_await closeLink(m_connection.get());
        if (self) {
            m_connection.reset();
            m_portName.reset();
            m_teardown.reset();
        }
        // Also when the manager went away meanwhile: a teardown waiting for
        // this one would otherwise never resume, and its frame never be freed.
        Q_EMIT teardown->finished();
        if (!self)
            co_return;
    }
    m_isConnected = false;
    Q_EMIT changed();
}

QCoro::Task<void> SerialManager::closeLink(SerialConnection *connection)
{
    QObject::disconnect(m_rxSubscription);
    m_rxSubscription = {};
    // A configuration asked for again on this link will not come.
    if (m_handshake && m_isConnected)
        m_handshake->complete(linkClosed(QStringLiteral("the link closed before the configuration came")));
    m_handshake.reset();
    m_appState.clear();
    m_configurationLine.reset();
    if (connection)
        co_await connection->close();
}

bool SerialManager::isPortStillPresent()
{
    if (!m_portName || !m_connection)
        return false;
    return m_connection->isAlive();
}

} // namespace qv

#include "serial_manager.moc"
