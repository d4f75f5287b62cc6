/*
 * These tests drive the edit operations of AppState and check three things for each: the lines
 * sent to the device, the state fields that change, and how often changed() fires. Data rows name
 * an operation by a text key, which the two maps at the top turn into a call. Setup is fed in
 * through applyDeviceCommand, as if the device had reported it. A snapshot is then taken, the
 * operation runs, and the new snapshot must equal the old one plus the row's listed changes.
 * Operations that wait for an answer get "OK", "NO" or silence from the fixture's device, which
 * exists only after connect().
 */
#include "core/state/app_state.h"
#include "tests/support/fixtures/state_fields.h"
#include "tests/support/fixtures/state_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

using namespace qv;
using namespace std::chrono_literals;

namespace {

using Confirmed = std::function<QCoro::Task<Result<void>>(AppState &)>;
using Immediate = std::function<void(AppState &)>;

// Maps the key used in a data row to an operation that returns a task. The lambdas are not
// coroutines themselves, they only pass on the task AppState returns, so the task needs nothing
// from the function object that started it. A key missing here gives an empty std::function, and
// calling that throws std::bad_function_call, so the keys and the rows must match letter for
// letter.
const QMap<QString, Confirmed> &confirmedOperations()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid across tests.
    static const QMap<QString, Confirmed> operations{
        {"togglePreset(2)", [](AppState &s) { return s.togglePreset(2); }},
        {"togglePreset(5)", [](AppState &s) { return s.togglePreset(5); }},
        {"setButtonValue(4, -12)", [](AppState &s) { return s.setButtonValue(4, -12); }},
        {"incrementOctave", [](AppState &s) { return s.incrementOctave(); }},
        {"decrementOctave", [](AppState &s) { return s.decrementOctave(); }},
        {"incrementTranspose", [](AppState &s) { return s.incrementTranspose(); }},
        {"decrementTranspose", [](AppState &s) { return s.decrementTranspose(); }},
        {"setKey1(3)", [](AppState &s) { return s.setKey1(3); }},
        {"refreshKey1", [](AppState &s) { return s.refreshKey1(); }},
    };
    return operations;
}

// The counterpart for operations checked without any device reply. savePreset returns a task, so
// its lambda runs it to the end with waitFor to fit the void signature. The keys are labels only:
// "setDeviceName(\" Stage \")" really passes two leading spaces and a trailing space and tab.
const QMap<QString, Immediate> &immediateOperations()
{
    static const QMap<QString, Immediate> operations{
        {"toggleButton(3)", [](AppState &s) { s.toggleButton(3); }},
        {"cancelTranspose", [](AppState &s) { s.cancelTranspose(); }},
        {"sendCancel", [](AppState &s) { s.sendCancel(); }},
        {"setPitchRange(7)", [](AppState &s) { s.setPitchRange(7); }},
        {"setDeviceName(\" Stage \")", [](AppState &s) { s.setDeviceName(QStringLiteral("  Stage \t")); }},
        {"setDeviceName(blanks)", [](AppState &s) { s.setDeviceName(QStringLiteral("   ")); }},
        {"setDeviceName(line break)", [](AppState &s) { s.setDeviceName(QStringLiteral("Line\nBreak\r\n")); }},
        {"setHarmonyChannel(2, 10)", [](AppState &s) { s.setHarmonyChannel(2, 10); }},
        {"setHarmonyNote(1, 7)", [](AppState &s) { s.setHarmonyNote(1, 7); }},
        {"setHarmonyStat(3, true)", [](AppState &s) { s.setHarmonyStat(3, true); }},
        {"setHarmonyStat(0, false)", [](AppState &s) { s.setHarmonyStat(0, false); }},
        {"setHarmonyNote(4, 7)", [](AppState &s) { s.setHarmonyNote(4, 7); }},
        {"setHarmonyChannel(-1, 3)", [](AppState &s) { s.setHarmonyChannel(-1, 3); }},
        {"setHarmonyScale(2)", [](AppState &s) { s.setHarmonyScale(2); }},
        {"setHarmonyKey(5)", [](AppState &s) { s.setHarmonyKey(5); }},
        {"setHarmonyMode(true)", [](AppState &s) { s.setHarmonyMode(true); }},
        {"setHarmonyMode(false)", [](AppState &s) { s.setHarmonyMode(false); }},
        {"savePreset(7, blanks)", [](AppState &s) { QCoro::waitFor(s.savePreset(7, QStringLiteral("  "))); }},
        {"savePreset(0, name)", [](AppState &s) { QCoro::waitFor(s.savePreset(0, QStringLiteral(" Lead  Pad "))); }},
        {"restorePreset(3, name)",
         [](AppState &s) {
             // Twelve values and twelve on/off states, one of each per button. The last value is
             // negative so that the sent PV line also shows a sign being kept.
             s.restorePreset(3, QStringLiteral(" Bass "), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12},
                             {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0});
         }},
        {"restorePreset(3, eleven values)",
         [](AppState &s) { s.restorePreset(3, QStringLiteral("Bass"), QList<qint64>(11, 1), QList<qint64>(12, 1)); }},
        {"setHarmonyChannels(16 15 14 13)",
         [](AppState &s) {
             s.setHarmonyChannels({16, 15, 14, 13});
         }},
        {"setHarmonyNoteIndexes(-1 4 -1 7)",
         [](AppState &s) {
             // The two -1 entries are passed on as they stand; the matching row expects them
             // unchanged in both the HIndexes line and the state.
             s.setHarmonyNoteIndexes({-1, 4, -1, 7});
         }},
        {"setHarmonyStats(three voices)",
         [](AppState &s) {
             // One entry short of the four voices; the matching row expects the whole list to be
             // turned down, with nothing sent and nothing stored.
             s.setHarmonyStats({1, 1, 1});
         }},
    };
    return operations;
}

// "taken", or the failure's kind and text: "refused: Octave limit reached…".
QString outcomeText(const Result<void> &outcome)
{
    // A Result is true on success, so failure() is read only past this point.
    if (outcome)
        return QStringLiteral("taken");
    // A failure without text gives its kind alone, with no colon. That is how a refused setKey1
    // comes out as plain "refused".
    const Failure &failure = outcome.failure();
    return Failure::kindName(failure.kind)
           + (failure.text.english().isEmpty() ? QString() : QStringLiteral(": ") + failure.text.english());
}

// Runs an operation to its end and tells its outcome and how many preset
// failures had been published at that moment.
QCoro::Task<std::pair<QString, qsizetype>> failuresAtCompletion(QCoro::Task<Result<void>> operation,
                                                                QSignalSpy *failures)
{
    // The task is a by-value parameter, so the coroutine frame owns it while suspended. The spy is
    // only pointed to and must outlive the returned task. The count is read right after the
    // operation resumes this coroutine, before the event loop can deliver anything queued for a
    // later turn.
    const Result<void> outcome = co_await std::move(operation);
    co_return std::pair{outcomeText(outcome), failures->count()};
}

// Must stay above preset2Stored, which is built from it: globals in one source file are
// initialised in the order they are defined.
const QString twelveValues = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12");
// Device lines that fill preset 2 without activating it: PV carries the values and PS the on/off
// states. The states alternate from 1, so buttons 0, 2, 4, 6, 8 and 10 are on.
const QStringList preset2Stored{QStringLiteral("PV 2 ") + twelveValues, QStringLiteral("PS 2 1 0 1 0 1 0 1 0 1 0 1 0")};
// Field changes when the buttons are reset after preset 2 was loaded. The values go to -50, and
// only the even buttons are listed for stat because the odd ones were already 0.
const QStringList buttonsCleared{"button0.value=-50", "button1.value=-50", "button2.value=-50",  "button3.value=-50",
                                 "button4.value=-50", "button5.value=-50", "button6.value=-50",  "button7.value=-50",
                                 "button8.value=-50", "button9.value=-50", "button10.value=-50", "button11.value=-50",
                                 "button0.stat=0",    "button2.stat=0",    "button4.stat=0",     "button6.stat=0",
                                 "button8.stat=0",    "button10.stat=0"};
// Field changes when the stored preset 2 is loaded over untouched buttons. The odd buttons stay at
// stat 0 and so are left out; the preset's own stat becomes 1.
const QStringList preset2Loaded{"button0.value=1", "button1.value=2",  "button2.value=3",   "button3.value=4",
                                "button4.value=5", "button5.value=6",  "button6.value=7",   "button7.value=8",
                                "button8.value=9", "button9.value=10", "button10.value=11", "button11.value=12",
                                "button0.stat=1",  "button2.stat=1",   "button4.stat=1",    "button6.stat=1",
                                "button8.stat=1",  "button10.stat=1",  "preset2.stat=1"};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. init() and cleanup() run around every row, so no state carries over from
// one row to the next.
class TestEditOperations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Starts each row with a new fixture that is not yet connected. Tests that need a device call
    // connect() themselves.
    void init()
    {
        fixture.emplace();
        state = &fixture->state();
    }

    void cleanup()
    {
        // Cleared before the fixture goes, so the pointer never refers to the state of a destroyed
        // fixture.
        state = nullptr;
        fixture.reset();
    }

    void withoutConnectionEditsStayLocal()
    {
        QSignalSpy changed(state, &AppState::changed);
        QSignalSpy failures(state, &AppState::presetActivationFailures);
        // Three "TO 1" lines bring the octave to its upper limit of 3, and "T 1" brings transpose
        // to 1. The later steps depend on this: the increment must fail, the decrement must give
        // 2, and transpose must rise to 2.
        for (const char *line : {"TO 1", "TO 1", "TO 1", "T 1", "PS 2 1 1 1 1 1 1 1 1 1 1 1 1"})
            state->applyDeviceCommand(QString::fromLatin1(line));
        // Drops the signals caused by the setup, so the counts below start from zero.
        changed.clear();
        auto expected = test::stateFields(*state);

        // The state alone takes them.
        QCOMPARE(outcomeText(QCoro::waitFor(state->setButtonValue(4, -12))), QStringLiteral("taken"));
        // At the limit: nothing at all.
        QCOMPARE(QCoro::waitFor(state->incrementOctave()).failure().kind, Failure::Kind::outOfRange);
        QCOMPARE(outcomeText(QCoro::waitFor(state->decrementOctave())), QStringLiteral("taken"));
        QCOMPARE(outcomeText(QCoro::waitFor(state->incrementTranspose())), QStringLiteral("taken"));
        QCOMPARE(outcomeText(QCoro::waitFor(state->setKey1(3))), QStringLiteral("taken"));
        // One signal for each of the four edits that were taken; the increment refused at the
        // limit adds none.
        QCOMPARE(changed.count(), 4);
        QV_COMPARE_FIELDS(test::stateFields(*state),
                          test::withChanges(expected, {"button4.value=-12", "octave=2", "transpose=2", "key1Index=3"}));

        // A new baseline, so that the next comparison names only what the preset attempt changes.
        expected = test::stateFields(*state);
        // Unlike the edits above, a preset is not applied locally when there is no link. The task
        // fails, and the message it leaves in actionError accounts for the fifth signal.
        QCOMPARE(outcomeText(QCoro::waitFor(state->togglePreset(2))),
                 QStringLiteral("notConnected: Device not connected"));
        QCOMPARE(changed.count(), 5);
        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(expected, {"actionError=Device not connected"}));

        state->toggleButton(3);
        QCOMPARE(state->buttons()[3].stat, 1);
        // A preset failure is published on a later turn of the event loop, so the loop must run
        // before a count of 0 proves anything.
        QCoreApplication::processEvents();
        QCOMPARE(failures.count(), 0);
        QVERIFY2(!fixture->device(), "nothing may be sent without a link");
    }

    // Each row gives the lines applied first, the operation, the one line it must send, the reply
    // in the pieces it arrives in, and the result. The changes column lists only fields that
    // differ from the snapshot, announcements counts changed(), and a failedPreset of -1 means
    // that no preset failure may be published.
    void confirmedEdits_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<bool>("errorShownBefore");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArrayList>("reply");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("announcements");
        QTest::addColumn<int>("failedPreset");
        QTest::addColumn<QString>("outcome");

        // Needed in rows that start with an error showing and end in success. Rows that start
        // without one omit it, since the field does not change.
        const QString cleared = QStringLiteral("actionError=<none>");
        // Twelve values, six states, the activation and the cleared error must all arrive under a
        // single changed() signal.
        QTest::newRow("preset accepted loads it and clears the error")
            << preset2Stored << true << "togglePreset(2)"
            << "P 2" << QByteArrayList{"OK\n"} << QStringList(preset2Loaded) + QStringList{cleared} << 1 << -1 << "taken";
        // Toggling sends the same "P 2" whether the preset is on or off. Here the setup already
        // activated it, so the OK means off, and the buttons return to -50 and 0.
        QTest::newRow("active preset accepted is switched off")
            << QStringList(preset2Stored) + QStringList{"P 2"} << false << "togglePreset(2)"
            << "P 2" << QByteArrayList{"OK\n"} << QStringList(buttonsCleared) + QStringList{"preset2.stat=0"} << 1
            << -1 << "taken";
        // Refusing preset 5 also costs the preset that was active: preset 2 goes off and the
        // buttons are reset, although the request did not name it.
        QTest::newRow("preset refused resets and is published")
            << QStringList(preset2Stored) + QStringList{"P 2"} << false << "togglePreset(5)"
            << "P 5" << QByteArrayList{"NO\n"}
            << QStringList(buttonsCleared)
                   + QStringList{"preset2.stat=0", "actionError=Preset not compatible with current keyboard mode."}
            << 2 << 5 << "refused: Preset not compatible with current keyboard mode."; // the message announces, then the operation does
        QTest::newRow("value accepted") << QStringList{} << true << "setButtonValue(4, -12)"
                                        << "BV 4 -12" << QByteArrayList{"OK\n"}
                                        << QStringList{"button4.value=-12", cleared} << 1 << -1 << "taken";
        QTest::newRow("value refused") << QStringList{} << false << "setButtonValue(4, -12)"
                                       << "BV 4 -12" << QByteArrayList{"NO\n"}
                                       << QStringList{"actionError=Scale value out of range for current keyboard mode."}
                                       << 1 << -1 << "refused: Scale value out of range for current keyboard mode.";
        // Two reports put the octave at 2, so the accepted step ends exactly on the limit of 3.
        QTest::newRow("octave up to the limit")
            << QStringList{"TO 1", "TO 1"} << true << "incrementOctave"
            << "TO 1" << QByteArrayList{"OK\n"} << QStringList{"octave=3", cleared} << 1 << -1 << "taken";
        QTest::newRow("octave down refused")
            << QStringList{} << false << "decrementOctave"
            << "TO 0" << QByteArrayList{"NO\n"}
            << QStringList{"actionError=Octave limit reached for current keyboard mode."} << 1 << -1 << "refused: Octave limit reached for current keyboard mode.";
        QTest::newRow("transpose up to the limit")
            << QStringList(10, "T 1") << false << "incrementTranspose"
            << "T 1" << QByteArrayList{"OK\n"} << QStringList{"transpose=11"} << 1 << -1 << "taken";
        // "T 0" is a step down, not a position: from 0 it leads to -1.
        QTest::newRow("transpose down accepted")
            << QStringList{} << false << "decrementTranspose"
            << "T 0" << QByteArrayList{"OK\n"} << QStringList{"transpose=-1"} << 1 << -1 << "taken";
        QTest::newRow("transpose up refused")
            << QStringList{} << false << "incrementTranspose"
            << "T 1" << QByteArrayList{"NO\n"}
            << QStringList{"actionError=Transpose limit reached for current keyboard mode."} << 1 << -1 << "refused: Transpose limit reached for current keyboard mode.";
        // The device's own "TO 1" moves the octave from 2 to 3 while the operation waits. The OK
        // would then make it 4, so the limit has to be applied again after the wait. Both the
        // report and the operation announce, hence 2.
        QTest::newRow("octave report during the wait, then OK, stays at the limit")
            << QStringList{"TO 1", "TO 1"} << false << "incrementOctave"
            << "TO 1" << QByteArrayList{"TO 1\n", "OK\n"} << QStringList{"octave=3"} << 2 << -1 << "taken";
        // The same at the lower end: ten steps give -10, the report gives -11, and the OK must not
        // go below that. Here both lines come in one piece and must be split.
        QTest::newRow("transpose report during the wait, then OK, stays at the limit")
            << QStringList(10, "T 0") << false << "decrementTranspose"
            << "T 0" << QByteArrayList{"T 0\nOK\n"} << QStringList{"transpose=-11"} << 2 << -1 << "taken";
        // Neither "no" nor "NOT" ends the wait, so a reply has to match in case and as a whole
        // word. "B 1" with a carriage return is still applied as a report, and " O" followed by
        // "K" is joined and accepted despite the leading space.
        QTest::newRow("reply after other lines, in pieces") << QStringList{} << false << "incrementOctave"
                                                            << "TO 1" << QByteArrayList{"no\nNOT\nB 1\r\n O", "K\n"}
                                                            << QStringList{"button1.stat=1", "octave=1"} << 2 << -1 << "taken";
    }

    void confirmedEdits()
    {
        QFETCH(QStringList, setup);
        QFETCH(bool, errorShownBefore);
        QFETCH(QString, operation);
        QFETCH(QString, command);
        QFETCH(QByteArrayList, reply);
        QFETCH(QStringList, changes);
        QFETCH(int, announcements);
        QFETCH(int, failedPreset);
        QFETCH(QString, outcome);

        QVERIFY(fixture->connect());
        for (const QString &line : setup)
            state->applyDeviceCommand(line);
        // This has to come before the snapshot and the spies: the message then counts as part of
        // the starting state, and its own signals are not counted.
        if (errorShownBefore) {
            refuseOneValue();
            QVERIFY(state->actionError());
        }
        const auto before = test::stateFields(*state);
        QSignalSpy changed(state, &AppState::changed);
        QSignalSpy failures(state, &AppState::presetActivationFailures);

        // QCoro tasks start running when called, so the command is already out when this returns,
        // and the task is suspended waiting for the reply.
        auto completion = failuresAtCompletion(confirmedOperations()[operation](*state), &failures);
        QCOMPARE(fixture->takeSentLines(), QStringList{command});
        // Even after a turn of the event loop, no field may change and no signal may fire:
        // confirmed edits take effect only once the answer is in.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        QV_COMPARE_FIELDS(test::stateFields(*state), before);

        for (const QByteArray &chunk : reply)
            fixture->device()->receive(chunk);
        // Runs the event loop until the operation ends, and also brings back the failure count
        // taken at that moment.
        const auto [ended, failuresWhenDone] = QCoro::waitFor(completion);
        QCOMPARE(ended, outcome);

        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(before, changes));
        if (failedPreset < 0) {
            // Gives a wrongly published failure the turn it would need to show up.
            QCoreApplication::processEvents();
            QCOMPARE(failures.count(), 0);
        } else {
            // Published on a later turn, after the operation has finished.
            QCOMPARE(failuresWhenDone, 0);
            QTRY_COMPARE(failures.count(), 1);
            QCOMPARE(failures.first().first().toInt(), failedPreset);
        }
        // Checked last, so that signals from the later turns are counted too.
        QCOMPARE(changed.count(), announcements);
    }

    void keyboardMode_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("outcome");

        // A refusal shows no message.
        QTest::newRow("refused resets transpose and buttons, not presets")
            << "setKey1(3)"
            << "K 0 3" << QByteArray("NO\n") << QStringList(buttonsCleared) + QStringList{"key1Index=3", "transpose=0"}
            << "refused";
        QTest::newRow("accepted") << "setKey1(3)"
                                  << "K 0 3" << QByteArray("OK\n") << QStringList{"key1Index=3"} << "taken";
        QTest::newRow("refresh sends the current mode") << "refreshKey1"
                                                        << "K 0 1" << QByteArray("OK\n") << QStringList{} << "taken";
    }

    // All rows share one setup: preset 2 loaded and active, transpose at 1, keyboard mode "K 0 1"
    // and an error showing. A refusal therefore has something to reset, and the refresh has a mode
    // to send again.
    void keyboardMode()
    {
        QFETCH(QString, operation);
        QFETCH(QString, command);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, changes);
        QFETCH(QString, outcome);

        QVERIFY(fixture->connect());
        for (const QString &line : QStringList(preset2Stored) + QStringList{"P 2", "T 1", "K 0 1"})
            state->applyDeviceCommand(line);
        // The error is in the snapshot and no row lists actionError as a change. So a keyboard
        // mode answer, whether OK or NO, must leave an earlier message standing.
        QVERIFY(!refuseOneValue().isEmpty());
        const auto before = test::stateFields(*state);
        QSignalSpy changed(state, &AppState::changed);

        auto task = confirmedOperations()[operation](*state);
        QCOMPARE(fixture->takeSentLines(), QStringList{command});
        QCOMPARE(changed.count(), 0);
        fixture->device()->receive(reply);
        QCOMPARE(outcomeText(QCoro::waitFor(task)), outcome);

        // One signal in every row, even for the refresh, which changes no field at all.
        QCOMPARE(changed.count(), 1);
        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(before, changes));
    }

    // No keyboard mode: there is nothing to send again.
    void refreshWithoutAKeyboardModeSendsNothing()
    {
        QVERIFY(fixture->connect());
        // -1 stands for no keyboard mode; the refresh depends on it to decide that there is
        // nothing to send.
        QCOMPARE(state->deviceInfo().key1Index, -1);
        QSignalSpy changed(state, &AppState::changed);

        auto refresh = state->refreshKey1();
        // Ready without the event loop having run, so the task ended without waiting for a reply.
        QVERIFY(refresh.isReady());
        QCOMPARE(fixture->takeSentLines(), QStringList{});
        QCOMPARE(changed.count(), 0);
    }

    // An empty commands column means the edit must be ignored: nothing sent, nothing changed, no
    // signal. Otherwise the state changes at once, without an answer from the device.
    void unconfirmedEdits_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("changes");

        const QStringList none;
        QTest::newRow("toggle button") << none << "toggleButton(3)" << QStringList{"B 3"}
                                       << QStringList{"button3.stat=1"};
        QTest::newRow("cancel transpose")
            << QStringList{"T 0"} << "cancelTranspose" << QStringList{"TCANCEL"} << QStringList{"transpose=0"};
        // The stored values and states of preset 2 are not among the changes, so only its
        // activation and the live buttons may be reset.
        QTest::newRow("cancel keeps presets' contents")
            << QStringList(preset2Stored) + QStringList{"P 2"} << "sendCancel" << QStringList{"CANCEL"}
            << QStringList(buttonsCleared) + QStringList{"preset2.stat=0"};
        QTest::newRow("pitch range") << none << "setPitchRange(7)" << QStringList{"PR 7"}
                                     << QStringList{"pitchRange=7"};
        QTest::newRow("device name trimmed")
            << none << "setDeviceName(\" Stage \")" << QStringList{"NAME Stage"} << QStringList{"deviceName=Stage"};
        QTest::newRow("device name of blanks") << none << "setDeviceName(blanks)" << QStringList{} << none;
        // The inner line break becomes a space and the trailing one is dropped. Sent as it was,
        // "Line\nBreak" would reach the device as two commands.
        QTest::newRow("device name stays one line")
            << none << "setDeviceName(line break)" << QStringList{"NAME Line Break"}
            << QStringList{"deviceName=Line Break"};
        // The command has no form for a single voice, so the three untouched channels go along
        // with their current value of 1.
        QTest::newRow("harmony channel sends all four")
            << none << "setHarmonyChannel(2, 10)" << QStringList{"HChannels 1 1 10 1"}
            << QStringList{"harmonyChannels=1 1 10 1"};
        QTest::newRow("harmony note") << QStringList{"HIndexes 3 3 3 3"} << "setHarmonyNote(1, 7)"
                                      << QStringList{"HIndexes 3 7 3 3"} << QStringList{"harmonyNoteIndexes=3 7 3 3"};
        // Switching a voice on writes 1 in its place and leaves the others alone, so the 5 of
        // voice 0 survives.
        QTest::newRow("harmony voice on") << QStringList{"HStats 5 0 0 0"} << "setHarmonyStat(3, true)"
                                          << QStringList{"HStats 5 0 0 1"} << QStringList{"harmonyStats=5 0 0 1"};
        QTest::newRow("harmony voice off") << QStringList{"HStats 5 0 0 0"} << "setHarmonyStat(0, false)"
                                           << QStringList{"HStats 0 0 0 0"} << QStringList{"harmonyStats=0 0 0 0"};
        // Voices count from 0 to 3, so 4 and -1 are the nearest indexes outside the range.
        QTest::newRow("harmony note of a fifth voice") << none << "setHarmonyNote(4, 7)" << QStringList{} << none;
        QTest::newRow("harmony channel of voice -1") << none << "setHarmonyChannel(-1, 3)" << QStringList{} << none;
        QTest::newRow("harmony scale") << none << "setHarmonyScale(2)" << QStringList{"HScale 2"}
                                       << QStringList{"harmonyScaleIndex=2"};
        QTest::newRow("harmony key") << none << "setHarmonyKey(5)" << QStringList{"HKey 5"}
                                     << QStringList{"harmonyKeyIndex=5"};
        QTest::newRow("harmony on") << none << "setHarmonyMode(true)" << QStringList{"HMode 1"}
                                    << QStringList{"harmonyMode=1"};
        QTest::newRow("harmony off") << QStringList{"HMode 1"} << "setHarmonyMode(false)" << QStringList{"HMode 0"}
                                     << QStringList{"harmonyMode=0"};
        // The preset takes the live buttons: value 5 on button 0 and button 1 switched on. With a
        // blank name the line carries "Preset 8", the index plus one, while the stored name and
        // the activation stay as they were and so are not listed.
        QTest::newRow("save preset without a name keeps name and activation")
            << QStringList{"P 7", "BV 0 5", "B 1"} << "savePreset(7, blanks)"
            << QStringList{"PN 7 Preset 8", "PV 7 5 -50 -50 -50 -50 -50 -50 -50 -50 -50 -50 -50",
                           "PS 7 0 1 0 0 0 0 0 0 0 0 0 0"}
            << QStringList{"preset7.values=5 -50 -50 -50 -50 -50 -50 -50 -50 -50 -50 -50",
                           "preset7.stats=0 1 0 0 0 0 0 0 0 0 0 0"};
        // Only the outer blanks are trimmed; the double space inside the name is kept. The values
        // are sent but not listed as a change, because they were already -50.
        QTest::newRow("save preset with a name")
            << QStringList{"B 11"} << "savePreset(0, name)"
            << QStringList{"PN 0 Lead  Pad", "PV 0 -50 -50 -50 -50 -50 -50 -50 -50 -50 -50 -50 -50",
                           "PS 0 0 0 0 0 0 0 0 0 0 0 0 1"}
            << QStringList{"preset0.name=Lead  Pad", "preset0.stats=0 0 0 0 0 0 0 0 0 0 0 1"};
        // Unlike saving, restoring takes the values and states from the arguments and leaves the
        // live buttons alone.
        QTest::newRow("restore preset from given lists keeps activation")
            << QStringList{"P 3"} << "restorePreset(3, name)"
            << QStringList{"PN 3 Bass", "PV 3 1 2 3 4 5 6 7 8 9 10 11 -12", "PS 3 1 0 1 0 1 0 1 0 1 0 1 0"}
            << QStringList{"preset3.name=Bass", "preset3.values=1 2 3 4 5 6 7 8 9 10 11 -12",
                           "preset3.stats=1 0 1 0 1 0 1 0 1 0 1 0"};
        // The name and the twelve states would be fine on their own, but the short value list must
        // stop the whole restore, so that no PN line goes out alone.
        QTest::newRow("restore preset of eleven values")
            << none << "restorePreset(3, eleven values)" << QStringList{} << none;
        QTest::newRow("all harmony channels in one line")
            << none << "setHarmonyChannels(16 15 14 13)" << QStringList{"HChannels 16 15 14 13"}
            << QStringList{"harmonyChannels=16 15 14 13"};
        QTest::newRow("all harmony notes in one line")
            << none << "setHarmonyNoteIndexes(-1 4 -1 7)" << QStringList{"HIndexes -1 4 -1 7"}
            << QStringList{"harmonyNoteIndexes=-1 4 -1 7"};
        QTest::newRow("harmony states of three voices")
            << none << "setHarmonyStats(three voices)" << QStringList{} << none;
    }

    void unconfirmedEdits()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, operation);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, changes);

        QVERIFY(fixture->connect());
        for (const QString &line : setup)
            state->applyDeviceCommand(line);
        const auto before = test::stateFields(*state);
        QSignalSpy changed(state, &AppState::changed);

        immediateOperations()[operation](*state);
        // Read directly after the call and before any reply is fed in, which shows that the edit
        // does not wait.
        QCOMPARE(fixture->takeSentLines(), commands);
        // One signal for each edit, not for each line: saving a preset sends three lines and still
        // announces once.
        QCOMPARE(changed.count(), commands.isEmpty() ? 0 : 1);
        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(before, changes));
    }

    void stepsAtTheirLimitsSendNothing()
    {
        QVERIFY(fixture->connect());
        // Three steps up bring the octave to 3, and eleven steps down bring transpose to -11, the
        // limits in the directions tried below.
        for (const QString &line : QStringList(3, "TO 1") + QStringList(11, "T 0"))
            state->applyDeviceCommand(line);
        QSignalSpy changed(state, &AppState::changed);

        // No reply is fed in, so the out-of-range result has to come from the state's own check.
        QCOMPARE(QCoro::waitFor(state->incrementOctave()).failure().kind, Failure::Kind::outOfRange);
        QCOMPARE(QCoro::waitFor(state->decrementTranspose()).failure().kind, Failure::Kind::outOfRange);
        QCOMPARE(fixture->takeSentLines(), QStringList{});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state->octave(), 3);
        QCOMPARE(state->transpose(), -11);
    }

    // Waits that are pending together all take the same first reply.
    void pendingWaitsShareOneReply()
    {
        QVERIFY(fixture->connect());
        // Both steps must be pending before the reply arrives. If the first were awaited to its
        // end before the second began, the single OK would be used up and the second would time
        // out.
        auto octave = state->incrementOctave();
        auto transpose = state->decrementTranspose();
        fixture->device()->receive("OK\n");
        QVERIFY(QCoro::waitFor(octave));
        QVERIFY(QCoro::waitFor(transpose));
        QCOMPARE(state->octave(), 1);
        QCOMPARE(state->transpose(), -1);
    }

    // One two-second silence for every confirmed kind at once.
    void silenceChangesNothingButPublishesThePreset()
    {
        QVERIFY(fixture->connect());
        for (const QString &line : preset2Stored)
            state->applyDeviceCommand(line);
        const auto before = test::stateFields(*state);
        QSignalSpy changed(state, &AppState::changed);
        QSignalSpy failures(state, &AppState::presetActivationFailures);

        QElapsedTimer clock;
        clock.start();
        // All five are started before any is awaited, so their time-outs run side by side. One
        // after another they would take about ten seconds.
        auto preset = state->togglePreset(2);
        auto value = state->setButtonValue(4, -12);
        auto octave = state->incrementOctave();
        auto transpose = state->decrementTranspose();
        auto key = state->setKey1(3);
        QCOMPARE(fixture->takeSentLines(), (QStringList{"P 2", "BV 4 -12", "TO 1", "T 0", "K 0 3"}));
        // Tasks can be moved but not copied, so the list holds pointers and each task is moved out
        // when its turn comes.
        for (QCoro::Task<Result<void>> *operation : {&preset, &value, &octave, &transpose, &key})
            QCOMPARE(QCoro::waitFor(std::move(*operation)).failure().kind, Failure::Kind::unanswered);
        // The bound is a little below two seconds, so a timer that fires slightly early does not
        // fail the test.
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));

        QCOMPARE(changed.count(), 1); // setKey1 announces after the time-out
        // Of the five, only the keyboard mode is kept without an answer; the button value, octave,
        // transpose and preset stay as they were.
        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(before, {"key1Index=3"}));
        QTRY_COMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toInt(), 2);

        // A late reply reaches no finished wait.
        fixture->device()->receive("OK\nNO\n");
        // Leaves time for a wrongly surviving wait to react before the same checks are repeated.
        QTest::qWait(50);
        QCOMPARE(changed.count(), 1);
        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(before, {"key1Index=3"}));
    }

    // A later message replaces an earlier one and lives its own three seconds.
    void actionErrorLivesThreeSecondsFromTheLatest()
    {
        QVERIFY(fixture->connect());
        QCOMPARE(refuseOneValue(), QStringLiteral("Scale value out of range for current keyboard mode."));
        // Puts a second between the two messages. If the first one's time still counted, the
        // second would vanish about two seconds after it appeared and miss the 2900 ms bound
        // below.
        QTest::qWait(1000);

        auto octave = state->incrementOctave();
        fixture->device()->receive("NO\n");
        QCOMPARE(QCoro::waitFor(octave).failure().kind, Failure::Kind::refused);
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        // With no message, value_or gives an empty text, so the comparison fails cleanly instead
        // of reading an empty optional.
        QCOMPARE(state->actionError().value_or(ShownText()).english(),
                 QStringLiteral("Octave limit reached for current keyboard mode."));

        // Created after both messages, so the one signal it may count is the expiry itself.
        QSignalSpy changed(state, &AppState::changed);
        QTRY_VERIFY_WITH_TIMEOUT(!state->actionError(), 5000);
        QVERIFY2(sinceSecond.elapsed() >= 2900, qPrintable(QString::number(sinceSecond.elapsed())));
        QCOMPARE(changed.count(), 1);
    }

private:
    // Sets an action error the way a user meets one; returns its text.
    QString refuseOneValue()
    {
        // Needs a connected fixture, since the NO is delivered through its device. The refused
        // value is not stored, so the message is the only trace left in the state.
        auto task = state->setButtonValue(0, 99);
        fixture->device()->receive("NO\n");
        static_cast<void>(QCoro::waitFor(task)); // the callers look at the message
        // Takes away the "BV 0 99" line, so that a caller's next check of the sent lines sees only
        // its own command.
        fixture->takeSentLines();
        return state->actionError().value_or(ShownText()).english();
    }

    // Optional, so that init() can build a new one for each row. It owns the state; the pointer
    // below only borrows it.
    std::optional<test::StateFixture> fixture;
    AppState *state = nullptr;
};

// Creates a QCoreApplication without a GUI, which supplies the event loop that the timers and
// waitFor need. The moc file has to be included because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestEditOperations)
#include "tst_edit_operations.moc"
