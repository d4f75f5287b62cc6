#pragma once

#include "tests/support/serial_test_bed/port_descriptor.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace qv::testbed {

class TtyDriver;

// The framing and flow control the program set on the port.
struct LineSettings {
    int dataBits = 0;
    bool parity = false;
    int stopBits = 0;
    bool rtsCts = false;
    bool xonXoff = false;
};

// The device end of one plugged simulated port. Bytes the program writes to
// the port arrive as hostBytes(); sendToHost() makes bytes arrive at the
// program. A thread of its own moves the bytes; signals come on the Qt thread.
class SimulatedPort : public QObject {
    Q_OBJECT

public:
    SimulatedPort(PortDescriptor descriptor, int masterFd, std::shared_ptr<TtyDriver> driver, QStringList sysPaths,
                  QObject *parent = nullptr);
    ~SimulatedPort() override;

    const PortDescriptor &descriptor() const { return m_descriptor; }
    QString systemName() const { return m_descriptor.systemName(); }
    bool isPlugged() const { return m_masterFd >= 0; }
    // True while the program holds the port open.
    bool isHostOpen() const { return m_hostOpen; }
    bool dtr() const;
    bool rts() const;
    // The line speed the program set last, if it changed one.
    std::optional<int> baudRate() const;
    // Every line speed the program set, in order, repeats collapsed.
    QList<int> observedBaudRates() const;
    // Absent once unplugged.
    std::optional<LineSettings> lineSettings() const;
    // While set, opening the port fails the way a busy device does.
    void setRefusingOpen(bool refusing);

    // The test bed's side of an unplug: the program's open port hangs up.
    void hangUp();
    const QStringList &sysPaths() const { return m_sysPaths; }

public Q_SLOTS:
    // Dropped while the program does not hold the port open.
    void sendToHost(const QByteArray &bytes);

Q_SIGNALS:
    void hostBytes(const QByteArray &bytes);
    void hostOpened();
    void hostClosed();
    void baudRateChanged(int baudRate);

private:
    void pump();
    bool pollHostSide(bool wasOpen);
    void readFromHost();
    void writeToHost();
    void noteBaudRate();
    void wake();

    const PortDescriptor m_descriptor;
    int m_masterFd = -1;
    int m_wakeFd = -1;
    const std::shared_ptr<TtyDriver> m_driver;
    const QStringList m_sysPaths;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_hostOpen{false};

    mutable std::mutex m_mutex; // guards the fields below
    QByteArray m_outbox;
    unsigned m_lastSpeedCode = 0;
    QList<int> m_baudRates;
};

} // namespace qv::testbed
