// When the editor keeps a snapshot of the simulated controller: at each
// connection, once its configuration is read, and after the user's edits
// have been followed by the idle interval.

#include "core/configuration/configuration_history.h"
#include "core/configuration/history_keeper.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;
using namespace std::chrono_literals;

namespace {

const QString kPort = QStringLiteral("/dev/ttyACM0");

} // namespace

// The tests read the history through an object of their own, never through the keeper, so they see
// what was stored under m_root. The keeper is created inside each test because the idle interval
// differs.
class HistoryKeeperTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void eachConnectionKeepsAChangedConfiguration();
    void editsFollowedByQuietKeepOneSnapshot();

private:
    bool connect();
    QList<HistorySnapshot> snapshots() const
    {
        return ConfigurationHistory(QStringLiteral("QV Studio"), QStringLiteral("QV-12"), m_root->path()).snapshots();
    }
    // One number stands for each snapshot, newest first: {11, 2} means two snapshots, the later
    // one taken at pitch range 11.
    QList<qint64> pitchRanges() const
    {
        QList<qint64> ranges;
        for (const HistorySnapshot &snapshot : snapshots())
            ranges.append(snapshot.configuration->pitchRange);
        return ranges;
    }

    std::unique_ptr<QTemporaryDir> m_root;
    // Shared with the backend, so that a test can still change the controller while the editor is
    // disconnected.
    std::shared_ptr<sim::SimulatedDevice> m_device;
    std::unique_ptr<SerialManager> m_manager;
    std::unique_ptr<AppState> m_state;
};

void HistoryKeeperTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_device = std::make_shared<sim::SimulatedDevice>();
    auto backend = std::make_unique<sim::SimulatedPortBackend>();
    backend->plug({sim::SimulatedPortBackend::qvUsbPortInfo(kPort), m_device, true});
    m_manager = std::make_unique<SerialManager>(std::move(backend));
    m_state = std::make_unique<AppState>(*m_manager);
}

// The link is closed while the state still exists; then the state goes before the manager it was
// built on.
void HistoryKeeperTest::cleanup()
{
    // There is no manager if init() stopped at its directory check.
    if (m_manager)
        QCoro::waitFor(m_manager->disconnectDevice());
    m_state.reset();
    m_manager.reset();
}

// Hides QObject::connect inside this class; a signal connection here would need the qualified
// name.
bool HistoryKeeperTest::connect()
{
    const Result<void> connected = QCoro::waitFor(m_manager->connect(kPort, m_state.get()));
    return connected && m_state->isConnected();
}

void HistoryKeeperTest::eachConnectionKeepsAChangedConfiguration()
{
    // An hour of idle time cannot pass during the test, so any snapshot found here comes from a
    // connection.
    const HistoryKeeper keeper(*m_manager, *m_state, 1h, m_root->path());
    QVERIFY(snapshots().isEmpty());

    QVERIFY(connect());
    QCOMPARE(pitchRanges(), QList<qint64>{2});

    // Connected again with nothing changed: nothing new.
    QCoro::waitFor(m_manager->disconnectDevice());
    QVERIFY(connect());
    QCOMPARE(pitchRanges(), QList<qint64>{2});

    // Changed on the controller itself while the editor was away.
    QCoro::waitFor(m_manager->disconnectDevice());
    // Handed straight to the device while no link is open, so the editor can learn of the 11 only
    // by reading the configuration at the next connection.
    m_device->receive("PR 11\n");
    QVERIFY(connect());
    QCOMPARE(pitchRanges(), (QList<qint64>{11, 2}));
    QCOMPARE(historySummary(snapshots().constFirst(), 1).english(), QStringLiteral("pitch range 2 → 11"));
}

void HistoryKeeperTest::editsFollowedByQuietKeepOneSnapshot()
{
    // Short enough to wait for, yet long enough for the check right after the edits to still find
    // the old list.
    const HistoryKeeper keeper(*m_manager, *m_state, 300ms, m_root->path());
    QVERIFY(connect());
    QCOMPARE(pitchRanges(), QList<qint64>{2});

    m_state->setPitchRange(9);
    m_state->setHarmonyChannel(0, 16);
    // Not yet: the interval runs from the last edit.
    QCOMPARE(pitchRanges(), QList<qint64>{2});
    // Exactly two entries: a snapshot per edit would give {9, 9, 2}. The summary below names both
    // edits, so the one snapshot holds them together.
    QTRY_COMPARE_WITH_TIMEOUT(pitchRanges(), (QList<qint64>{9, 2}), 5000);
    QCOMPARE(historySummary(snapshots().constFirst(), 1).english(),
             QStringLiteral("pitch range 2 → 9; 1 harmony channel"));
}

QTEST_GUILESS_MAIN(HistoryKeeperTest)
#include "tst_history_keeper.moc"
