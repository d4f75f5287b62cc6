/*
 * Plays a controller that shows one of two ports, its application's or its boot loader's. A change
 * to 1200 baud swaps the first for the second, and a reset request swaps back once a whole image
 * is in place. Each swap unplugs the old port and plugs a new one, so the handlers remember the
 * port they were made for and compare it with m_port before acting.
 */
#include "tests/support/serial_test_bed/simulated_controller.h"

#include "simulator/firmware_image.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_port.h"

namespace qv::testbed {

SimulatedController::SimulatedController(SerialTestBed &bed, QObject *parent)
    : QObject(parent)
    , m_bed(bed)
{
    connect(&m_bootLoader, &sim::BootLoader::imageWritten, this, [this](const QByteArray &image) {
        // An image whose version cannot be read gives the device an empty version.
        m_device.setFirmwareVersion(sim::firmwareImageVersion(image).value_or(QString()));
        if (m_updateResetsSettings)
            m_device.restoreFactorySettings();
    });
    // Not from inside the port's signal: the restart replaces the port.
    connect(&m_bootLoader, &sim::BootLoader::resetRequested, this, &SimulatedController::startWrittenFirmware,
            Qt::QueuedConnection);
}

void SimulatedController::plugIn()
{
    if (!m_port)
        plug(!m_bootLoader.hasApplication());
}

void SimulatedController::unplug()
{
    if (!m_port)
        return;
    m_bed.unplug(m_port);
    // The test bed keeps the old port object alive, and signals already queued from it can still
    // arrive; with m_port changed, the handlers' comparison drops them.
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
    // Restarted before the port exists, so that the first bytes from the program meet a fresh boot
    // loader.
    m_bootLoader.restart();
    m_port = m_bed.plug(PortDescriptor::bootLoader(QString::fromLatin1(kBootLoaderNode)));
    connect(m_port, &SimulatedPort::hostBytes, this, [this, port = m_port](const QByteArray &bytes) {
        if (port == m_port)
            m_bootLoader.receive(bytes);
    });
    // The next run of esptool starts afresh. Not on opening: the first bytes
    // can come before the port is seen open.
    connect(m_port, &SimulatedPort::hostClosed, this, [this, port = m_port] {
        if (port == m_port)
            m_bootLoader.restart();
    });
}

void SimulatedController::restartIntoBootLoader()
{
    unplug();
    plug(true);
    Q_EMIT bootLoaderStarted();
}

void SimulatedController::startWrittenFirmware()
{
    // Without a whole image the boot loader and its port stay as they are, ready for another
    // write.
    if (!m_inBootLoader || !m_bootLoader.hasApplication())
        return;
    unplug();
    plug(false);
    Q_EMIT firmwareStarted(m_device.deviceInfo().deviceVersion);
}

} // namespace qv::testbed
