// The whole editor from the keyboard: a freshly connected window with the
// simulated controller behind the serial ports, keys sent where the window
// system sends them (to the focused widget), and the lines that reach the
// controller or the dialog that opens checked.

#include "app/keyboard/focus_ring.h"
#include "app/screens/harmony_page.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/nav_button.h"
#include "app/screens/page_arrow.h"
#include "app/screens/page_canvas.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/preset_row.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/widgets/action_error_banner.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/mode_button.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/preset_button.h"
#include "app/widgets/step_slider.h"
#include "app/widgets/toggle_button.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/transpose_control.h"
#include "app/widgets/value_stepper.h"
#include "core/state/app_state.h"
#include "tests/support/fixtures/canvas_clicks.h"
#include "tests/support/fixtures/editor_window.h"
#include "tests/support/fixtures/key_script.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace qv;

// Plays scripts of key presses into a running editor and compares what comes out: the widget that
// holds the focus, the lines that reach the simulated controller, and the class of the dialog left
// open. Each test function, and each data row, starts on its own editor, opened by init() and
// closed by cleanup(), so no case depends on what another one sent. The three control lists spell
// out the expected Tab order by hand, and the Tab test walks them in both directions. The held-key
// tests bypass the script and send raw press and release events, because they need a press without
// its release.
class KeyboardUseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tabGoesThroughEveryControlInReadingOrder_data();
    void tabGoesThroughEveryControlInReadingOrder();
    void keySequencesFromAFreshlyConnectedWindow_data();
    void keySequencesFromAFreshlyConnectedWindow();
    void heldArrowKeySendsThePitchRangeOnceWhenLetGo();
    void heldReturnClicksOnce();
    void ringFollowsTheKeyboardAndNotTheMouse();

private:
    MainShell &shell() const { return m_editor.shell(); }
    // The cast is unchecked: it holds only as long as the shell keeps a HomePage under
    // ContentView::home. The same goes for harmony() below.
    HomePage &home() const { return *static_cast<HomePage *>(shell().page(ContentView::home)); }
    HarmonyPage &harmony() const { return *static_cast<HarmonyPage *>(shell().page(ContentView::harmony)); }
    // Reading does not use the lines up: the tests call this several times in a row and still find
    // the same lines.
    QStringList newLines() const { return m_editor.newLines(); }
    QWidget *focused() const { return m_editor.focused(); }
    void press(const QString &keys) { m_keys.press(keys); }
    QList<QWidget *> toolbarControls() const;
    QList<QWidget *> homeControls() const;
    QList<QWidget *> harmonyControls() const;
    // The class of the dialog open now, or empty.
    QString openDialog() const;

    // Must stay declared before m_keys, which is constructed from it; members are built in the
    // order of declaration.
    test::EditorWindow m_editor;
    test::KeyScript m_keys{m_editor};
};

void KeyboardUseTest::init()
{
    // start() answers with the reason for a failure, and an empty text means success. When the
    // check fails here, Qt Test skips the test function.
    const QString failed = m_editor.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void KeyboardUseTest::cleanup()
{
    // A failure reported while closing counts against the test that has just run.
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

QList<QWidget *> KeyboardUseTest::toolbarControls() const
{
    // Listed in Tab order, which the test compares position by position. A control added to the
    // toolbar has to be entered here at its place in the row.
    TopToolbar *toolbar = shell().toolbar();
    return {toolbar->connectButton(), toolbar->deviceLabel(),   toolbar->checkUpdateButton(), toolbar->homeButton(),
            toolbar->harmonyButton(), toolbar->sizeButton(0.5), toolbar->sizeButton(0.75),    toolbar->sizeButton(1.0),
            toolbar->refreshButton(), toolbar->menuButton()};
}

QList<QWidget *> KeyboardUseTest::homeControls() const
{
    // Reads the page as it is at the moment of the call, so switch the preset page first. With the
    // octave shown and no arrow enabled the list has 28 entries: 4 + 3 + 2 + 1 + 6 presets + 12
    // keys.
    TransposeControl *transpose = home().transposeControl();
    QList<QWidget *> controls = {home().pitchRangeAndKeyRow()->slider(), home().pitchRangeAndKeyRow()->key1List(),
                                 home().importButton(), home().exportButton()};
    // Tab skips a disabled widget, so an arrow belongs to the order only while there is a page to
    // turn to.
    if (home().leftArrow()->isEnabled())
        controls.append(home().leftArrow());
    controls += {transpose->transposeCancelButton(), transpose->transposeStepper()->decreaseButton(),
                 transpose->transposeStepper()->increaseButton()};
    // The octave buttons take part only in the modes that show them.
    if (transpose->showsOctave())
        controls += {transpose->octaveStepper()->decreaseButton(), transpose->octaveStepper()->increaseButton()};
    controls.append(transpose->scaleCancelButton());
    for (int row = 0; row < 2; ++row) {
        for (int position = 0; position < 3; ++position)
            controls.append(home().presetRow(row)->button(position));
    }
    if (home().rightArrow()->isEnabled())
        controls.append(home().rightArrow());
    for (int button = 0; button < 12; ++button)
        controls.append(home().keyboard()->key(button));
    return controls;
}

QList<QWidget *> KeyboardUseTest::harmonyControls() const
{
    // The order runs kind by kind, not voice by voice: all four toggles, then the four note lists,
    // then the four channel lists, 15 controls in all.
    QList<QWidget *> controls = {harmony().modeButton(), harmony().keyList(), harmony().scaleList()};
    for (int voice = 0; voice < 4; ++voice)
        controls.append(harmony().voiceToggle(voice));
    for (int voice = 0; voice < 4; ++voice)
        controls.append(harmony().noteList(voice));
    for (int voice = 0; voice < 4; ++voice)
        controls.append(harmony().channelList(voice));
    return controls;
}

QString KeyboardUseTest::openDialog() const
{
    // The meta-object's class name includes the namespace, which is why the data rows spell out
    // "qv::".
    const QWidget *panel = m_editor.openDialog();
    return panel ? QString::fromLatin1(panel->metaObject()->className()) : QString();
}

void KeyboardUseTest::tabGoesThroughEveryControlInReadingOrder_data()
{
    QTest::addColumn<bool>("harmonyPage");
    QTest::addColumn<bool>("secondPresetPage");
    QTest::newRow("Home") << false << false;
    QTest::newRow("Home, second preset page") << false << true;
    QTest::newRow("Harmony") << true << false;
}

void KeyboardUseTest::tabGoesThroughEveryControlInReadingOrder()
{
    QFETCH(bool, harmonyPage);
    QFETCH(bool, secondPresetPage);
    // The page is switched by a direct call and not by keys, so the focus is still on the first
    // control when the walk begins.
    if (harmonyPage)
        shell().selectView(ContentView::harmony);
    if (secondPresetPage)
        m_editor.state().setPresetPage(1);
    // Taken after the switches above, because homeControls() looks at which arrows are enabled
    // now.
    const QList<QWidget *> expected = toolbarControls() + (harmonyPage ? harmonyControls() : homeControls());

    // The window opens with the focus on its first control.
    QCOMPARE(focused(), expected.first());
    QList<QWidget *> forwards;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        press(QStringLiteral("Tab"));
        forwards.append(focused());
    }
    // The first Tab already leaves the first control, and the last one wraps round to it. For
    // controls A, B, C the walk records B, C, A, hence the list rotated by one.
    QCOMPARE(forwards, expected.mid(1) + expected.mid(0, 1));

    QList<QWidget *> backwards;
    // Starts on the first control again, where the forward walk ended. From A the steps record C,
    // B, A, which reversed is the expected order itself.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        press(QStringLiteral("Shift+Tab"));
        backwards.append(focused());
    }
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(backwards, expected);
    // Moving the focus alone must not send anything to the controller.
    QVERIFY(newLines().isEmpty());
}

void KeyboardUseTest::keySequencesFromAFreshlyConnectedWindow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("dialog");

    // The focus starts on "Disconnect"; "Tab>name" reaches a control by the
    // focus chain (names in tests/support/fixtures/editor_controls.h). The
    // controller starts in "NONE" (octave shown), pitch range 2, transpose
    // and octave 0, every list at its first item.
    const auto row = [](const char *name, const char *keys, const char *line, const char *dialog = "") {
        // An empty line means that the controller must receive nothing, and an empty dialog that
        // none may be open at the end.
        QTest::newRow(name) << QString::fromUtf8(keys) << QString::fromUtf8(line) << QString::fromUtf8(dialog);
    };
    row("device name opens its dialog", "Tab>deviceName Return", "", "qv::DeviceNameDialog");
    // Ctrl+A selects the old name, so the quoted text replaces it instead of being added to it.
    row("device name dialog renames", "Tab>deviceName Space Ctrl+A 'Stage' Return", "NAME Stage");
    row("refresh sends the keyboard mode", "Tab>refresh Return", "K 0 0");
    row("Shift+Tab wraps to the last key", "Shift+Tab>button11 Space", "B 11");
    row("slider one step up", "Tab>pitchRange Right", "PR 3");
    row("slider one step down", "Tab>pitchRange Down", "PR 1");
    // End and Home give the two limits of the range, 24 and 0.
    row("slider to its end", "Tab>pitchRange End", "PR 24");
    row("slider to its start", "Tab>pitchRange Home", "PR 0");
    // Confirming the item already chosen still sends its line, unlike Escape two rows below.
    row("Key 1: Enter right after opening keeps the value", "Tab>key1List Return Return", "K 0 0");
    row("Key 1: opened with Space, Down, Enter", "Tab>key1List Space Down Return", "K 0 1");
    row("Key 1: Escape closes without a change", "Tab>key1List Return Down Escape", "");
    row("Key 1: Down on the closed list chooses at once", "Tab>key1List Down", "K 0 1");
    row("TRP CANCEL", "Tab>transposeCancel Space", "TCANCEL");
    // The number tells the button, 0 for minus and 1 for plus; the octave's TO works the same way.
    row("TRP -", "Tab>transposeDown Return", "T 0");
    row("TRP +", "Tab>transposeUp Space", "T 1");
    row("TRP + with the keypad's Enter", "Tab>transposeUp Num+Enter", "T 1");
    row("OCT -", "Tab>octaveDown Return", "TO 0");
    row("OCT +", "Tab>octaveUp Space", "TO 1");
    row("SCALE CANCEL", "Tab>scaleCancel Return", "CANCEL");
    row("first preset", "Tab>preset0 Return", "P 0");
    row("sixth preset", "Tab>preset5 Space", "P 5");
    row("Menu on a preset opens its save dialog", "Tab>preset0 Menu", "", "qv::PresetSaveDialog");
    row("Shift+F10 on a preset opens its save dialog", "Tab>preset1 Shift+F10", "", "qv::PresetSaveDialog");
    // Return after 'Pad' only ends the editing of the name; the line goes out with Save. The next
    // row leaves with Escape instead and sends nothing.
    row("preset renamed with F2 and saved", "Tab>preset0 Menu Tab>presetName F2 'Pad' Return Tab>Save Return",
        "PN 0 Pad");
    row("preset renamed with Enter, Escape keeps it", "Tab>preset0 Menu Tab>presetName Return 'Pad' Return Escape",
        "");
    // The closing Space goes to whatever has the focus, so "P 0" proves that the focus came back
    // to the preset.
    row("preset save dialog: Cancel gives the focus back to its preset", "Tab>preset0 Menu Tab>Cancel Return Space",
        "P 0");
    // Presets are numbered across the pages, six to a page: the first one of page 2 is 1 * 6 + 0 =
    // 6.
    row("right arrow, then the first preset of page 2", "Tab>rightArrow Return Tab>preset0 Space", "P 6");
    row("right arrow, then back with the left one",
        "Tab>rightArrow Return Tab>leftArrow Return Shift+Tab>preset0 Space", "P 0");
    row("first key", "Tab>button0 Space", "B 0");
    row("last key", "Tab>button11 Return", "B 11");
    row("Menu on a key opens the keypad", "Tab>button0 Menu", "", "qv::ValueEditDialog");
    // The keypad opens with a minus sign here, so a typed 7 gives -7. In the next row the "-" key
    // flips that sign, and 1 2 gives 12.
    row("keypad: typed digit keeps the starting sign", "Tab>button1 Menu 7 Return", "BV 1 -7");
    row("keypad: sign, two digits, Enter", "Tab>button0 Shift+F10 - 1 2 Return", "BV 0 12");
    // The keypad's typed keys go through its display rules in tst_value_edit_dialog.
    row("keypad: Escape cancels", "Tab>button0 Menu 5 Escape", "");
    row("keypad: Escape gives the focus back to its key", "Tab>button0 Menu 5 Escape Space", "B 0");
    row("keypad: Tab to Save", "Tab>button0 Menu 8 Tab>Save Space", "BV 0 -8");
    // Space and Return each press the focused 7 once, hence -77.
    row("keypad: Space and Enter press a focused key", "Tab>button0 Menu Tab>7 Space Return Tab>Save Return",
        "BV 0 -77");
    row("keypad: Tab to Cancel", "Tab>button0 Menu 8 Tab>Cancel Return", "");
    row("Harmony page: mode button", "Tab>harmonyPage Return Tab>mode Space", "HMode 1");
    row("Harmony page: key list", "Tab>harmonyPage Return Tab>harmonyKey Return Down Return", "HKey 1");
    row("Harmony page: scale list opened with F4", "Tab>harmonyPage Return Tab>scale F4 Down Down Return", "HScale 2");
    // The line carries the state of all four voices, not just the one toggled.
    row("Harmony page: third voice", "Tab>harmonyPage Return Tab>voice2 Return", "HStats 1 1 1 0");
    // Shift+Tab goes back from the page button over the toolbar's start and wraps to the page's
    // last control.
    row("Harmony page: last channel list", "Tab>harmonyPage Return Shift+Tab>channel3 Space Down Return",
        "HChannels 2 3 4 6");
}

void KeyboardUseTest::keySequencesFromAFreshlyConnectedWindow()
{
    QFETCH(QString, keys);
    QFETCH(QString, line);
    QFETCH(QString, dialog);

    press(keys);
    if (line.isEmpty()) {
        // That nothing arrives cannot be polled for, so an unwanted line gets 200 ms to show up.
        QTest::qWait(200);
        QCOMPARE(newLines(), QStringList());
    } else {
        QTRY_VERIFY2(!newLines().isEmpty(), "the controller received nothing");
        // Only the first line is compared; further lines would not fail the row.
        QCOMPARE(newLines().first(), line);
    }
    // Checked for every row, so one that expects a line also fails if its dialog stays open.
    QTRY_COMPARE(openDialog(), dialog);
}

void KeyboardUseTest::heldArrowKeySendsThePitchRangeOnceWhenLetGo()
{
    press(QStringLiteral("Tab>pitchRange"));
    StepSlider *slider = home().pitchRangeAndKeyRow()->slider();
    QCOMPARE(focused(), slider);
    // A held key repeats its press; only letting it go sends.
    for (int i = 0; i < 4; ++i)
        QTest::sendKeyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), Qt::Key_Right, QString(),
                            Qt::NoModifier);
    // Some window systems send a release with every repeat of a held key. This one is flagged as a
    // repeat and must not count as letting go.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeated);
    // Four presses from the starting 2 make 6. The slider and its text follow at once while the
    // controller has heard nothing yet.
    QCOMPARE(slider->position(), 6.0);
    QCOMPARE(home().pitchRangeAndKeyRow()->valueText()->text(), QStringLiteral("6"));
    QCOMPARE(newLines(), QStringList());
    // The real release sends the final value alone, without the steps 3, 4 and 5.
    QTest::sendKeyEvent(QTest::KeyAction::Release, QApplication::focusWidget(), Qt::Key_Right, QString(),
                        Qt::NoModifier);
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("PR 6")});
}

void KeyboardUseTest::heldReturnClicksOnce()
{
    press(QStringLiteral("Tab>transposeUp"));
    QCOMPARE(focused(), home().transposeControl()->transposeStepper()->increaseButton());
    QTest::sendKeyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), Qt::Key_Return, QString(),
                        Qt::NoModifier);
    for (int i = 0; i < 3; ++i) {
        // Flagged as a repeat, as a held key produces it; a button that clicked on these would
        // send "T 1" several times.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeated);
    }
    QTest::sendKeyEvent(QTest::KeyAction::Release, QApplication::focusWidget(), Qt::Key_Return, QString(),
                        Qt::NoModifier);
    QTRY_VERIFY(!newLines().isEmpty());
    // The first line is already there; the wait gives a second one time to arrive before the exact
    // comparison.
    QTest::qWait(200);
    QCOMPARE(newLines(), QStringList{QStringLiteral("T 1")});
}

void KeyboardUseTest::ringFollowsTheKeyboardAndNotTheMouse()
{
    FocusRing *ring = FocusRing::install();
    press(QStringLiteral("Tab"));
    // The focus starts on the connect button, so one Tab lands on the device label.
    QCOMPARE(ring->shownAround(), shell().toolbar()->deviceLabel());
    // A click on the page takes the ring away; Tab goes on from the page's start.
    canvas_clicks::click(*shell().canvas(), home().banner());
    QCOMPARE(ring->shownAround(), nullptr);
    press(QStringLiteral("Tab"));
    QCOMPARE(ring->shownAround(), home().pitchRangeAndKeyRow()->slider());
    press(QStringLiteral("Tab>preset0"));
    // Fetched to check both the focus and the ring against the same widget, before and after the
    // click on a key.
    PresetButton *preset = home().presetRow(0)->button(0);
    QCOMPARE(focused(), preset);
    QCOMPARE(ring->shownAround(), preset);

    // A click on a key toggles it and hides the ring; the focus stays put.
    canvas_clicks::click(*shell().canvas(), home().keyboard()->key(4));
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("B 4")});
    QCOMPARE(ring->shownAround(), nullptr);
    QCOMPARE(focused(), preset);

    // The next key shows it again where the focus is.
    press(QStringLiteral("Tab"));
    // One Tab from the first preset leads to the second, which shows that the mouse click did not
    // move the starting point.
    QCOMPARE(ring->shownAround(), home().presetRow(0)->button(1));
}

// The class with Q_OBJECT lives in a .cpp file, so moc's output has to be included below it.
QTEST_MAIN(KeyboardUseTest)
#include "tst_keyboard_use.moc"
