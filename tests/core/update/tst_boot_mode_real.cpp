#include "core/update/boot_mode.h"

#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/test_bed_main.h"

#include <QCoroTask>
#include <QTest>

using namespace qv;
using namespace qv::testbed;

// The real libserialport on simulated USB ports: the touch reaches the
// device's port as 1200 baud, and the boot loader that replaces it is found.
class BootModeRealTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void touchRestartsIntoTheBootLoader();
    void everyTouchReachesTheDevice();
};

void BootModeRealTest::touchRestartsIntoTheBootLoader()
{
    SerialTestBed bed;
    SimulatedPort *application = bed.plug(PortDescriptor::qvController("ttyACM0"));
    const QStringList before = BootMode::portNames();
    QVERIFY(before.contains(application->systemName()));
    QCOMPARE(BootMode::vendorId(application->systemName()), std::optional<int>(0x303A));

    // Like the device: set to 1200 baud, it restarts into its boot loader,
    // which shows up under a new name.
    connect(
        application, &SimulatedPort::baudRateChanged, this,
        [&](int rate) {
            if (rate == 1200 && application->isPlugged()) {
                bed.unplug(application);
                bed.plug(PortDescriptor::bootLoader("ttyACM1"));
            }
        },
        Qt::QueuedConnection);

    const Result<QString> bootPort = QCoro::waitFor(BootMode::enterBootMode(application->systemName(), before));

    QVERIFY2(bootPort, qPrintable(bootPort ? QString() : bootPort.failure().cause));
    QCOMPARE(*bootPort, QStringLiteral("/dev/ttyACM1"));
    QCOMPARE(BootMode::productId("/dev/ttyACM1"), std::optional<int>(0x1001));
}

// A touch must never fail on its own: a device that misses one does not
// restart, and the update ends with nothing to flash.
void BootModeRealTest::everyTouchReachesTheDevice()
{
    SerialTestBed bed;
    SimulatedPort *port = bed.plug(PortDescriptor::qvController("ttyACM0"));
    constexpr int touches = 20;
    QList<int> expected;
    for (int touch = 0; touch < touches; ++touch) {
        QCoro::waitFor(BootMode::touch1200(port->systemName()));
        expected << 115200 << 1200;
    }
    QTRY_COMPARE(port->observedBaudRates(), expected);
}

QV_TEST_BED_MAIN(BootModeRealTest)
#include "tst_boot_mode_real.moc"
