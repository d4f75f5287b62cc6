#include "core/serial/libserialport_connection.h"

#include "core/log.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <libserialport.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <sys/file.h>
#include <thread>

namespace qv {

namespace {

constexpr unsigned int kReaderWaitMs = 500;

// Text of the calling thread's last libserialport failure.
QString lastErrorText()
{
    char *message = sp_last_error_message();
    const QString text =
        QStringLiteral("error %1: %2").arg(sp_last_error_code()).arg(QString::fromLocal8Bit(message).trimmed());
    sp_free_error_message(message);
    return text;
}

// The calling thread's last libserialport failure, read before anything else
// can change errno.
PortOpenError lastPortError()
{
    PortOpenError error;
    error.systemErrorCode = sp_last_error_code();
    char *message = sp_last_error_message();
    error.systemMessage = QString::fromLocal8Bit(message).trimmed();
    sp_free_error_message(message);
    error.kind = portOpenErrorKind(error.systemErrorCode);
    return error;
}

void logOpenFailure(const QString &what, const QString &portName, const PortOpenError &error)
{
    qCInfo(logSerial).noquote() << QStringLiteral("%1 %2: error %3: %4")
                                       .arg(what, portName)
                                       .arg(error.systemErrorCode)
                                       .arg(error.systemMessage);
}

// Writes the line settings into a fresh configuration and applies it at once.
// On failure the configuration is freed and *result stays null.
bool applyLineSettings(sp_port *port, sp_port_config **result)
{
    sp_port_config *config = nullptr;
    if (sp_new_config(&config) != SP_OK)
        return false;
    const bool ok = sp_set_config_baudrate(config, 115200) == SP_OK && sp_set_config_bits(config, 8) == SP_OK
                    && sp_set_config_parity(config, SP_PARITY_NONE) == SP_OK
                    && sp_set_config_stopbits(config, 1) == SP_OK
                    && sp_set_config_flowcontrol(config, SP_FLOWCONTROL_NONE) == SP_OK
                    && sp_set_config_dtr(config, SP_DTR_ON) == SP_OK && sp_set_config_rts(config, SP_RTS_ON) == SP_OK
                    && sp_set_config(port, config) == SP_OK;
    if (!ok) {
        sp_free_config(config);
        return false;
    }
    *result = config;
    return true;
}

// Only one program may talk to the device at a time: the editor and qvctl
// take an exclusive lock on the open port, and a second one meets it busy.
// Unlike the tty's own exclusive mode, the lock holds for root too.
std::optional<PortOpenError> lockExclusively(sp_port *port)
{
    int fd = -1;
    if (sp_get_port_handle(port, &fd) != SP_OK)
        return lastPortError();
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return std::nullopt;
    const int code = errno;
    PortOpenError error;
    error.kind = code == EWOULDBLOCK ? PortOpenError::Kind::busy : portOpenErrorKind(code);
    error.systemErrorCode = code;
    error.systemMessage = QString::fromLocal8Bit(std::strerror(code));
    return error;
}

} // namespace

struct LibSerialPortConnection::Reader {
    std::thread thread;
    std::atomic<bool> stop = false;
};

QCoro::Task<PortOpenResult> LibSerialPortConnection::open(QString portName)
{
    const QByteArray name = portName.toLocal8Bit();
    sp_port *port = nullptr;
    const sp_return found = sp_get_port_by_name(name.constData(), &port);
    if (found != SP_OK) {
        PortOpenError error = lastPortError();
        // libserialport's "Device not found": the system lists no such port.
        if (found == SP_ERR_ARG)
            error.kind = PortOpenError::Kind::gone;
        logOpenFailure(QStringLiteral("no port"), portName, error);
        co_return PortOpenResult{nullptr, error};
    }
    if (sp_open(port, SP_MODE_READ_WRITE) != SP_OK) {
        const PortOpenError error = lastPortError();
        logOpenFailure(QStringLiteral("cannot open"), portName, error);
        sp_free_port(port);
        co_return PortOpenResult{nullptr, error};
    }
    if (const std::optional<PortOpenError> error = lockExclusively(port)) {
        logOpenFailure(QStringLiteral("cannot lock"), portName, *error);
        sp_close(port);
        sp_free_port(port);
        co_return PortOpenResult{nullptr, error};
    }
    sp_port_config *config = nullptr;
    if (!applyLineSettings(port, &config)) {
        const PortOpenError error = lastPortError();
        logOpenFailure(QStringLiteral("cannot configure"), portName, error);
        sp_close(port);
        sp_free_port(port);
        co_return PortOpenResult{nullptr, error};
    }
    std::unique_ptr<LibSerialPortConnection> connection(new LibSerialPortConnection(port, config));
    connection->startReader();
    co_return PortOpenResult{std::move(connection), std::nullopt};
}

LibSerialPortConnection::LibSerialPortConnection(sp_port *port, sp_port_config *config)
    : m_port(port)
    , m_config(config)
    , m_reader(std::make_shared<Reader>())
{
}

LibSerialPortConnection::~LibSerialPortConnection()
{
    // Normally close() has already run; the port must never be freed under a live reader.
    if (m_closing) {
        m_readerJoined.waitForFinished();
    } else if (m_reader->thread.joinable()) {
        m_reader->stop = true;
        m_reader->thread.join();
    }
    releasePort();
}

void LibSerialPortConnection::startReader()
{
    sp_port *port = m_port;
    Reader *reader = m_reader.get();
    const QString portName = QString::fromLocal8Bit(sp_get_port_name(port));
    // The reader is joined before this object goes away, so `this` outlives it;
    // calls still queued when the object is deleted are discarded by Qt.
    m_reader->thread = std::thread([this, port, reader, portName] {
        auto postError = [this, portName](const QString &what) {
            const QString line =
                QStringLiteral("%1 failed on %2, reader stopped: %3").arg(what, portName, lastErrorText());
            QMetaObject::invokeMethod(
                this, [line] { qCInfo(logSerial).noquote() << line; }, Qt::QueuedConnection);
        };
        sp_event_set *events = nullptr;
        if (sp_new_event_set(&events) != SP_OK) {
            postError(QStringLiteral("sp_new_event_set"));
            return;
        }
        if (sp_add_port_events(events, port, sp_event(SP_EVENT_RX_READY | SP_EVENT_ERROR)) != SP_OK) {
            postError(QStringLiteral("sp_add_port_events"));
            sp_free_event_set(events);
            return;
        }
        while (!reader->stop) {
            sp_wait(events, kReaderWaitMs);
            if (reader->stop)
                break;
            const int waiting = sp_input_waiting(port);
            if (waiting < 0) {
                postError(QStringLiteral("sp_input_waiting"));
                break;
            }
            if (waiting == 0)
                continue;
            QByteArray chunk(waiting, Qt::Uninitialized);
            const int got = sp_nonblocking_read(port, chunk.data(), size_t(waiting));
            if (got < 0) {
                postError(QStringLiteral("sp_nonblocking_read"));
                break;
            }
            if (got == 0)
                continue;
            chunk.truncate(got);
            QMetaObject::invokeMethod(
                this, [this, chunk] { deliver(chunk); }, Qt::QueuedConnection);
        }
        sp_free_event_set(events);
    });
    // Named so that it can be told apart in a debugger, in top, or by a test.
    pthread_setname_np(m_reader->thread.native_handle(), "qv-serial-read");
}

void LibSerialPortConnection::deliver(const QByteArray &chunk)
{
    if (!m_closing)
        Q_EMIT data(chunk);
}

bool LibSerialPortConnection::write(const QByteArray &bytes)
{
    if (!m_port || m_closing)
        return false;
    const int written = sp_nonblocking_write(m_port, bytes.constData(), size_t(bytes.size()));
    return !(written < 0 && sp_last_error_code() != 0);
}

QCoro::Task<void> LibSerialPortConnection::close()
{
    if (m_closing)
        co_return;
    m_closing = true;
    QPointer self(this);
    m_reader->stop = true;
    // Joining can take up to one reader wait; do it off the UI thread.
    auto reader = m_reader;
    auto join = [reader] { reader->thread.join(); };
    m_readerJoined = QtConcurrent::run(join);
    QFuture<void> joined = m_readerJoined;
    co_await joined;
    if (!self)
        co_return;
    releasePort();
    Q_EMIT dataEnded();
}

bool LibSerialPortConnection::isAlive()
{
    if (!m_port)
        return false;
    sp_port_config *config = nullptr;
    if (sp_new_config(&config) != SP_OK)
        return false;
    const bool alive = sp_get_config(m_port, config) == SP_OK;
    sp_free_config(config);
    return alive;
}

void LibSerialPortConnection::releasePort()
{
    if (m_port) {
        sp_close(m_port);
        sp_free_port(m_port);
        m_port = nullptr;
    }
    if (m_config) {
        sp_free_config(m_config);
        m_config = nullptr;
    }
}

} // namespace qv
