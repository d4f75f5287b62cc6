#pragma once

#include "core/serial/serial_connection.h"

#include <memory>

namespace qv::sim {

class SimulatedDevice;

// An in-process serial connection to a SimulatedDevice: writes reach the
// device at once, its transmits arrive as data chunks on a later turn of the
// event loop. Without a device it accepts writes and never answers.
class SimulatedConnection : public SerialConnection {
    Q_OBJECT

public:
    explicit SimulatedConnection(std::shared_ptr<SimulatedDevice> device, QObject *parent = nullptr);
    ~SimulatedConnection() override;

    bool write(const QByteArray &bytes) override;
    QCoro::Task<void> close() override;
    bool isAlive() override;

    // The device is pulled out: isAlive() turns false, writes fail, nothing more arrives.
    void unplug();
    bool isUnplugged() const { return m_unplugged; }

private:
    void detach();

    std::shared_ptr<SimulatedDevice> m_device;
    QMetaObject::Connection m_transmitSubscription;
    bool m_unplugged = false;
    bool m_closed = false;
};

} // namespace qv::sim
