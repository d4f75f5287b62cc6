// A configuration written to the simulated controller: what the comparison
// shows, the lines the controller receives, and what it does not take.

#include "core/configuration/configuration_comparison.h"
#include "core/configuration/configuration_restore.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QCoroTask>
#include <QTest>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// This only names the simulated port; no serial device of the machine is opened.
const QString kPort = QStringLiteral("/dev/ttyACM0");
const QString kSource = QStringLiteral("studio.json");

// A case starts from the configuration that the simulated controller reports, so the expected
// texts and lines depend on the simulator's initial values. Both refusal fields stay empty when
// the controller takes everything.
struct Case {
    const char *name;
    // From the controller's configuration to the one restored.
    std::function<void(Configuration &)> change;
    // A line the controller does not keep, and the report it answers it with.
    QString refusedLine;
    QString refusalReport;
    QStringList comparison; // the settings that differ, as shown
    QString summary;
    QStringList linesReceived; // after the first "CONFIG"
    QStringList notTaken;
};

// The table is built at the first call and lives until the program ends, so references to its rows
// remain valid, including the one that the signal handler below captures.
const QList<Case> &cases()
{
    static const QList<Case> table{
        {"nothing different", [](Configuration &) {}, {}, {}, {}, "no change", {}, {}},
        {"a blank name keeps the controller's",
         [](Configuration &c) {
             // Both forms of blank are covered, spaces and a null string. They count as no change,
             // so nothing is written and no read back is asked for.
             c.deviceName = QStringLiteral("  ");
             c.presets[4].name = QString();
         },
         {},
         {},
         {},
         "no change",
         {},
         {}},
        {"one key",
         [](Configuration &c) { c.pitchRange = 7; },
         {},
         {},
         {"pitch range: 2 → 7"},
         "pitch range 2 → 7",
         {"PR 7", "CONFIG"},
         {}},
        {"a preset's name and values",
         [](Configuration &c) {
             // The spaces around the name are dropped before comparing and writing, so the
             // controller receives "PN 3 Night". The protocol counts presets from 0, which makes
             // this preset 4 in the texts.
             c.presets[3].name = QStringLiteral(" Night ");
             // Two of twelve values change, but the controller gets all three lines of the preset,
             // with the complete list of values and the unchanged states.
             c.presets[3].values[0] = 11;
             c.presets[3].values[11] = -11;
         },
         {},
         {},
         {"preset 4 name: \"Bayati\" → \"Night\"",
          "preset 4 values: -50 2 9 -50 -18 -50 -4 -50 10 17 -50 -10 → 11 2 9 -50 -18 -50 -4 -50 10 17 -50 -11"},
         "preset 4: renamed, 2 values",
         {"PN 3 Night", "PV 3 11 2 9 -50 -18 -50 -4 -50 10 17 -50 -11", "PS 3 0 1 1 0 1 0 1 0 1 1 0 1", "CONFIG"},
         {}},
        {"harmony: only the lists that differ",
         [](Configuration &c) {
             // Unlike a preset, the harmony settings are written one by one: the mode and the
             // channels go out, the unchanged notes and states do not.
             c.harmonyMode = true;
             c.harmonyChannels[2] = 10;
         },
         {},
         {},
         {"harmony: off → on", "harmony channels: 2 3 4 5 → 2 3 10 5"},
         "harmony off → on; 1 harmony channel",
         {"HMode 1", "HChannels 2 3 10 5", "CONFIG"},
         {}},
        {"a refused value",
         [](Configuration &c) {
             // The controller answers with its old -50 in place of 60, so the setting is reported
             // as not taken. The new device name, changed in the same restore, is still written
             // and taken.
             c.presets[1].values[2] = 60;
             c.deviceName = QStringLiteral("Stage");
         },
         "PV 1 -50 -8 60 6 13 -50 -14 -50 0 -50 14 -20",
         "PV 1 -50 -8 -50 6 13 -50 -14 -50 0 -50 14 -20",
         {"device name: \"QV Studio\" → \"Stage\"",
          "preset 2 values: -50 -8 -50 6 13 -50 -14 -50 0 -50 14 -20 → -50 -8 60 6 13 -50 -14 -50 0 -50 14 -20"},
         "device name \"QV Studio\" → \"Stage\"; preset 2: 1 value",
         {"NAME Stage", "PN 1 Brass Section", "PV 1 -50 -8 60 6 13 -50 -14 -50 0 -50 14 -20",
          "PS 1 0 1 0 1 1 0 1 0 1 0 1 1", "CONFIG"},
         {"preset 2 values: wrote -50 -8 60 6 13 -50 -14 -50 0 -50 14 -20, reads -50 -8 -50 6 13 -50 -14 -50 0 -50 "
          "14 -20"}},
    };
    return table;
}

} // namespace

class ConfigurationRestoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void writesOnlyWhatDiffers_data();
    void writesOnlyWhatDiffers();
    void summaryOfManyChanges();
    void controllerGoneBeforeTheReadBack();
    void controllerSilentAtTheReadBack();

private:
    std::shared_ptr<sim::SimulatedDevice> m_device;
    // The manager owns the backend; this pointer is for unplugging the port during a test and is
    // valid only as long as m_manager lives.
    sim::SimulatedPortBackend *m_backend = nullptr;
    std::unique_ptr<SerialManager> m_manager;
    std::unique_ptr<AppState> m_state;
};

void ConfigurationRestoreTest::init()
{
    m_device = std::make_shared<sim::SimulatedDevice>();
    auto backend = std::make_unique<sim::SimulatedPortBackend>();
    // The device is plugged in before the backend is handed over, so that the manager finds the
    // port when it connects.
    backend->plug({sim::SimulatedPortBackend::qvUsbPortInfo(kPort), m_device, true});
    // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
    // empty.
    m_backend = backend.get();
    m_manager = std::make_unique<SerialManager>(std::move(backend));
    m_state = std::make_unique<AppState>(*m_manager);
    // Waiting here lets the connection finish, including the first "CONFIG" exchange that fills
    // the state. The tests read the controller's configuration from that state.
    QVERIFY(QCoro::waitFor(m_manager->connect(kPort, m_state.get())));
}

void ConfigurationRestoreTest::cleanup()
{
    // The link is closed while the state still exists, and the state goes before the manager, to
    // which it was given a reference.
    QCoro::waitFor(m_manager->disconnectDevice());
    m_state.reset();
    m_manager.reset();
    m_device.reset();
}

void ConfigurationRestoreTest::writesOnlyWhatDiffers_data()
{
    // A row carries just its index into the table, and the test looks the case up again.
    QTest::addColumn<int>("row");
    for (int i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << i;
}

void ConfigurationRestoreTest::writesOnlyWhatDiffers()
{
    QFETCH(int, row);
    const Case &c = cases()[row];
    // Starting from the controller's own configuration makes the case's change the sole
    // difference.
    Configuration wanted = configurationOf(*m_state);
    c.change(wanted);
    if (!c.refusedLine.isEmpty()) {
        // The handler plays a controller that corrects a value: on the refused line it reports
        // what it really holds. It must be connected before the restore starts, or the line would
        // pass unanswered.
        connect(m_device.get(), &sim::SimulatedDevice::lineReceived, this, [this, &c](const QString &line) {
            if (line == c.refusedLine)
                m_device->sendReport(c.refusalReport);
        });
    }

    // The comparison is taken before the restore, because reading back updates the state and the
    // differences would be gone.
    const ConfigurationComparison comparison = compareConfigurations(configurationOf(*m_state), wanted);
    QStringList shown;
    // The second argument is the number shown for the first preset: with 1, index 3 reads as
    // preset 4.
    for (const SettingComparison &setting : comparison.differences())
        shown.append(comparisonLine(setting, 1).english());
    QCOMPARE(shown, c.comparison);
    QCOMPARE(comparisonSummary(comparison, 1).english(), c.summary);
    // Every setting is either shown as differing or as staying.
    QCOMPARE(comparison.settings.size(), 1 + 12 * 3 + 7);

    const Result<RestoreOutcome> restored = QCoro::waitFor(restoreConfiguration(*m_state, wanted, kSource));
    QVERIFY2(restored, restored ? "" : qPrintable(restored.failure().text.english()));
    QStringList received = m_device->receivedLines();
    // The first "CONFIG" belongs to the connection made in init(), so it is taken off before the
    // lines of the restore are compared.
    QCOMPARE(received.takeFirst(), QStringLiteral("CONFIG"));
    QCOMPARE(received, c.linesReceived);
    QStringList notTaken;
    for (const SettingComparison &setting : restored->notTaken)
        notTaken.append(notTakenLine(setting, 1).english());
    QCOMPARE(notTaken, c.notTaken);
    // The link must survive the restore, also when the controller refused a value.
    QVERIFY(m_manager->isConnected());
    QVERIFY(m_state->isConnected());
    // Read back on the link that wrote.
    QCOMPARE(m_device->openCount(), 1);
    // Together with the open count this rules out that the port was closed and opened again
    // between writing and reading back.
    QCOMPARE(m_device->closeCount(), 0);
    // The state shows the controller as read back, taken or not.
    if (c.notTaken.isEmpty())
        QVERIFY(!compareConfigurations(configurationOf(*m_state), wanted).hasDifferences());
}

void ConfigurationRestoreTest::summaryOfManyChanges()
{
    const Configuration current = configurationOf(*m_state);
    Configuration wanted = current;
    // Flipping one state in five presets gives enough changes for the summary to count the presets
    // instead of describing them.
    for (int i = 0; i < 5; ++i)
        wanted.presets[i].stats[0] = wanted.presets[i].stats[0] == 1 ? 0 : 1;
    wanted.harmonyNoteIndexes = {5, 5, 5, 5};
    wanted.harmonyKeyIndex = 9;
    const ConfigurationComparison comparison = compareConfigurations(current, wanted);
    QCOMPARE(comparisonSummary(comparison, 1).english(),
             QStringLiteral("5 presets changed; harmony key 0 → 9; 4 harmony notes"));
    // The entries of a list, one by one, for a view that shows them so.
    const SettingComparison notes = comparison.differences().constLast();
    QCOMPARE(notes.setting, Setting::harmonyNotes);
    QCOMPARE(notes.entryChanges.size(), 4);
    QCOMPARE(notes.entryChanges[2].index, 2);
    QCOMPARE(notes.entryChanges[2].oldValue, -1);
    QCOMPARE(notes.entryChanges[2].newValue, 5);
    // Putting two presets back leaves three changed, few enough to be described one by one. The
    // summary is asked to count from 0 this time, so they appear as presets 0 to 2.
    wanted.presets[4] = current.presets[4];
    wanted.presets[3] = current.presets[3];
    QCOMPARE(comparisonSummary(compareConfigurations(current, wanted), 0).english(),
             QStringLiteral("preset 0: 1 state; preset 1: 1 state; preset 2: 1 state; harmony key 0 → 9; 4 harmony "
                            "notes"));
}

void ConfigurationRestoreTest::controllerGoneBeforeTheReadBack()
{
    Configuration wanted = configurationOf(*m_state);
    wanted.pitchRange = 9;
    // Unplugging in answer to the line places the loss exactly after the first write and before
    // the read back, without depending on timing.
    connect(m_device.get(), &sim::SimulatedDevice::lineReceived, this, [this](const QString &line) {
        if (line == u"PR 9")
            m_backend->unplug(kPort);
    });
    const Result<RestoreOutcome> restored = QCoro::waitFor(restoreConfiguration(*m_state, wanted, kSource));
    QVERIFY(!restored);
    QCOMPARE(restored.failure().kind, Failure::Kind::portGone);
    QCOMPARE(restored.failure().text.english(),
             QStringLiteral("The controller went away during the restore; some settings may "
                            "not have been written."));
    // The one "CONFIG" is from connecting, so the controller was never asked for its configuration
    // after the loss.
    QCOMPARE(m_device->receivedLines().count(QStringLiteral("CONFIG")), 1);
}

void ConfigurationRestoreTest::controllerSilentAtTheReadBack()
{
    Configuration wanted = configurationOf(*m_state);
    wanted.pitchRange = 9;
    // Silence is set after connecting, as the connection itself needs answers. The controller
    // still records the lines it receives but no longer replies.
    m_device->setSilent(true);
    const Result<RestoreOutcome> restored = QCoro::waitFor(restoreConfiguration(*m_state, wanted, kSource));
    QVERIFY(!restored);
    // A missing answer is a different kind of failure from a lost port, because the controller may
    // still be plugged in.
    QCOMPARE(restored.failure().kind, Failure::Kind::noAnswer);
    QCOMPARE(restored.failure().text.english(), QStringLiteral("The controller did not send its configuration again."));
    // Skipping the line from connecting shows that the setting was written and the read back
    // requested, so the failure lies in the missing reply.
    QCOMPARE(m_device->receivedLines().mid(1), (QStringList{QStringLiteral("PR 9"), QStringLiteral("CONFIG")}));
    // The link stays: the controller is still there.
    QVERIFY(m_manager->isConnected());
    QCOMPARE(m_device->closeCount(), 0);
}

QTEST_GUILESS_MAIN(ConfigurationRestoreTest)
#include "tst_configuration_restore.moc"
