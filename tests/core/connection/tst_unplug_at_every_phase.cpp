// The device pulled out at every phase of its time with the editor, through
// the real libserialport on simulated USB ports: nothing crashes, no port
// stays open, the state is what it should be, and the watchdog connects the
// device again within two ticks of its coming back.

#include "core/connection/connection_watchdog.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/boot_mode.h"
#include "core/update/flasher.h"
#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/test_bed_main.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace std::chrono_literals;
using qv::sim::SimulatedDevice;
using qv::testbed::PortDescriptor;
using qv::testbed::SerialTestBed;
using qv::testbed::SimulatedPort;

namespace {

const QString notCompatible = QStringLiteral("Not a compatible device");
const QString portGoneAction = QStringLiteral("[TICK] disconnected due to port gone");

// One editor: its serial manager, state and watchdog, and the device it talks to.
struct Link {
    SimulatedDevice device;
    qv::SerialManager manager;
    qv::AppState state{manager};
    qv::ConnectionWatchdog watchdog{manager, state};
};

// The system's ports, except that the device is pulled out while the touch
// runs: `pullOut` is called right after the touch has started.
class PulledDuringTheTouch final : public qv::BootPorts {
public:
    explicit PulledDuringTheTouch(std::function<void()> pullOut)
        : m_pullOut(std::move(pullOut))
    {
    }

    QStringList portNames() override { return qv::BootMode::portNames(); }
    std::optional<int> vendorId(const QString &portName) override { return qv::BootMode::vendorId(portName); }
    std::optional<int> productId(const QString &portName) override { return qv::BootMode::productId(portName); }
    QCoro::Task<> touch1200(QString portName) override
    {
        QCoro::Task<> touch = qv::BootMode::touch1200(portName);
        m_pullOut();
        co_await touch;
    }

private:
    std::function<void()> m_pullOut;
};

QByteArray firmwareImage()
{
    QByteArray image(256 * 1024, '\x5A');
    image[0] = char(0xE9);
    image[12] = 9;
    image[13] = 0;
    return image;
}

} // namespace

class UnplugAtEveryPhaseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void duringTheSettleOrTheHandshake();
    void pulledOutAndBack_data();
    void pulledOutAndBack();

private:
    // A phase, from a fresh editor to the device pulled out and its loss
    // dealt with; ends with the device's port gone.
    using PullOut = void (UnplugAtEveryPhaseTest::*)(Link &link);
    void whileIdle(Link &link);
    void duringAConfirmationWait(Link &link);
    void duringSavePresetsWrites(Link &link);
    void duringTheTouch(Link &link);
    void duringTheFlash(Link &link);

    SimulatedPort *plugDevice(Link &link, const QString &node = QStringLiteral("ttyACM0"));
    void connectByTick(Link &link);
    bool reconnectsWithinTwoTicks(Link &link);
    void dropWithTheNextTick(Link &link);

    std::unique_ptr<SerialTestBed> m_bed;
    QStringList m_log;
};

void UnplugAtEveryPhaseTest::init()
{
    m_bed = std::make_unique<SerialTestBed>();
    m_log.clear();
    qv::setLogObserver([this](const QString &line) { m_log.append(line); });
}

void UnplugAtEveryPhaseTest::cleanup()
{
    qv::setLogObserver({});
    m_bed.reset();
}

SimulatedPort *UnplugAtEveryPhaseTest::plugDevice(Link &link, const QString &node)
{
    SimulatedPort *port = m_bed->plug(PortDescriptor::qvController(node));
    qv::testbed::attachDevice(port, &link.device);
    return port;
}

void UnplugAtEveryPhaseTest::connectByTick(Link &link)
{
    link.watchdog.tick();
    QTRY_VERIFY(link.manager.isConnected());
    QVERIFY(link.state.isConnected());
}

bool UnplugAtEveryPhaseTest::reconnectsWithinTwoTicks(Link &link)
{
    for (int tick = 0; tick < 2; ++tick) {
        link.watchdog.tick();
        if (!QTest::qWaitFor([&link] { return !link.manager.isConnecting(); }, 7000))
            return false;
        if (link.manager.isConnected())
            return link.state.isConnected()
                   && link.state.deviceInfo().deviceName == link.device.deviceInfo().deviceName;
    }
    return false;
}

// The port has gone: the next tick tears the link down and clears the
// device data, and no descriptor of the port stays open.
void UnplugAtEveryPhaseTest::dropWithTheNextTick(Link &link)
{
    link.watchdog.tick();
    QVERIFY(m_log.contains(portGoneAction));
    QVERIFY(!link.state.isConnected());
    QCOMPARE(link.state.deviceInfo().deviceName, QString());
    QTRY_VERIFY(!link.manager.isConnected());
    QVERIFY(!link.manager.portName());
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);
}

// Both attempts end by the handshake time-out; they run side by side so
// that the test waits for it once.
void UnplugAtEveryPhaseTest::duringTheSettleOrTheHandshake()
{
    Link settling;
    Link handshaking;
    SimulatedPort *settlingPort = plugDevice(settling, QStringLiteral("ttyACM0"));
    SimulatedPort *handshakingPort = plugDevice(handshaking, QStringLiteral("ttyACM1"));
    handshaking.device.setSilent(true);
    QObject::connect(
        &handshaking.device, &SimulatedDevice::lineReceived, this,
        [this, handshakingPort](const QString &line) {
            if (line == u"CONFIG")
                m_bed->unplug(handshakingPort);
        },
        Qt::QueuedConnection);

    auto settleAttempt = settling.manager.connect(settlingPort->systemName(), &settling.state);
    auto handshakeAttempt = handshaking.manager.connect(handshakingPort->systemName(), &handshaking.state);
    QTest::qWait(100);
    QVERIFY(settling.manager.isConnecting());
    m_bed->unplug(settlingPort);

    for (QCoro::Task<qv::Result<void>> *attempt : {&settleAttempt, &handshakeAttempt}) {
        const qv::Result<void> outcome = QCoro::waitFor(*attempt);
        QVERIFY(!outcome);
        QCOMPARE(outcome.failure().kind, qv::Failure::Kind::noAnswer);
        QCOMPARE(outcome.failure().text.english(), notCompatible);
    }
    QCOMPARE(m_log.count(QStringLiteral("[CONNECT] wrote CONFIG, ok=false")), 1);
    QCOMPARE(handshaking.device.receivedLines(), QStringList{QStringLiteral("CONFIG")});
    for (Link *link : {&settling, &handshaking}) {
        QVERIFY(!link->manager.isConnected() && !link->manager.isConnecting());
        QVERIFY(!link->state.isConnected());
    }
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);

    // Back one after the other: a watchdog takes the first matching port.
    handshaking.device.setSilent(false);
    for (Link *link : {&settling, &handshaking}) {
        SimulatedPort *port = plugDevice(*link);
        QVERIFY(reconnectsWithinTwoTicks(*link));
        QCoro::waitFor(link->manager.disconnectDevice());
        m_bed->unplug(port);
    }
}

void UnplugAtEveryPhaseTest::pulledOutAndBack_data()
{
    QTest::addColumn<PullOut>("pullOut");

    QTest::newRow("while idle") << PullOut(&UnplugAtEveryPhaseTest::whileIdle);
    QTest::newRow("during a confirmation wait") << PullOut(&UnplugAtEveryPhaseTest::duringAConfirmationWait);
    QTest::newRow("during the save preset writes") << PullOut(&UnplugAtEveryPhaseTest::duringSavePresetsWrites);
    QTest::newRow("during the touch") << PullOut(&UnplugAtEveryPhaseTest::duringTheTouch);
    QTest::newRow("during the flash") << PullOut(&UnplugAtEveryPhaseTest::duringTheFlash);
}

// Whatever the phase, no port stays open, and the device that comes back is
// connected within two ticks, once an update that held the port lets go,
// with its own data shown again.
void UnplugAtEveryPhaseTest::pulledOutAndBack()
{
    QFETCH(PullOut, pullOut);
    Link link;
    (this->*pullOut)(link);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);

    plugDevice(link);
    if (link.manager.updateInProgress()) {
        link.watchdog.tick();
        QVERIFY(!link.manager.isConnecting());
        link.manager.setUpdateInProgress(false);
    }
    QVERIFY(reconnectsWithinTwoTicks(link));
    // Also where the editor kept an edit that the device never got.
    QCOMPARE(link.state.presets()[3].name, link.device.presets()[3].name);
}

void UnplugAtEveryPhaseTest::whileIdle(Link &link)
{
    SimulatedPort *port = plugDevice(link);
    connectByTick(link);

    m_bed->unplug(port);
    dropWithTheNextTick(link);
    link.watchdog.tick();
    QVERIFY(!link.manager.isConnecting());
}

// The tick notices the loss while the wait runs; the wait still ends by
// its own time-out, and the unconfirmed preset is reported, nothing changed.
void UnplugAtEveryPhaseTest::duringAConfirmationWait(Link &link)
{
    SimulatedPort *port = plugDevice(link);
    connectByTick(link);
    link.device.setConfirmations(SimulatedDevice::Confirmations::Unanswered);
    const qint64 presetBefore = link.state.presets()[1].stat;
    QSignalSpy failures(&link.state, &qv::AppState::presetActivationFailures);

    auto toggle = link.state.togglePreset(1);
    m_bed->unplug(port);
    dropWithTheNextTick(link);
    QVERIFY(!toggle.isReady());
    QCOMPARE(QCoro::waitFor(toggle).failure().kind, qv::Failure::Kind::unanswered);
    QTRY_COMPARE(failures.size(), 1);
    QCOMPARE(failures.first().first().toInt(), 1);
    QCOMPARE(link.state.presets()[1].stat, presetBefore);
    QVERIFY(!link.state.actionError());
}

// The three writes meet a port that has gone: the preset is saved here
// only, and after the reconnection the device's own preset is shown again.
void UnplugAtEveryPhaseTest::duringSavePresetsWrites(Link &link)
{
    SimulatedPort *port = plugDevice(link);
    connectByTick(link);

    m_bed->unplug(port);
    auto save = link.state.savePreset(3, QStringLiteral("Lead"));
    QVERIFY(save.isReady());
    QCOMPARE(link.state.presets()[3].name, QStringLiteral("Lead"));
    dropWithTheNextTick(link);
    QVERIFY(link.device.receivedLines().filter(QStringLiteral("PN 3")).isEmpty());
}

// The update has closed the link; the device drops off its port while the
// touch is under way and its boot loader shows up half a second later.
void UnplugAtEveryPhaseTest::duringTheTouch(Link &link)
{
    SimulatedPort *port = plugDevice(link);
    connectByTick(link);
    link.manager.setUpdateInProgress(true);
    const QStringList portsBefore = qv::BootMode::portNames();
    QCoro::waitFor(link.manager.disconnectDevice());
    link.state.setConnected(false);

    SimulatedPort *bootPort = nullptr;
    PulledDuringTheTouch ports([this, port, &bootPort] {
        m_bed->unplug(port);
        QTimer::singleShot(500ms, this, [this, &bootPort] { bootPort = m_bed->plug(PortDescriptor::bootLoader()); });
    });
    const qv::Result<QString> found =
        QCoro::waitFor(qv::BootMode::enterBootMode(port->systemName(), portsBefore, &ports));
    QVERIFY2(found, qPrintable(found ? QString() : found.failure().cause));
    QCOMPARE(*found, QStringLiteral("/dev/ttyACM1"));
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);
    link.watchdog.tick();
    QVERIFY(!link.manager.isConnecting());

    // The device goes back to its application.
    m_bed->unplug(bootPort);
}

// The boot loader's port goes while esptool writes to it.
void UnplugAtEveryPhaseTest::duringTheFlash(Link &link)
{
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const std::optional<QString> arch = qv::Flasher::macArch();
    QVERIFY(arch);
    QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("tools/esptool/linux"))));
    QVERIFY(QFile::link(QStringLiteral(FAKE_ESPTOOL_PATH),
                        tree.filePath(QStringLiteral("tools/esptool/linux/esptool-")) + *arch));
    QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("tmp"))));
    const QString workingDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tree.path()));
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", tree.filePath(QStringLiteral("tmp")).toLocal8Bit());

    qputenv("FAKE_ESPTOOL_PAUSE_MS", "3000");
    link.manager.setUpdateInProgress(true);
    SimulatedPort *bootPort = m_bed->plug(PortDescriptor::bootLoader());
    bool pulled = false;
    QStringList lines;
    const auto onLine = [this, bootPort, &pulled, &lines](const QString &line) {
        lines.append(line);
        if (pulled || !line.startsWith(QStringLiteral("Writing at")))
            return;
        pulled = true;
        QMetaObject::invokeMethod(
            this, [this, bootPort] { m_bed->unplug(bootPort); }, Qt::QueuedConnection);
    };
    const qv::Result<void> result =
        QCoro::waitFor(qv::Flasher::flash(firmwareImage(), onLine, bootPort->systemName(), 4));

    QDir::setCurrent(workingDirectory);
    qputenv("TMPDIR", tmpdir);
    qunsetenv("FAKE_ESPTOOL_PAUSE_MS");
    QVERIFY(pulled);
    QVERIFY2(!result, qPrintable(lines.join(u'\n')));
    // esptool ran and gave up, rather than failing to start.
    QVERIFY2(result.failure().cause.startsWith(QStringLiteral("esptool: failed with exit code ")),
             qPrintable(result.failure().cause));
    QVERIFY2(!lines.filter(QStringLiteral("stopped answering")).isEmpty(), qPrintable(lines.join(u'\n')));
    QCOMPARE(QDir(tree.filePath(QStringLiteral("tmp"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

QV_TEST_BED_MAIN(UnplugAtEveryPhaseTest)

#include "tst_unplug_at_every_phase.moc"
