// Undo and redo through the edit history against the simulated controller:
// the user's edits are made through AppState, the steps are asked of the
// history, and the lines that reach the controller are checked.

#include "core/configuration/configuration_restore.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/tuning/key_mapping.h"
#include "core/tuning/scala_scale.h"
#include "core/tuning/tuning_edits.h"
#include "core/undo/edit_history.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QCoroTask>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qv;
using qv::sim::SimulatedDevice;

namespace {

const QString qvPort = QStringLiteral("/dev/ttyACM0");

const ActionName rastImport{ActionName::Kind::import, QStringLiteral("rast.scl")};

// Rast with its tonic on D: its half-flats C# and F# on at -50, every other
// key off at 0.
TwelveKeys rastOnD()
{
    const Result<ScalaScale> rast =
        readScalaText("Rast\n7\n200.0\n350.0\n500.0\n700.0\n900.0\n1050.0\n2/1\n");
    const Result<TwelveKeys> keys = rast ? placeOnKeys(*rast, 2) : Result<TwelveKeys>(rast.failure());
    return keys ? *keys : TwelveKeys{};
}

// From the controller's first buttons (preset 0: -20 -50 -6 -50 8 15 -50 -12
// -50 2 -50 16, on at C D E F G A B) to Rast on D: a key goes off before its
// value changes, and on once its value has taken.
const QStringList rastSent{"B 0",    "BV 0 0", "B 1",    "B 2",    "BV 2 0",  "BV 3 0", "B 4",
                           "BV 4 0", "B 5",    "BV 5 0", "B 6",    "B 7",     "BV 7 0", "BV 8 0",
                           "B 9",    "BV 9 0", "BV 10 0", "B 11", "BV 11 0"};
// And back, newest first: each key's old value returns before it goes on
// again.
const QStringList rastTakenBack{"BV 11 16", "B 11", "BV 10 -50", "BV 9 2",   "B 9",     "BV 8 -50", "BV 7 -12",
                                "B 7",      "B 6",  "BV 5 15",   "B 5",      "BV 4 8",  "B 4",      "BV 3 -50",
                                "BV 2 -6",  "B 2",  "B 1",       "BV 0 -20", "B 0"};

} // namespace

class EditHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void steps_data();
    void steps();
    void undoWaitsForTheEditStillWaitingForItsAnswer();
    void disconnectingClearsAndNothingIsRecordedWhileDisconnected();
    void anEditThatCannotBeTakenBackStartsAfresh();
    void anImportIsOneStep();
    void aRestoreIsOneStepAndKeepsTheStepsBeforeIt();
    void aReportDropsOnlyTheKeyItOverrides();
    void aRefusalInTheMiddleOfAGroupKeepsTheStep();
    void aRefusedKeyboardModeIsOneStepWithItsResets();
    void anEditByHandDuringAnImportIsAStepOfItsOwn();

private:
    QStringList newLines() const { return m_device->receivedLines().mid(m_linesSeen); }
    // Runs one word of a script (see steps_data); a word ending in "!" is
    // started without waiting for it to end.
    void act(const QString &word);
    // Until no edit and no step waits for the controller.
    void settle();
    // The first setting in which the editor and the controller differ, or empty.
    QString differenceFromTheController() const;
    // What the menu would take back and do again: "import rast.scl", "pitchRange", "-".
    QString nextSteps() const;

    std::shared_ptr<SimulatedDevice> m_device;
    sim::SimulatedPortBackend *m_ports = nullptr;
    std::unique_ptr<SerialManager> m_manager;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<EditHistory> m_history;
    qsizetype m_linesSeen = 0;
};

void EditHistoryTest::init()
{
    m_device = std::make_shared<SimulatedDevice>();
    auto ports = std::make_unique<sim::SimulatedPortBackend>();
    m_ports = ports.get();
    m_ports->plug({sim::SimulatedPortBackend::qvUsbPortInfo(qvPort), m_device, true});
    m_manager = std::make_unique<SerialManager>(std::move(ports));
    m_state = std::make_unique<AppState>(*m_manager);
    m_history = std::make_unique<EditHistory>(*m_state);
    const Result<void> connected = QCoro::waitFor(m_manager->connect(qvPort, m_state.get()));
    QVERIFY2(connected, connected ? "" : qPrintable(connected.failure().text.english()));
    QVERIFY(m_state->isConnected());
    m_linesSeen = m_device->receivedLines().size();
}

void EditHistoryTest::cleanup()
{
    if (m_manager)
        QCoro::waitFor(m_manager->disconnectDevice());
    m_history.reset();
    m_state.reset();
    m_manager.reset();
    m_device.reset();
}

void EditHistoryTest::settle()
{
    QTRY_VERIFY(!m_history->isBusy() && !m_state->isAwaitingConfirmation());
}

void EditHistoryTest::act(const QString &script)
{
    const bool wait = !script.endsWith(u'!');
    const QString word = wait ? script : script.chopped(1);
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z+-]+?)(-?\\d+)?(?:=(.+))?$"));
    const QRegularExpressionMatch match = pattern.match(word);
    const QString verb = match.captured(1);
    const int n = match.captured(2).toInt();
    const QString argument = match.captured(3);
    AppState &s = *m_state;

    std::optional<QCoro::Task<Result<void>>> confirmed;
    if (word.startsWith(u'<')) {
        // A report the controller sends on its own: "<T_1>" is "T 1".
        const QString line = word.mid(1, word.size() - 2).replace(u'_', u' ');
        QSignalSpy received(m_manager.get(), &SerialManager::lines);
        m_device->sendReport(line);
        QTRY_VERIFY(!received.isEmpty() && received.last().first().toString() == line);
    } else if (verb == u"undo") {
        m_history->undo();
    } else if (verb == u"redo") {
        m_history->redo();
    } else if (verb == u"mode") {
        // The controller's own keyboard mode, which decides what it refuses.
        m_device->setKeyboardMode(argument.toLongLong());
    } else if (verb == u"B") {
        s.toggleButton(n);
    } else if (verb == u"BV") {
        confirmed = s.setButtonValue(n, argument.toLongLong());
    } else if (verb == u"P") {
        confirmed = s.togglePreset(n);
    } else if (verb == u"T+") {
        confirmed = s.incrementTranspose();
    } else if (verb == u"T-") {
        confirmed = s.decrementTranspose();
    } else if (verb == u"O+") {
        confirmed = s.incrementOctave();
    } else if (verb == u"O-") {
        confirmed = s.decrementOctave();
    } else if (verb == u"TC") {
        s.cancelTranspose();
    } else if (verb == u"SC") {
        s.sendCancel();
    } else if (verb == u"K") {
        confirmed = s.setKey1(n);
    } else if (verb == u"PR") {
        s.setPitchRange(n);
    } else if (verb == u"NAME") {
        s.setDeviceName(argument);
    } else if (verb == u"SAVE") {
        QCoro::waitFor(s.savePreset(n, argument));
    } else if (verb == u"HM") {
        s.setHarmonyMode(n == 1);
    } else if (verb == u"HK") {
        s.setHarmonyKey(n);
    } else if (verb == u"HS") {
        s.setHarmonyScale(n);
    } else if (verb == u"HST") {
        s.setHarmonyStat(n, argument == u"1");
    } else if (verb == u"HN") {
        s.setHarmonyNote(n, argument.toLongLong());
    } else if (verb == u"HC") {
        s.setHarmonyChannel(n, argument.toLongLong());
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown word %1").arg(word)));
    }
    if (!wait)
        return;
    if (confirmed)
        static_cast<void>(QCoro::waitFor(std::move(*confirmed)));
    settle();
}

QString EditHistoryTest::differenceFromTheController() const
{
    const AppState &s = *m_state;
    const SimulatedDevice &d = *m_device;
    for (int i = 0; i < 12; ++i) {
        if (s.buttons()[i] != d.buttons()[i])
            return QStringLiteral("button %1").arg(i);
        const PresetModel &shown = s.presets()[i];
        const PresetModel &stored = d.presets()[i];
        // The controller calls an unnamed preset by its index from 0; the editor counts from 1.
        const bool sameName = shown.name == stored.name || stored.name == QStringLiteral("Preset %1").arg(i);
        if (shown.stat != stored.stat || shown.values != stored.values || shown.stats != stored.stats || !sameName)
            return QStringLiteral("preset %1").arg(i);
    }
    const QList<std::pair<const char *, bool>> fields{
        {"transpose", s.transpose() == d.transpose()},
        {"octave", s.octave() == d.octave()},
        {"pitch range", s.pitchRange() == d.pitchRange()},
        {"keyboard mode", s.deviceInfo().key1Index == d.deviceInfo().key1Index},
        {"name", s.deviceInfo().deviceName == d.deviceInfo().deviceName},
        {"harmony mode", s.harmonyMode() == d.harmonyMode()},
        {"harmony key", s.deviceInfo().harmonyKeyIndex == d.deviceInfo().harmonyKeyIndex},
        {"harmony scale", s.deviceInfo().harmonyScaleIndex == d.deviceInfo().harmonyScaleIndex},
        {"voices", s.harmonyStats() == d.harmonyStats()},
        {"notes", s.harmonyNoteIndexes() == d.harmonyNoteIndexes()},
        {"channels", s.harmonyChannels() == d.harmonyChannels()},
    };
    for (const auto &[field, same] : fields) {
        if (!same)
            return QString::fromLatin1(field);
    }
    return {};
}

void EditHistoryTest::steps_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("lines");

    // The controller starts in "NONE", which takes everything, with preset 0
    // ("Warm Strings") active and loaded: buttons 1 and 3 off at -50, button
    // 0 on at -20. Pitch range 2, transpose and octave 0, name "QV Studio",
    // harmony off, key and scale 0, voices 1 1 0 0, notes 2 4 -1 -1,
    // channels 2 3 4 5. Mode 6 refuses presets 8 to 11 and values beyond ±24.
    // Words: B3 toggles button 3, BV3=7 sets its value, P1 toggles preset 1,
    // T+ T- O+ O- step, TC and SC are "TRP CANCEL" and "SCALE CANCEL", K2 the
    // keyboard mode, PR7 the pitch range, NAME=x, SAVE4=x saves preset 4,
    // HM1 HK3 HS2 HST2=1 HN1=7 HC0=9 the harmony; <T_1> is the report "T 1";
    // mode=6 sets the controller's own mode.
    const auto row = [](const char *name, const char *script, QStringList lines) {
        QTest::newRow(name) << QString::fromUtf8(script) << lines;
    };
    row("key undone and redone", "B3 undo redo", {"B 3", "B 3", "B 3"});
    row("value undone and redone", "BV3=7 undo redo", {"BV 3 7", "BV 3 -50", "BV 3 7"});
    row("two transpose steps undone, one redone", "T+ T+ undo undo redo", {"T 1", "T 1", "T 0", "T 0", "T 1"});
    row("TRP CANCEL undone steps back up", "T+ T+ TC undo", {"T 1", "T 1", "TCANCEL", "T 1", "T 1"});
    row("octave undone", "O- undo", {"TO 0", "TO 1"});
    row("preset activation undone gives back the one before", "P1 undo redo", {"P 1", "P 0", "P 1"});
    row("preset deactivation undone", "P0 undo", {"P 0", "P 0"});
    row("SCALE CANCEL undone", "SC undo", {"CANCEL", "P 0"});
    row("a key set by hand comes back after its preset", "BV3=7 P1 undo", {"BV 3 7", "P 1", "P 0", "BV 3 7"});
    row("keyboard mode undone", "K2 undo", {"K 0 2", "K 0 0"});
    row("pitch range undone and redone", "PR7 undo redo", {"PR 7", "PR 2", "PR 7"});
    row("device name undone", "NAME=Stage undo", {"NAME Stage", "NAME QV Studio"});
    row("preset saved, undone stores its old contents", "SAVE4=Pad undo",
        {"PN 4 Pad", "PV 4 -20 -50 -6 -50 8 15 -50 -12 -50 2 -50 16", "PS 4 1 0 1 0 1 1 0 1 0 1 0 1", "PN 4 Hijaz",
         "PV 4 0 7 -50 -20 -50 -6 -50 8 15 -50 -12 -50", "PS 4 1 1 0 1 0 1 0 1 1 0 1 0"});
    row("harmony mode undone", "HM1 undo", {"HMode 1", "HMode 0"});
    row("harmony key and scale undone newest first", "HK3 HS2 undo undo", {"HKey 3", "HScale 2", "HScale 0", "HKey 0"});
    row("voice state undone", "HST2=1 undo", {"HStats 1 1 1 0", "HStats 1 1 0 0"});
    row("voice note undone", "HN1=7 undo", {"HIndexes 2 7 -1 -1", "HIndexes 2 4 -1 -1"});
    row("voice channel undone and redone", "HC0=9 undo redo",
        {"HChannels 9 3 4 5", "HChannels 2 3 4 5", "HChannels 9 3 4 5"});
    row("nothing to undo or redo", "undo redo", {});
    row("a new edit leaves nothing to redo", "B3 undo B4 redo", {"B 3", "B 3", "B 4"});
    row("two undo requests at once, the second after the first", "B3 T+ undo! undo", {"B 3", "T 1", "T 0", "B 3"});
    row("refused edit is not recorded", "mode=6 BV1=30 undo", {"BV 1 30"});
    row("refused undo stays and is taken once the mode allows it", "mode=6 BV1=7 undo mode=0 undo",
        {"BV 1 7", "BV 1 -50", "BV 1 -50"});
    row("refused redo of a preset stays", "P9 mode=6 undo redo mode=0 redo", {"P 9", "P 0", "P 9", "P 9"});
    row("refused step drops the requests after it", "mode=6 B3 BV1=7 undo! undo", {"B 3", "BV 1 7", "BV 1 -50"});
    row("report on the same setting drops its step", "T+ <T_1> undo", {"T 1"});
    row("report drops only the steps it overrides", "T+ B3 <T_1> undo undo", {"T 1", "B 3", "B 3"});
    row("report of a value drops every step on it", "BV3=7 BV3=9 <BV_3_5> undo", {"BV 3 7", "BV 3 9"});
    row("report of a preset drops the key steps", "B3 BV4=1 <P_2> undo undo", {"B 3", "BV 4 1"});
    row("report of the value already set drops nothing", "PR7 <PR_7> undo", {"PR 7", "PR 2"});
    row("report drops what there was to redo", "PR7 undo <PR_9> redo", {"PR 7", "PR 2"});
    row("report of a preset's name drops its saving", "SAVE0=Pad <PN_0_Lead> undo",
        {"PN 0 Pad", "PV 0 -20 -50 -6 -50 8 15 -50 -12 -50 2 -50 16", "PS 0 1 0 1 0 1 1 0 1 0 1 0 1"});
}

void EditHistoryTest::steps()
{
    QFETCH(QString, script);
    QFETCH(QStringList, lines);

    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        act(word);
        if (QTest::currentTestFailed())
            return;
    }
    settle();
    QCOMPARE(newLines(), lines);
    if (!script.contains(QLatin1String("mode=6")))
        QCOMPARE(differenceFromTheController(), QString());
}

void EditHistoryTest::undoWaitsForTheEditStillWaitingForItsAnswer()
{
    // The controller answers on a later turn: the undo asked for meanwhile
    // waits, then takes back the step that has just been confirmed.
    QCoro::Task<Result<void>> step = m_state->incrementTranspose();
    QVERIFY(m_state->isAwaitingConfirmation());
    m_history->undo();
    QVERIFY(m_history->isBusy());
    QCOMPARE(newLines(), QStringList{QStringLiteral("T 1")});
    settle();
    QCOMPARE(newLines(), (QStringList{QStringLiteral("T 1"), QStringLiteral("T 0")}));
    QCOMPARE(m_state->transpose(), 0);
    QVERIFY(m_history->canRedo());
}

void EditHistoryTest::disconnectingClearsAndNothingIsRecordedWhileDisconnected()
{
    QSignalSpy changes(m_history.get(), &EditHistory::changed);
    act(QStringLiteral("B3"));
    act(QStringLiteral("PR7"));
    act(QStringLiteral("undo"));
    QVERIFY(m_history->canUndo() && m_history->canRedo());

    // As the connection watchdog does when the port has gone.
    m_ports->unplug(qvPort);
    QCoro::waitFor(m_manager->disconnectDevice());
    m_state->setConnected(false);
    QVERIFY(!m_history->canUndo() && !m_history->canRedo());
    QVERIFY(!changes.isEmpty());
    m_state->setPitchRange(9);
    m_state->toggleButton(5);

    m_ports->plug({sim::SimulatedPortBackend::qvUsbPortInfo(qvPort), m_device, true});
    QVERIFY(QCoro::waitFor(m_manager->connect(qvPort, m_state.get())));
    QVERIFY(m_state->isConnected());
    QVERIFY(!m_history->canUndo() && !m_history->canRedo());
    const qsizetype before = m_device->receivedLines().size();
    act(QStringLiteral("undo"));
    act(QStringLiteral("redo"));
    QCOMPARE(m_device->receivedLines().mid(before), QStringList());
}

void EditHistoryTest::anEditThatCannotBeTakenBackStartsAfresh()
{
    // No "NAME" line gives back an empty name: renaming a controller that had
    // none cannot be undone, and what came before it is left behind with it.
    QCoro::waitFor(m_manager->disconnectDevice());
    m_state->setConnected(false);
    m_device->setDeviceName(QString());
    QVERIFY(QCoro::waitFor(m_manager->connect(qvPort, m_state.get())));
    QCOMPARE(m_state->deviceInfo().deviceName, QString());
    m_linesSeen = m_device->receivedLines().size();

    act(QStringLiteral("B3"));
    QVERIFY(m_history->canUndo());
    act(QStringLiteral("NAME=Stage"));
    QVERIFY(!m_history->canUndo());
    act(QStringLiteral("undo"));
    QCOMPARE(newLines(), (QStringList{QStringLiteral("B 3"), QStringLiteral("NAME Stage")}));
}

QString EditHistoryTest::nextSteps() const
{
    const auto named = [](const std::optional<ActionName> &name) {
        if (!name)
            return QStringLiteral("-");
        const QString kind = QString::number(int(name->kind));
        return name->subject.isEmpty() ? kind : kind + u' ' + name->subject;
    };
    return named(m_history->nextUndo()) + QStringLiteral(" / ") + named(m_history->nextRedo());
}

void EditHistoryTest::anImportIsOneStep()
{
    const std::array<ButtonModel, 12> before = m_state->buttons();
    const ButtonsSent sent = QCoro::waitFor(sendToButtons(*m_state, rastOnD(), rastImport));
    QVERIFY(sent.refused.isEmpty() && sent.unanswered.isEmpty());
    QCOMPARE(newLines(), rastSent);
    QCOMPARE(m_history->nextUndo(), std::optional(rastImport));

    act(QStringLiteral("undo"));
    QCOMPARE(newLines(), rastSent + rastTakenBack);
    QVERIFY(m_state->buttons() == before);
    QVERIFY(!m_history->canUndo());
    QCOMPARE(m_history->nextRedo(), std::optional(rastImport));

    act(QStringLiteral("redo"));
    QCOMPARE(newLines(), rastSent + rastTakenBack + rastSent);
    QVERIFY(m_state->buttons() == rastOnD());
    QCOMPARE(m_history->nextUndo(), std::optional(rastImport));
    QCOMPARE(differenceFromTheController(), QString());
}

void EditHistoryTest::aRestoreIsOneStepAndKeepsTheStepsBeforeIt()
{
    act(QStringLiteral("B3"));
    Configuration stage = configurationOf(*m_state);
    stage.deviceName = QStringLiteral("Stage");
    stage.pitchRange = 7;
    const ActionName restore{ActionName::Kind::restore, QStringLiteral("Stage 2026-12-18.json")};
    const Result<RestoreOutcome> restored =
        QCoro::waitFor(restoreConfiguration(*m_state, stage, QStringLiteral("Stage 2026-12-18.json")));
    QVERIFY(restored && restored->notTaken.isEmpty());
    // Read back on the open link: the history is still there.
    QCOMPARE(m_device->openCount(), 1);
    QCOMPARE(m_history->nextUndo(), std::optional(restore));

    act(QStringLiteral("undo"));
    QCOMPARE(m_state->deviceInfo().deviceName, QStringLiteral("QV Studio"));
    QCOMPARE(m_state->pitchRange(), 2);
    act(QStringLiteral("undo"));
    act(QStringLiteral("redo"));
    act(QStringLiteral("redo"));
    QCOMPARE(newLines(), QStringList({"B 3", "NAME Stage", "PR 7", "CONFIG", "PR 2", "NAME QV Studio", "B 3", "B 3",
                                      "NAME Stage", "PR 7"}));
    QCOMPARE(differenceFromTheController(), QString());
}

void EditHistoryTest::aReportDropsOnlyTheKeyItOverrides()
{
    QCoro::waitFor(sendToButtons(*m_state, rastOnD(), rastImport));
    // The controller sets E by its own buttons: the import's value for E is
    // no longer the user's to take back.
    act(QStringLiteral("<BV_4_5>"));
    QCOMPARE(m_history->nextUndo(), std::optional(rastImport));
    act(QStringLiteral("undo"));
    QStringList back = rastTakenBack;
    back.removeOne(QStringLiteral("BV 4 8"));
    QCOMPARE(newLines(), rastSent + back);
    QCOMPARE(m_state->buttons()[4].value, 5);
    QCOMPARE(differenceFromTheController(), QString());
}

void EditHistoryTest::aRefusalInTheMiddleOfAGroupKeepsTheStep()
{
    QCoro::waitFor(sendToButtons(*m_state, rastOnD(), rastImport));
    // Values beyond ±24 are refused now: B's 16 goes back, A#'s -50 does not.
    act(QStringLiteral("mode=6"));
    act(QStringLiteral("undo"));
    QCOMPARE(newLines(), rastSent + QStringList({"BV 11 16", "B 11", "BV 10 -50"}));
    QCOMPARE(m_state->actionError().value_or(ShownText()).english(),
             std::optional(QStringLiteral("Scale value out of range for current keyboard mode.")));
    QCOMPARE(m_state->buttons()[11].value, 16);
    QCOMPARE(nextSteps(), QString::number(int(ActionName::Kind::import)) + QStringLiteral(" rast.scl / -"));

    // Once the mode allows it, Undo goes on where it stopped.
    act(QStringLiteral("mode=0"));
    act(QStringLiteral("undo"));
    QCOMPARE(newLines(), rastSent + QStringList({"BV 11 16", "B 11", "BV 10 -50"}) + rastTakenBack.mid(2));
    QCOMPARE(nextSteps(), QStringLiteral("- / ") + QString::number(int(ActionName::Kind::import))
                              + QStringLiteral(" rast.scl"));
    QCOMPARE(differenceFromTheController(), QString());
}

void EditHistoryTest::aRefusedKeyboardModeIsOneStepWithItsResets()
{
    act(QStringLiteral("T+"));
    act(QStringLiteral("T+"));
    // No such mode: the controller refuses it and resets transpose and the keys.
    act(QStringLiteral("K99"));
    QCOMPARE(m_state->transpose(), 0);
    QCOMPARE(m_history->nextUndo()->kind, ActionName::Kind::keyboardMode);

    act(QStringLiteral("undo"));
    // The keys first, then transpose, then the mode: newest first.
    QCOMPARE(newLines(), QStringList({"T 1",      "T 1", "K 0 99", "BV 0 -20", "B 0",      "BV 2 -6", "B 2",
                                      "BV 4 8",   "B 4", "BV 5 15", "B 5",     "BV 7 -12", "B 7",     "BV 9 2",
                                      "B 9",      "BV 11 16", "B 11", "T 1",   "T 1",      "K 0 0"}));
    QCOMPARE(m_state->transpose(), 2);
    QCOMPARE(m_state->deviceInfo().key1Index, 0);
    QCOMPARE(m_history->nextUndo()->kind, ActionName::Kind::transpose);
    QCOMPARE(differenceFromTheController(), QString());
}

void EditHistoryTest::anEditByHandDuringAnImportIsAStepOfItsOwn()
{
    QCoro::Task<ButtonsSent> import = sendToButtons(*m_state, rastOnD(), rastImport);
    // While the import waits for its first answer: a pitch range by hand,
    // and an undo, which waits for the import to end.
    QVERIFY(m_state->isActionUnderWay());
    m_state->setPitchRange(7);
    m_history->undo();
    QVERIFY(m_history->isBusy());
    QCoro::waitFor(std::move(import));
    settle();
    // The pitch range was the newest step.
    QCOMPARE(m_state->pitchRange(), 2);
    QVERIFY(m_state->buttons() == rastOnD());
    QCOMPARE(m_history->nextUndo(), std::optional(rastImport));
    act(QStringLiteral("undo"));
    QStringList expected = rastSent;
    expected.insert(2, QStringLiteral("PR 7"));
    QCOMPARE(newLines(), expected + QStringList{QStringLiteral("PR 2")} + rastTakenBack);
    QCOMPARE(differenceFromTheController(), QString());
}

QTEST_GUILESS_MAIN(EditHistoryTest)

#include "tst_edit_history.moc"
