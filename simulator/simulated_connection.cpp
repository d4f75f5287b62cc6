#include "simulator/simulated_connection.h"

#include "simulator/simulated_device.h"

#include <QCoroTimer>
#include <QPointer>

#include <chrono>

namespace qv::sim {

SimulatedConnection::SimulatedConnection(std::shared_ptr<SimulatedDevice> device, QObject *parent)
    : SerialConnection(parent)
    , m_device(std::move(device))
{
    if (!m_device)
        return;
    m_device->hostOpened();
    // Queued, like a reader thread posting to the UI thread.
    m_transmitSubscription = QObject::connect(
        m_device.get(), &SimulatedDevice::transmit, this,
        [this](const QByteArray &bytes) {
            if (!m_closed && !m_unplugged)
                Q_EMIT data(bytes);
        },
        Qt::QueuedConnection);
}

SimulatedConnection::~SimulatedConnection() = default;

bool SimulatedConnection::write(const QByteArray &bytes)
{
    if (m_closed || m_unplugged)
        return false;
    if (m_device)
        m_device->receive(bytes);
    return true;
}

QCoro::Task<void> SimulatedConnection::close()
{
    if (m_closed)
        co_return;
    m_closed = true;
    detach();
    if (m_device)
        m_device->hostClosed();
    // A real close waits for its reader; finish on a later turn as well.
    QPointer self(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (self)
        Q_EMIT dataEnded();
}

bool SimulatedConnection::isAlive()
{
    return !m_unplugged;
}

void SimulatedConnection::unplug()
{
    m_unplugged = true;
    detach();
}

void SimulatedConnection::detach()
{
    QObject::disconnect(m_transmitSubscription);
}

} // namespace qv::sim
