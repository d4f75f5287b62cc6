// The connection watchdog's decisions, against the real libserialport on
// simulated USB ports. Ticks are called directly except where the timer is
// what is being tested.

#include "core/connection/connection_watchdog.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/serial/serial_port_backend.h"
#include "core/serial/tty_hotplug_monitor.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/test_bed_main.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;
using qv::testbed::PortDescriptor;
using qv::testbed::SerialTestBed;
using qv::testbed::SimulatedPort;

namespace {

// Tick log lines are compared as whole strings, so rewording a message in the watchdog breaks
// these tests. When a port has gone, a tick writes the probe line first and the action line
// second.
const QString portGoneProbe = QStringLiteral("[TICK] connected, isPortStillPresent=false");
const QString portGoneAction = QStringLiteral("[TICK] disconnected due to port gone");

// A connection attempt that gets as far as talking to the device sends CONFIG, so this count tells
// one attempt from several even when the final state looks the same.
int configRequests(const qv::sim::SimulatedDevice &device)
{
    return int(device.receivedLines().count(QStringLiteral("CONFIG")));
}

// Ports that cannot be listed the first time they are asked for.
class ListingFailsOnce : public qv::SerialPortBackend {
public:
    // Throws on the first call and returns an empty list afterwards. The counter goes up before
    // the throw, so the failed listing is counted too.
    QList<qv::SerialPortInfo> listPorts() override
    {
        if (++listings == 1)
            throw std::runtime_error("listing failed");
        return {};
    }
    // No port is ever listed, so this is here only to complete the interface.
    QCoro::Task<qv::PortOpenResult> open(QString) override { co_return qv::PortOpenResult{}; }

    int listings = 0;
};

} // namespace

// Most tests call tick() themselves and then poll for the outcome, because a tick only starts a
// connection or a teardown, which ends later in the event loop. Two kinds of evidence are used:
// the state of the manager and the app state, and the [TICK] lines, which also show when a tick
// decided nothing.
class ConnectionWatchdogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstTickConnectsAPluggedDevice();
    void unpluggedDeviceIsDroppedAndReconnectedWhenBack();
    void updateInProgressFreezesEveryDecision();
    void tickDuringAnAttemptStartsNoOther();
    void overlappingTeardownsCloseTheLinkOnce();
    void tickDuringAToolbarDisconnectKeepsTheDeviceData();
    void onlyTheFirstMatchingPortIsTried();
    void failureInsideATickEndsOnlyThatTick();
    void withoutEventsTheTicksDecide();
    void deviceEventsConnectAndDisconnectBetweenTicks();
    void aBurstOfEventsMakesOneDecision();
    void waitingMakesTheTicksDecisions();

private:
    SimulatedPort *plugDevice(const QString &node = QStringLiteral("ttyACM0"));
    void connectByTick();

    std::unique_ptr<SerialTestBed> m_bed;
    std::unique_ptr<qv::sim::SimulatedDevice> m_device;
    std::unique_ptr<qv::SerialManager> m_manager;
    std::unique_ptr<qv::AppState> m_appState;
    std::unique_ptr<qv::ConnectionWatchdog> m_watchdog;
    // Holds only the lines that begin with [TICK]; tests clear it to look at the ticks that
    // follow.
    QStringList m_tickLog;
};

void ConnectionWatchdogTest::init()
{
    m_bed = std::make_unique<SerialTestBed>();
    m_device = std::make_unique<qv::sim::SimulatedDevice>();
    m_manager = std::make_unique<qv::SerialManager>();
    m_appState = std::make_unique<qv::AppState>(*m_manager);
    m_watchdog = std::make_unique<qv::ConnectionWatchdog>(*m_manager, *m_appState);
    m_tickLog.clear();
    // The observer captures this test object, so cleanup() has to remove it before the members it
    // writes to are taken down.
    qv::setLogObserver([this](const QString &line) {
        if (line.startsWith(QStringLiteral("[TICK]")))
            m_tickLog.append(line);
    });
}

void ConnectionWatchdogTest::cleanup()
{
    qv::setLogObserver({});
    // The watchdog goes first, so that it cannot start another attempt while the running one is
    // waited out.
    m_watchdog.reset();
    // An attempt still under way uses the manager and the state; it has to end before either is
    // destroyed.
    QTRY_VERIFY(!m_manager->isConnecting());
    QCoro::waitFor(m_manager->disconnectDevice());
    m_appState.reset();
    m_manager.reset();
    // The ports were given a plain pointer to the device, so the bed that holds them goes before
    // the device.
    m_bed.reset();
    m_device.reset();
}

// Each call attaches the same m_device, whatever the port. Its counters therefore add up over a
// re-plug: an open count of 2 means one connection before and one after.
SimulatedPort *ConnectionWatchdogTest::plugDevice(const QString &node)
{
    SimulatedPort *port = m_bed->plug(PortDescriptor::qvController(node));
    qv::testbed::attachDevice(port, m_device.get());
    return port;
}

void ConnectionWatchdogTest::connectByTick()
{
    m_watchdog->tick();
    QTRY_VERIFY(m_manager->isConnected());
    // Drops whatever was logged on the way, so that callers can compare the log with exactly what
    // their own ticks write.
    m_tickLog.clear();
}

void ConnectionWatchdogTest::firstTickConnectsAPluggedDevice()
{
    SimulatedPort *port = plugDevice();

    m_watchdog->tick();
    // Started, not awaited.
    QVERIFY(m_manager->isConnecting());
    QTRY_VERIFY(m_manager->isConnected());
    QVERIFY(m_appState->isConnected());
    QCOMPARE(m_manager->portName(), std::optional<QString>(port->systemName()));
    QCOMPARE(m_appState->deviceInfo().deviceName, m_device->deviceInfo().deviceName);
    // Starting a connection writes no [TICK] line; the next tick, which finds the link up, writes
    // its probe result.
    QVERIFY(m_tickLog.isEmpty());

    m_watchdog->tick();
    QCOMPARE(m_tickLog, QStringList{QStringLiteral("[TICK] connected, isPortStillPresent=true")});
    QVERIFY(m_manager->isConnected());
}

void ConnectionWatchdogTest::unpluggedDeviceIsDroppedAndReconnectedWhenBack()
{
    SimulatedPort *port = plugDevice();
    connectByTick();

    m_bed->unplug(port);
    m_watchdog->tick();
    QCOMPARE(m_tickLog, (QStringList{portGoneProbe, portGoneAction}));
    // The app state is cleared within the tick itself, whereas the manager is still closing the
    // port, hence the polling on the next line.
    QVERIFY(!m_appState->isConnected());
    QTRY_VERIFY(!m_manager->isConnected());
    QVERIFY(!m_manager->portName());

    m_tickLog.clear();
    // With no port to find, a tick neither logs nor starts an attempt, however often it comes.
    m_watchdog->tick();
    m_watchdog->tick();
    QVERIFY(m_tickLog.isEmpty());
    QVERIFY(!m_manager->isConnecting());

    // The same name comes back, as a re-plugged controller does.
    plugDevice();
    m_watchdog->tick();
    QTRY_VERIFY(m_manager->isConnected());
    QVERIFY(m_appState->isConnected());
    QCOMPARE(m_device->openCount(), 2);
}

void ConnectionWatchdogTest::updateInProgressFreezesEveryDecision()
{
    SimulatedPort *port = plugDevice();
    m_manager->setUpdateInProgress(true);
    m_watchdog->tick();
    QVERIFY(!m_manager->isConnecting());
    // Gives an attempt started by mistake the time to open the port before the checks that it
    // stayed closed.
    QTest::qWait(100);
    QVERIFY(!port->isHostOpen());
    QCOMPARE(m_device->openCount(), 0);

    m_manager->setUpdateInProgress(false);
    connectByTick();

    m_bed->unplug(port);
    m_manager->setUpdateInProgress(true);
    m_watchdog->tick();
    // The tick does not even probe the port: with the update flag set, a lost device still counts
    // as connected in both the manager and the state.
    QVERIFY(m_tickLog.isEmpty());
    QVERIFY(m_manager->isConnected());
    QVERIFY(m_appState->isConnected());

    m_manager->setUpdateInProgress(false);
    // The loss was only held back: the first tick after the update deals with it as usual.
    m_watchdog->tick();
    QCOMPARE(m_tickLog, (QStringList{portGoneProbe, portGoneAction}));
    QTRY_VERIFY(!m_manager->isConnected());
}

void ConnectionWatchdogTest::tickDuringAnAttemptStartsNoOther()
{
    plugDevice();
    m_watchdog->tick();
    QVERIFY(m_manager->isConnecting());
    // One tick comes right after the start and one 100 ms later, so the attempt is met at two
    // different moments.
    m_watchdog->tick();
    QTest::qWait(100);
    m_watchdog->tick();
    QVERIFY(m_tickLog.isEmpty());

    QTRY_VERIFY(m_manager->isConnected());
    // A second attempt would have asked again after its own settle delay.
    QTest::qWait(400);
    QCOMPARE(configRequests(*m_device), 1);
}

void ConnectionWatchdogTest::overlappingTeardownsCloseTheLinkOnce()
{
    SimulatedPort *port = plugDevice();
    connectByTick();

    m_bed->unplug(port);
    // Created after the connection is up, so it counts only what the teardowns announce.
    QSignalSpy announcements(m_manager.get(), &qv::SerialManager::changed);
    m_watchdog->tick();
    // Usually the teardown is still closing the port and a second tick starts
    // another; a teardown that finished at once leaves nothing to overlap.
    m_watchdog->tick();
    // One or two, depending on timing. The number is taken from the log and the announcements are
    // checked against it, so the test holds either way: two teardowns logged must give two
    // announcements.
    const int teardowns = int(m_tickLog.count(portGoneAction));
    QVERIFY(teardowns >= 1);
    QTRY_VERIFY(!m_manager->isConnected());
    // Every teardown ends, each with its announcement; one left waiting
    // forever would also keep its coroutine frame for good.
    QTRY_COMPARE(int(announcements.size()), teardowns);
    QVERIFY(!m_manager->isConnected() && !m_manager->isConnecting());
    QVERIFY(!m_manager->portName());
    // The second teardown must not leave the port open, nor keep the reconnection below from
    // working.
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);

    plugDevice();
    m_watchdog->tick();
    QTRY_VERIFY(m_manager->isConnected());
}

void ConnectionWatchdogTest::tickDuringAToolbarDisconnectKeepsTheDeviceData()
{
    plugDevice();
    connectByTick();
    const QString name = m_appState->deviceInfo().deviceName;
    QVERIFY(!name.isEmpty());

    // The close waits for the reader: the tick lands inside it.
    auto teardown = m_manager->disconnectDevice();
    // Makes sure that the close is really pending; otherwise the tick would find no link and start
    // a connection instead.
    QVERIFY(!teardown.isReady());
    m_watchdog->tick();
    // The port is still there, so the tick sees nothing to tear down, although the link is being
    // closed.
    QCOMPARE(m_tickLog, QStringList{QStringLiteral("[TICK] connected, isPortStillPresent=true")});

    QCoro::waitFor(teardown);
    QVERIFY(!m_manager->isConnected());
    // Closing the link through the manager leaves the app state alone; in these tests it is a tick
    // finding the port gone that clears it.
    QVERIFY(m_appState->isConnected());
    QCOMPARE(m_appState->deviceInfo().deviceName, name);
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);

    // The device was never unplugged, so the next tick connects it again.
    m_watchdog->tick();
    QTRY_VERIFY(m_manager->isConnected());
}

void ConnectionWatchdogTest::onlyTheFirstMatchingPortIsTried()
{
    m_bed->plug(PortDescriptor::otherVendor());
    SimulatedPort *portA = plugDevice(QStringLiteral("ttyACM0"));
    SimulatedPort *portB = m_bed->plug(PortDescriptor::qvController(QStringLiteral("ttyACM1")));
    qv::sim::SimulatedDevice otherDevice;
    qv::testbed::attachDevice(portB, &otherDevice);

    const QList<qv::SerialPortInfo> matching = m_manager->findQvUsbPorts();
    // Three ports are plugged in, but the one from another vendor is not among the matches.
    QCOMPARE(matching.size(), 2);
    // The order of the listing is not assumed: the test looks up which port came first and takes
    // the other, with its device, as the one that must stay untouched.
    SimulatedPort *first = matching.first().name == portA->systemName() ? portA : portB;
    SimulatedPort *second = first == portA ? portB : portA;
    qv::sim::SimulatedDevice *secondDevice = second == portA ? m_device.get() : &otherDevice;

    // The first refuses to open: later ticks try it again, never the other.
    first->setRefusingOpen(true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_watchdog->tick();
        // The attempt has to end before the next tick, since a tick during an attempt does nothing
        // and the loop would then try only once.
        QTRY_VERIFY(!m_manager->isConnecting());
        QVERIFY(!m_manager->isConnected());
    }
    first->setRefusingOpen(false);
    m_watchdog->tick();
    QTRY_VERIFY(m_manager->isConnected());
    QCOMPARE(m_manager->portName(), std::optional<QString>(first->systemName()));
    // Three attempts were made, two refused and one successful, and all of them left the second
    // port alone.
    QCOMPARE(secondDevice->openCount(), 0);
    QVERIFY(secondDevice->receivedLines().isEmpty());
}

void ConnectionWatchdogTest::failureInsideATickEndsOnlyThatTick()
{
    auto backend = std::make_unique<ListingFailsOnce>();
    // Kept before the move, since the manager then owns the backend; valid as long as the manager
    // lives.
    ListingFailsOnce *ports = backend.get();
    qv::SerialManager manager(std::move(backend));
    qv::AppState appState(manager);
    qv::ConnectionWatchdog watchdog(manager, appState);

    watchdog.tick();
    // The exception stops inside tick() and only its text reaches the log.
    QCOMPARE(m_tickLog, QStringList{QStringLiteral("[TICK] failed: listing failed")});

    watchdog.tick();
    // The second tick listed the ports again, so the failure did not stop the watchdog. It found
    // none and logged nothing, which leaves the single line from before.
    QCOMPARE(ports->listings, 2);
    QCOMPARE(m_tickLog.size(), 1);
}

void ConnectionWatchdogTest::withoutEventsTheTicksDecide()
{
    SimulatedPort *port = plugDevice();
    m_watchdog->start();
    // start() does not decide at once: a plugged device is still untouched after 1.5 seconds, and
    // the first timer tick comes later.
    QTest::qWait(1500);
    QVERIFY(!m_manager->isConnecting() && !m_manager->isConnected());
    QCOMPARE(m_device->openCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isConnected(), 5000);

    // No event source: an unplug and a plug-in are each noticed on a tick.
    m_bed->unplug(port);
    QTRY_VERIFY_WITH_TIMEOUT(m_tickLog.contains(portGoneAction), 5000);
    QVERIFY(!m_appState->isConnected());
    QTRY_VERIFY(!m_manager->isConnected());
    plugDevice();
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isConnected(), 5000);
    QCOMPARE(m_device->openCount(), 2);
}

void ConnectionWatchdogTest::deviceEventsConnectAndDisconnectBetweenTicks()
{
    qv::TtyHotplugMonitor monitor;
    QVERIFY(monitor.isWatching());
    // The watchdog does not listen to the monitor by itself; without this connection nothing would
    // happen here, as its timer is not started.
    connect(&monitor, &qv::TtyHotplugMonitor::ttyChanged, m_watchdog.get(), &qv::ConnectionWatchdog::noteDeviceEvent);

    // Never started: no tick ever comes, only the events decide.
    SimulatedPort *port = plugDevice();
    QTRY_VERIFY(m_manager->isConnected());
    QVERIFY(m_appState->isConnected());
    m_bed->unplug(port);
    QTRY_VERIFY(m_tickLog.contains(portGoneAction));
    QVERIFY(!m_appState->isConnected());
    QTRY_VERIFY(!m_manager->isConnected());

    plugDevice();
    QTRY_VERIFY(m_manager->isConnected());
    QCOMPARE(m_device->openCount(), 2);
}

void ConnectionWatchdogTest::aBurstOfEventsMakesOneDecision()
{
    // Never started, so that no tick adds a decision of its own.
    // While an update owns the port, events decide nothing either.
    m_manager->setUpdateInProgress(true);
    plugDevice();
    for (int event = 0; event < 5; ++event)
        m_watchdog->noteDeviceEvent();
    // Long enough for a decision that the events had merely delayed to show up.
    QTest::qWait(200);
    QCOMPARE(m_device->openCount(), 0);

    m_manager->setUpdateInProgress(false);
    for (int event = 0; event < 5; ++event) {
        m_watchdog->noteDeviceEvent();
        // Lets the event loop run between the events, so they are merged over a short time and not
        // just within one pass of the loop.
        QTest::qWait(2);
    }
    QTRY_VERIFY(m_manager->isConnected());
    QCOMPARE(m_device->openCount(), 1);
    QCOMPARE(configRequests(*m_device), 1);

    // Connected, each decision says so in the log: a burst makes one.
    m_tickLog.clear();
    // This time the events come back to back. Five separate decisions would leave five lines in
    // the log; the check below expects one.
    for (int event = 0; event < 5; ++event)
        m_watchdog->noteDeviceEvent();
    QTest::qWait(200);
    QCOMPARE(m_tickLog, QStringList{QStringLiteral("[TICK] connected, isPortStillPresent=true")});
}

// Waited on instead of ticking: each attempt is waited for, a failed one is
// told and tried again, and an update still freezes every decision.
void ConnectionWatchdogTest::waitingMakesTheTicksDecisions()
{
    QSignalSpy failures(m_watchdog.get(), &qv::ConnectionWatchdog::attemptFailed);
    // Nothing is plugged in, so the wait runs out and returns false. No attempt was made, so no
    // failure is told either, which the count of 2 further down relies on.
    QVERIFY(!QCoro::waitFor(m_watchdog->waitUntilConnected(300ms, 100ms)));

    SimulatedPort *port = plugDevice();
    m_manager->setUpdateInProgress(true);
    // Runs out as well, although a matching port is now there: the update flag keeps it from being
    // opened.
    QVERIFY(!QCoro::waitFor(m_watchdog->waitUntilConnected(300ms, 100ms)));
    QVERIFY(!port->isHostOpen());
    QCOMPARE(m_device->openCount(), 0);
    m_manager->setUpdateInProgress(false);

    // The port opens from the third attempt on.
    port->setRefusingOpen(true);
    // The spy was connected first, so it has already counted the current failure when this runs.
    // At the second failure the size is 2, the port stops refusing, and the third attempt
    // succeeds.
    connect(m_watchdog.get(), &qv::ConnectionWatchdog::attemptFailed, port, [port, &failures] {
        if (failures.size() == 2)
            port->setRefusingOpen(false);
    });
    QVERIFY(QCoro::waitFor(m_watchdog->waitUntilConnected(10s, 100ms)));
    QVERIFY(m_appState->isConnected());
    QCOMPARE(m_appState->deviceInfo().deviceName, m_device->deviceInfo().deviceName);
    QCOMPARE(failures.size(), 2);
    for (const QList<QVariant> &failure : failures) {
        QCOMPARE(failure.at(0).toString(), port->systemName());
        // The signal carries the port name first and the failure second.
        const auto told = failure.at(1).value<qv::Failure>();
        QCOMPARE(told.kind, qv::Failure::Kind::portBusy);
        QVERIFY(told.text.english().startsWith(QStringLiteral("Could not open ") + port->systemName()));
    }
    // The two refused attempts never reached the device, so only the third one asked for its
    // configuration.
    QCOMPARE(configRequests(*m_device), 1);
    QVERIFY(m_tickLog.isEmpty());
}

QV_TEST_BED_MAIN(ConnectionWatchdogTest)

#include "tst_connection_watchdog.moc"
