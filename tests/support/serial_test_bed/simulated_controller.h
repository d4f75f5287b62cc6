#pragma once

#include "simulator/boot_loader.h"
#include "simulator/simulated_device.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace qv::testbed {

class SerialTestBed;
class SimulatedPort;

// A whole QV controller on the test bed, as a firmware update meets it: its
// application port with the simulated device behind it; on the 1200-baud
// touch it restarts into its boot loader, which shows up as a new port; the
// boot loader takes an image from the stand-in esptool and, on esptool's
// reset, starts it: the application port comes back, reporting the image's
// version. A write cut off before its end leaves it in its boot loader at
// every plug-in until a whole image has been written.
class SimulatedController : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kApplicationNode = "ttyACM0";
    static constexpr const char *kBootLoaderNode = "ttyACM1";

    explicit SimulatedController(SerialTestBed &bed, QObject *parent = nullptr);

    // The application port appears, or the boot loader's while the flash
    // holds no whole application.
    void plugIn();
    // Whichever port the controller shows goes, as when the cable is pulled.
    void unplug();

    sim::SimulatedDevice &device() { return m_device; }
    // The port the controller shows now; null while unplugged.
    SimulatedPort *port() const { return m_port; }
    bool isInBootLoader() const { return m_inBootLoader; }
    // A write was cut off: the controller starts in its boot loader.
    bool isFirmwareDamaged() const { return !m_bootLoader.hasApplication(); }
    // While set, the touch does nothing, as with firmware that ignores it.
    void setIgnoresTouch(bool ignores) { m_ignoresTouch = ignores; }
    // While set, written firmware starts with the factory settings, as
    // firmware that does not keep them across an update.
    void setUpdateResetsSettings(bool resets) { m_updateResetsSettings = resets; }

Q_SIGNALS:
    void bootLoaderStarted();
    // The written image runs and its application port is back.
    void firmwareStarted(const QString &version);

private:
    void plug(bool bootLoader);
    void restartIntoBootLoader();
    void startWrittenFirmware();

    SerialTestBed &m_bed;
    sim::SimulatedDevice m_device;
    SimulatedPort *m_port = nullptr;
    bool m_inBootLoader = false;
    bool m_ignoresTouch = false;
    sim::BootLoader m_bootLoader;
    bool m_updateResetsSettings = false;
};

} // namespace qv::testbed
