/*
 * Sends single text lines to AppState::applyDeviceCommand, as a device would report them, and
 * checks the fields and the number of announcements that result. A row may first send set-up
 * lines, after which a snapshot is taken, the tested line is applied and the state is compared
 * with the snapshot plus the named changes. Lines that do not fit a report exactly, or whose
 * numbers are out of range, must change nothing and stay silent. The rows also cover how buttons
 * and presets affect one another: activating a preset copies its contents to the buttons, and
 * reporting it again clears them.
 */
#include "core/state/app_state.h"
#include "tests/support/fixtures/state_fields.h"
#include "tests/support/fixtures/state_fixture.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace qv;

class TestDeviceLineProtocol : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fixture.emplace();
        state = &fixture->state();
    }

    // Runs after every data row, so set-up lines sent by one row cannot influence the next.
    void cleanup()
    {
        state = nullptr;
        fixture.reset();
    }

    // Each row applies its set-up lines, then one line, and names every field
    // that line changes; all other fields must stay as they were.
    void appliesReport_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("announcements");
        QTest::addColumn<QStringList>("changes");

        const QStringList none;
        const QString twelveValues = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12");
        // PV stores a preset's twelve values and PS its twelve states. Neither touches the buttons
        // until a P line activates the preset.
        const QStringList preset2Stored{QStringLiteral("PV 2 ") + twelveValues,
                                        QStringLiteral("PS 2 1 0 1 0 1 0 1 0 1 0 1 0")};
        // Only the even buttons are listed with a state, because preset 2 stores 0 for the odd
        // ones and that is what they already have.
        const QStringList preset2Loaded{"button0.value=1", "button1.value=2",  "button2.value=3",   "button3.value=4",
                                        "button4.value=5", "button5.value=6",  "button6.value=7",   "button7.value=8",
                                        "button8.value=9", "button9.value=10", "button10.value=11", "button11.value=12",
                                        "button0.stat=1",  "button2.stat=1",   "button4.stat=1",    "button6.stat=1",
                                        "button8.stat=1",  "button10.stat=1",  "preset2.stat=1"};

        QTest::newRow("button value") << none << "BV 0 -7" << 1 << QStringList{"button0.value=-7"};
        // Numbers are decimal whatever their leading zeros: 011 is button 11 and not an octal 9.
        QTest::newRow("button value, leading zeros") << none << "BV 011 007" << 1 << QStringList{"button11.value=7"};
        QTest::newRow("button value with plus sign") << none << "BV 0 +7" << 0 << none;
        // Valid button indexes are 0 to 11. This row and the next stand just outside either end.
        QTest::newRow("button value, negative index") << none << "BV -1 5" << 0 << none;
        QTest::newRow("button value, index 12") << none << "BV 12 5" << 0 << none;
        // A value that does not fit 64 bits makes the line void. It is not clamped to the limit as
        // it would be in a configuration document.
        QTest::newRow("button value beyond 64 bits") << none << "BV 0 99999999999999999999" << 0 << none;
        QTest::newRow("button value at the 64-bit edge")
            << none << "BV 0 -9223372036854775808" << 1 << QStringList{"button0.value=-9223372036854775808"};
        QTest::newRow("button index beyond 64 bits") << none << "B 99999999999999999999" << 0 << none;
        QTest::newRow("button toggle on") << none << "B 03" << 1 << QStringList{"button3.stat=1"};
        QTest::newRow("button toggle twice") << QStringList{"B 3"} << "B 3" << 1 << QStringList{"button3.stat=0"};
        // The set-up gives button 0 the state 2 by way of preset 0. Toggling leads to 1 from
        // there, so only a button at exactly 1 is switched off.
        QTest::newRow("button toggle from another state")
            << QStringList{"PS 0 2 0 0 0 0 0 0 0 0 0 0 0", "P 0"} << "B 0" << 1 << QStringList{"button0.stat=1"};
        QTest::newRow("button index 12") << none << "B 12" << 0 << none;
        // The character is the Arabic-Indic digit three. QChar::isDigit would accept it, so the
        // parser must limit itself to 0 to 9.
        QTest::newRow("non-ASCII digit") << none << QStringLiteral("B \u0663") << 0 << none;

        QTest::newRow("preset activation loads the preset") << preset2Stored << "P 2" << 1 << preset2Loaded;
        // A P line for the active preset turns it off: every button goes back to value -50 and
        // state 0. The values and states stored in the preset are not listed and so must survive.
        QTest::newRow("preset report for the active preset clears")
            << QStringList(preset2Stored) + QStringList{"P 2"} << "P 2" << 1
            << QStringList{"button0.value=-50", "button1.value=-50", "button2.value=-50",  "button3.value=-50",
                           "button4.value=-50", "button5.value=-50", "button6.value=-50",  "button7.value=-50",
                           "button8.value=-50", "button9.value=-50", "button10.value=-50", "button11.value=-50",
                           "button0.stat=0",    "button2.stat=0",    "button4.stat=0",     "button6.stat=0",
                           "button8.stat=0",    "button10.stat=0",   "preset2.stat=0"};
        // Preset 5 holds the same twelve values as preset 2 but no states, so only the states
        // change. The old preset is switched off in the same step and there is one announcement
        // for both.
        QTest::newRow("preset report switches the active preset")
            << QStringList(preset2Stored) + QStringList{"P 2", "PV 5 " + twelveValues} << "P 5" << 1
            << QStringList{"button0.stat=0", "button2.stat=0",  "button4.stat=0", "button6.stat=0",
                           "button8.stat=0", "button10.stat=0", "preset2.stat=0", "preset5.stat=1"};
        QTest::newRow("preset index 12") << none << "P 12" << 0 << none;

        // Blanks before the name are dropped, but the two between the words belong to it.
        QTest::newRow("preset name keeps inner blanks")
            << none << "PN 4  Bass  Lead" << 1 << QStringList{"preset4.name=Bass  Lead"};
        QTest::newRow("preset name, index 12") << none << "PN 12 Bass" << 0 << none;
        QTest::newRow("preset name without text") << none << "PN 4" << 0 << none;
        QTest::newRow("preset values") << none << "PV 1 " + twelveValues << 1
                                       << QStringList{"preset1.values=" + twelveValues};
        // The line is cut into pieces, empty pieces and those that are not numbers are dropped,
        // and the rest must number exactly twelve. Here the x goes and twelve remain.
        QTest::newRow("preset values with a stray word and extra blanks")
            << none << "PV 0 1 2 3 4  5 6 7 8 9 10 11 -12 x" << 1
            << QStringList{"preset0.values=1 2 3 4 5 6 7 8 9 10 11 -12"};
        QTest::newRow("preset values, three numbers") << none << "PV 0 1 2 3" << 0 << none;
        QTest::newRow("preset values, thirteen numbers") << none << "PV 0 " + twelveValues + " 13" << 0 << none;
        // An oversized piece is dropped like a stray word, which leaves twelve good numbers. In a
        // BV line the same number voids the whole report.
        QTest::newRow("preset values, a piece beyond 64 bits dropped")
            << none << "PV 0 " + twelveValues + " 99999999999999999999" << 1
            << QStringList{"preset0.values=" + twelveValues};
        // With "+1" dropped only eleven numbers remain, so the line is refused.
        QTest::newRow("preset values, plus sign is not a number")
            << none << "PV 0 +1 2 3 4 5 6 7 8 9 10 11 12" << 0 << none;
        // States are stored as sent, so the 7 is kept and not reduced to 0 or 1.
        QTest::newRow("preset states") << none << "PS 11 1 1 1 1 1 1 1 1 1 1 1 7" << 1
                                       << QStringList{"preset11.stats=1 1 1 1 1 1 1 1 1 1 1 7"};
        QTest::newRow("preset states, index 12") << none << "PS 12 " + twelveValues << 0 << none;

        QTest::newRow("transpose up") << none << "T 1" << 1 << QStringList{"transpose=1"};
        // Ten steps down in the set-up and one more in the tested line reach -11, the lowest
        // value.
        QTest::newRow("transpose down to the limit")
            << QStringList(10, "T 0") << "T 0" << 1 << QStringList{"transpose=-11"};
        // At the limit a further step changes nothing and is not announced either. The row below
        // checks the same at the upper end, 11.
        QTest::newRow("transpose down at the limit") << QStringList(11, "T 0") << "T 0" << 0 << none;
        QTest::newRow("transpose up at the limit") << QStringList(11, "T 1") << "T 1" << 0 << none;
        QTest::newRow("transpose digit 2") << none << "T 2" << 0 << none;
        // The octave stops at 3 in either direction: the third step down still counts, and the
        // next row refuses a fourth step up.
        QTest::newRow("octave down to the limit") << QStringList(2, "TO 0") << "TO 0" << 1 << QStringList{"octave=-3"};
        QTest::newRow("octave up at the limit") << QStringList(3, "TO 1") << "TO 1" << 0 << none;
        QTest::newRow("octave two digits") << none << "TO 10" << 0 << none;

        // The index is stored without comparing it to the list of modes, so code that uses it must
        // check the bounds itself.
        QTest::newRow("keyboard mode beyond the list") << none << "K 0 4" << 1 << QStringList{"key1Index=4"};
        // Keys other than 0 have no field of their own here, yet the report still counts as
        // handled and is announced.
        QTest::newRow("other key announces only") << none << "K 1 4" << 1 << none;
        QTest::newRow("keyboard mode beyond 64 bits") << none << "K 0 99999999999999999999" << 0 << none;

        // CANCEL resets the buttons and the active mark. The name "Pad" and the stored values and
        // states of preset 2 stay, which is why they are missing from the list.
        QTest::newRow("cancel keeps presets' contents")
            << QStringList(preset2Stored) + QStringList{"P 2", "PN 2 Pad"} << "CANCEL" << 1
            << QStringList{"button0.value=-50", "button1.value=-50", "button2.value=-50",  "button3.value=-50",
                           "button4.value=-50", "button5.value=-50", "button6.value=-50",  "button7.value=-50",
                           "button8.value=-50", "button9.value=-50", "button10.value=-50", "button11.value=-50",
                           "button0.stat=0",    "button2.stat=0",    "button4.stat=0",     "button6.stat=0",
                           "button8.stat=0",    "button10.stat=0",   "preset2.stat=0"};
        QTest::newRow("cancel in lower case") << none << "cancel" << 0 << none;
        // Two steps up bring the transpose value to 2, and one TCANCEL takes it straight back to
        // 0.
        QTest::newRow("transpose cancel") << QStringList{"T 1", "T 1"} << "TCANCEL" << 1 << QStringList{"transpose=0"};

        QTest::newRow("name trimmed") << none << "NAME   Studio" << 1 << QStringList{"deviceName=Studio"};
        QTest::newRow("name alone") << none << "NAME" << 0 << none;
        // No upper limit applies to the pitch range, so 0099 is read as 99 and stored.
        QTest::newRow("pitch range unchecked") << none << "PR 0099" << 1 << QStringList{"pitchRange=99"};
        QTest::newRow("harmony mode on") << none << "HMode 1" << 1 << QStringList{"harmonyMode=1"};
        // Only 1 means on. The set-up switches the mode on first so that the change to 0 can be
        // seen.
        QTest::newRow("harmony mode 2 is off")
            << QStringList{"HMode 1"} << "HMode 2" << 1 << QStringList{"harmonyMode=0"};
        QTest::newRow("harmony key") << none << "HKey 7" << 1 << QStringList{"harmonyKeyIndex=7"};
        QTest::newRow("harmony scale") << none << "HScale 3" << 1 << QStringList{"harmonyScaleIndex=3"};
        QTest::newRow("harmony states unchecked")
            << none << "HStats 1 0 5 1" << 1 << QStringList{"harmonyStats=1 0 5 1"};
        // Note indexes may be negative, while the channel report below refuses a minus sign.
        QTest::newRow("harmony notes") << none << "HIndexes -1 4 -1 7" << 1
                                       << QStringList{"harmonyNoteIndexes=-1 4 -1 7"};
        QTest::newRow("harmony channels")
            << none << "HChannels 16 2 3 4" << 1 << QStringList{"harmonyChannels=16 2 3 4"};
        QTest::newRow("harmony channels take no sign") << none << "HChannels -1 1 1 1" << 0 << none;
        QTest::newRow("harmony states, three numbers") << none << "HStats 1 1 1" << 0 << none;
        QTest::newRow("harmony notes beyond 64 bits") << none << "HIndexes 1 2 3 99999999999999999999" << 0 << none;
        // Between this word and its number exactly one blank is allowed, whereas the NAME and PN
        // rows accept several before their text.
        QTest::newRow("two blanks are not one") << none << "HKey  7" << 0 << none;
        QTest::newRow("unknown line") << none << "HELLO" << 0 << none;

        // A report's word alone does not make the line that report.
        QTest::newRow("leading blank") << none << " B 3" << 0 << none;
        // A number has to end the line, so one blank after it voids the report. After a text the
        // blank is merely trimmed, as the next row shows.
        QTest::newRow("trailing blank after a number") << none << "B 3 " << 0 << none;
        QTest::newRow("trailing blank after a text is trimmed")
            << none << "NAME Studio " << 1 << QStringList{"deviceName=Studio"};
        QTest::newRow("cancel with a word after it") << none << "CANCEL now" << 0 << none;
        QTest::newRow("word in another case") << none << "Hmode 1" << 0 << none;
        QTest::newRow("word longer than a report's") << none << "BVX 0 5" << 0 << none;
        QTest::newRow("word glued to its number") << none << "B3" << 0 << none;
        QTest::newRow("word without its number") << none << "B" << 0 << none;
        QTest::newRow("tab instead of the blank") << none << "B\t3" << 0 << none;
        // The key is a single digit, so "10" is not read as key 10, nor as key 1 with something
        // after it.
        QTest::newRow("key with two digits where one goes") << none << "K 10 4" << 0 << none;
        QTest::newRow("button value with a fraction") << none << "BV 0 1.5" << 0 << none;
        // Tab, carriage return, line feed, vertical tab and form feed separate the values of a
        // preset just as a blank does.
        QTest::newRow("preset values split at tabs and line breaks")
            << none << "PV 3 1\t2\r3\n4\v5\f6 7 8 9 10 11 12" << 1 << QStringList{"preset3.values=" + twelveValues};
        // A no-break space does not separate. "13" and "14" stay one piece that is no number and
        // is dropped, leaving twelve; if it did separate, there would be fourteen numbers and the
        // line would be refused.
        QTest::newRow("preset values, a piece holding a no-break space dropped")
            << none << QStringLiteral("PV 3 ") + twelveValues + QStringLiteral(" 13\u00A014") << 1
            << QStringList{"preset3.values=" + twelveValues};
    }

    void appliesReport()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, line);
        QFETCH(int, announcements);
        QFETCH(QStringList, changes);

        for (const QString &setupLine : setup)
            state->applyDeviceCommand(setupLine);
        // The snapshot and the spy come after the set-up lines, so that neither their changes nor
        // their announcements count for the tested line.
        const auto expected = test::withChanges(test::stateFields(*state), changes);
        QSignalSpy changed(state, &AppState::changed);

        state->applyDeviceCommand(line);
        QCOMPARE(changed.count(), announcements);
        // Comparing the whole state, not just the named fields, catches a line that changes
        // something it should not.
        QV_COMPARE_FIELDS(test::stateFields(*state), expected);
    }

    // A line matches as a whole: "." takes a carriage return, and the end of
    // a pattern does not stop short of a trailing line feed.
    void lineBreakInsideAGroup()
    {
        state->applyDeviceCommand(QStringLiteral("NAME a\rb"));
        QCOMPARE(state->deviceInfo().deviceName, QStringLiteral("a\rb"));
        // In a regular expression "$" also matches just before a final line feed, which would let
        // this line toggle button 3. The state has to stay 0.
        state->applyDeviceCommand(QStringLiteral("B 3\n"));
        QCOMPARE(state->buttons()[3].stat, 0);
    }

private:
    std::optional<test::StateFixture> fixture;
    AppState *state = nullptr;
};

// The state needs no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestDeviceLineProtocol)
#include "tst_device_line_protocol.moc"
