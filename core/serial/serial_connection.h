#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>

namespace qv {

// One open serial port with a background reader. Knows bytes, not lines.
// The owner calls close() exactly once before dropping it.
class SerialConnection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SerialConnection() override = default;

    // True unless the port reported an error. A short write counts as success.
    virtual bool write(const QByteArray &bytes) = 0;
    // Stops the reader, closes and releases the port, then emits dataEnded().
    virtual QCoro::Task<void> close() = 0;
    // Probes the driver; false once the port is gone.
    virtual bool isAlive() = 0;

Q_SIGNALS:
    // Every chunk the reader delivers, on the UI thread, in arrival order.
    void data(const QByteArray &chunk);
    void dataEnded();
};

} // namespace qv
