#include "tests/support/serial_test_bed/simulated_controller.h"

#include "simulator/firmware_image.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_port.h"

#include <QList>

namespace qv::testbed {

SimulatedController::SimulatedController(SerialTestBed &bed, QObject *parent)
    : QObject(parent)
    , m_bed(bed)
{
}

void SimulatedController::plugIn()
{
    if (!m_port)
        plug(false);
}

void SimulatedController::unplug()
{
    if (!m_port)
        return;
    m_bed.unplug(m_port);
    m_port = nullptr;
}

void SimulatedController::plug(bool bootLoader)
{
    m_inBootLoader = bootLoader;
    if (!bootLoader) {
        m_port = m_bed.plug(PortDescriptor::qvController(QString::fromLatin1(kApplicationNode)));
        attachDevice(m_port, &m_device);
        // Queued: the touch is still under way when the speed changes.
        connect(
            m_port, &SimulatedPort::baudRateChanged, this,
            [this, port = m_port](int rate) {
                if (rate == 1200 && port == m_port && !m_ignoresTouch)
                    restartIntoBootLoader();
            },
            Qt::QueuedConnection);
        return;
    }
    m_received.clear();
    m_imageSize = -1;
    m_image.clear();
    m_port = m_bed.plug(PortDescriptor::bootLoader(QString::fromLatin1(kBootLoaderNode)));
    connect(m_port, &SimulatedPort::hostBytes, this, [this, port = m_port](const QByteArray &bytes) {
        if (port == m_port)
            receiveInBootLoader(bytes);
    });
}

void SimulatedController::restartIntoBootLoader()
{
    unplug();
    plug(true);
    Q_EMIT bootLoaderStarted();
}

// "write_flash <offset> <size>\n", the image, then "hard_reset\n".
void SimulatedController::receiveInBootLoader(const QByteArray &bytes)
{
    m_received += bytes;
    for (;;) {
        if (m_imageSize >= 0 && m_image.size() < m_imageSize) {
            const qsizetype take = qMin(m_imageSize - m_image.size(), m_received.size());
            m_image += m_received.left(take);
            m_received.remove(0, take);
            if (m_image.size() < m_imageSize)
                return;
        }
        const qsizetype end = m_received.indexOf('\n');
        if (end < 0)
            return;
        const QList<QByteArray> words = m_received.left(end).trimmed().split(' ');
        m_received.remove(0, end + 1);
        if (words.value(0) == "write_flash" && words.size() == 3) {
            m_imageSize = words.at(2).toLongLong();
            m_image.clear();
        } else if (words.value(0) == "hard_reset" && m_imageSize >= 0 && m_image.size() == m_imageSize) {
            // Not from inside the port's signal: the restart replaces the port.
            QMetaObject::invokeMethod(this, &SimulatedController::startWrittenFirmware, Qt::QueuedConnection);
            return;
        }
    }
}

void SimulatedController::startWrittenFirmware()
{
    const QString version = sim::firmwareImageVersion(m_image).value_or(QString());
    m_device.setFirmwareVersion(version);
    if (m_updateResetsSettings)
        m_device.restoreFactorySettings();
    unplug();
    plug(false);
    Q_EMIT firmwareStarted(version);
}

} // namespace qv::testbed
