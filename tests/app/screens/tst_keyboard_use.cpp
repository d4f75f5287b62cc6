// The whole editor from the keyboard: a freshly connected window with the
// simulated controller behind the serial ports, keys sent where the window
// system sends them (to the focused widget), and the lines that reach the
// controller or the dialog that opens checked.

#include "app/keyboard/focus_ring.h"
#include "app/main.h"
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
#include "app/widgets/modal_overlay.h"
#include "app/widgets/mode_button.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/preset_button.h"
#include "app/widgets/step_slider.h"
#include "app/widgets/toggle_button.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/transpose_control.h"
#include "app/widgets/value_stepper.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"
#include "tests/support/fixtures/canvas_clicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace qv;
using qv::sim::SimulatedDevice;

namespace {

const QString qvPort = QStringLiteral("/dev/ttyACM0");

} // namespace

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
    MainShell &shell() const { return m_app->shell(); }
    HomePage &home() const { return *static_cast<HomePage *>(shell().page(ContentView::home)); }
    HarmonyPage &harmony() const { return *static_cast<HarmonyPage *>(shell().page(ContentView::harmony)); }
    QStringList newLines() const { return m_device->receivedLines().mid(m_linesSeen); }
    // The control with the keyboard focus, inside the page canvas too.
    QWidget *focused() const;
    // Sends keys as the window system does, to the focused widget. Words
    // are key names ("Tab", "Shift+F10"), "Tab*3" repeats, "'text'" types.
    void press(const QString &keys);
    QList<QWidget *> toolbarControls() const;
    QList<QWidget *> homeControls() const;
    QList<QWidget *> harmonyControls() const;
    // The class of the dialog open now, or empty.
    QString openDialog() const;

    std::shared_ptr<SimulatedDevice> m_device;
    std::unique_ptr<QWidget> m_window;
    QVEditorApp *m_app = nullptr;
    qsizetype m_linesSeen = 0;
};

void KeyboardUseTest::init()
{
    auto ports = std::make_unique<sim::SimulatedPortBackend>();
    m_device = std::make_shared<SimulatedDevice>();
    ports->plug({sim::SimulatedPortBackend::qvUsbPortInfo(qvPort), m_device, true});
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 700);
    m_app = appMain(m_window.get(), AppOptions{nullptr, std::move(ports), QUrl()});
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Shown, the editor connects the plugged controller by itself.
    QTRY_VERIFY(m_app->appState().isConnected());
    m_linesSeen = m_device->receivedLines().size();
}

void KeyboardUseTest::cleanup()
{
    m_window.reset();
    m_device.reset();
}

QWidget *KeyboardUseTest::focused() const
{
    QWidget *widget = QApplication::focusWidget();
    if (widget == shell().canvas())
        return shell().page(shell().view())->window()->focusWidget();
    return widget;
}

void KeyboardUseTest::press(const QString &keys)
{
    for (const QString &word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith(u'\'')) {
            QTest::keyClicks(QApplication::focusWidget(), word.mid(1, word.size() - 2));
            continue;
        }
        const qsizetype star = word.indexOf(u'*');
        const int times = star < 0 ? 1 : word.mid(star + 1).toInt();
        const QKeyCombination key = QKeySequence::fromString(word.left(star))[0];
        QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(word));
        for (int i = 0; i < times; ++i) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY2(target, "nothing has the keyboard focus");
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        }
    }
}

QList<QWidget *> KeyboardUseTest::toolbarControls() const
{
    TopToolbar *toolbar = shell().toolbar();
    return {toolbar->connectButton(), toolbar->deviceLabel(),   toolbar->checkUpdateButton(), toolbar->homeButton(),
            toolbar->harmonyButton(), toolbar->sizeButton(0.5), toolbar->sizeButton(0.75),    toolbar->sizeButton(1.0),
            toolbar->refreshButton(), toolbar->menuButton()};
}

QList<QWidget *> KeyboardUseTest::homeControls() const
{
    TransposeControl *transpose = home().transposeControl();
    QList<QWidget *> controls = {home().pitchRangeAndKeyRow()->slider(), home().pitchRangeAndKeyRow()->key1List(),
                                 home().importButton(), home().exportButton()};
    if (home().leftArrow()->isEnabled())
        controls.append(home().leftArrow());
    controls += {transpose->transposeCancelButton(), transpose->transposeStepper()->decreaseButton(),
                 transpose->transposeStepper()->increaseButton()};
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
    for (const ModalOverlay *overlay : m_window->findChildren<ModalOverlay *>()) {
        if (overlay->isVisible())
            return QString::fromLatin1(overlay->panel()->metaObject()->className());
    }
    return {};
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
    if (harmonyPage)
        shell().selectView(ContentView::harmony);
    if (secondPresetPage)
        m_app->appState().setPresetPage(1);
    const QList<QWidget *> expected = toolbarControls() + (harmonyPage ? harmonyControls() : homeControls());

    // The window opens with the focus on its first control.
    QCOMPARE(focused(), expected.first());
    QList<QWidget *> forwards;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        press(QStringLiteral("Tab"));
        forwards.append(focused());
    }
    QCOMPARE(forwards, expected.mid(1) + expected.mid(0, 1));

    QList<QWidget *> backwards;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        press(QStringLiteral("Shift+Tab"));
        backwards.append(focused());
    }
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(backwards, expected);
    QVERIFY(newLines().isEmpty());
}

void KeyboardUseTest::keySequencesFromAFreshlyConnectedWindow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("dialog");

    // The focus starts on "Disconnect"; Tab*10 is the first control of the
    // Home page. The controller starts in "NONE" (octave shown), pitch
    // range 2, transpose and octave 0, every list at its first item.
    const auto row = [](const char *name, const char *keys, const char *line, const char *dialog = "") {
        QTest::newRow(name) << QString::fromUtf8(keys) << QString::fromUtf8(line) << QString::fromUtf8(dialog);
    };
    row("device name opens its dialog", "Tab Return", "", "qv::DeviceNameDialog");
    row("device name dialog renames", "Tab Space Ctrl+A 'Stage' Return", "NAME Stage");
    row("refresh sends the keyboard mode", "Tab*8 Return", "K 0 0");
    row("Shift+Tab wraps to the last key", "Shift+Tab Space", "B 11");
    row("slider one step up", "Tab*10 Right", "PR 3");
    row("slider one step down", "Tab*10 Down", "PR 1");
    row("slider to its end", "Tab*10 End", "PR 24");
    row("slider to its start", "Tab*10 Home", "PR 0");
    row("Key 1: Enter right after opening keeps the value", "Tab*11 Return Return", "K 0 0");
    row("Key 1: opened with Space, Down, Enter", "Tab*11 Space Down Return", "K 0 1");
    row("Key 1: Escape closes without a change", "Tab*11 Return Down Escape", "");
    row("Key 1: Down on the closed list chooses at once", "Tab*11 Down", "K 0 1");
    row("TRP CANCEL", "Tab*14 Space", "TCANCEL");
    row("TRP -", "Tab*15 Return", "T 0");
    row("TRP +", "Tab*16 Space", "T 1");
    row("TRP + with the keypad's Enter", "Tab*16 Num+Enter", "T 1");
    row("OCT -", "Tab*17 Return", "TO 0");
    row("OCT +", "Tab*18 Space", "TO 1");
    row("SCALE CANCEL", "Tab*19 Return", "CANCEL");
    row("first preset", "Tab*20 Return", "P 0");
    row("sixth preset", "Tab*25 Space", "P 5");
    row("Menu on a preset opens its save dialog", "Tab*20 Menu", "", "qv::PresetSaveDialog");
    row("Shift+F10 on a preset opens its save dialog", "Tab*21 Shift+F10", "", "qv::PresetSaveDialog");
    row("preset renamed with F2 and saved", "Tab*20 Menu Tab F2 'Pad' Return Tab*2 Return", "PN 0 Pad");
    row("preset renamed with Enter, Escape keeps it", "Tab*20 Menu Tab Return 'Pad' Return Escape", "");
    row("preset save dialog: Cancel gives the focus back to its preset", "Tab*20 Menu Tab*2 Return Space", "P 0");
    row("right arrow, then the first preset of page 2", "Tab*26 Return Tab*7 Space", "P 6");
    row("right arrow, then back with the left one", "Tab*26 Return Return Shift+Tab*6 Space", "P 0");
    row("first key", "Tab*27 Space", "B 0");
    row("last key", "Tab*38 Return", "B 11");
    row("Menu on a key opens the keypad", "Tab*27 Menu", "", "qv::ValueEditDialog");
    row("keypad: typed digit keeps the starting sign", "Tab*28 Menu 7 Return", "BV 1 -7");
    row("keypad: sign, two digits, Enter", "Tab*27 Shift+F10 - 1 2 Return", "BV 0 12");
    // The keypad's typed keys go through its display rules in tst_value_edit_dialog.
    row("keypad: Escape cancels", "Tab*27 Menu 5 Escape", "");
    row("keypad: Escape gives the focus back to its key", "Tab*27 Menu 5 Escape Space", "B 0");
    row("keypad: Tab to Save", "Tab*27 Menu 8 Tab*15 Space", "BV 0 -8");
    row("keypad: Space and Enter press a focused key", "Tab*27 Menu Tab*8 Space Return Tab*7 Return", "BV 0 -77");
    row("keypad: Tab to Cancel", "Tab*27 Menu 8 Tab*14 Return", "");
    row("Harmony page: mode button", "Tab*4 Return Tab*6 Space", "HMode 1");
    row("Harmony page: key list", "Tab*4 Return Tab*7 Return Down Return", "HKey 1");
    row("Harmony page: scale list opened with F4", "Tab*4 Return Tab*8 F4 Down Down Return", "HScale 2");
    row("Harmony page: third voice", "Tab*4 Return Tab*11 Return", "HStats 1 1 1 0");
    row("Harmony page: last channel list", "Tab*4 Return Shift+Tab*5 Space Down Return", "HChannels 2 3 4 6");
}

void KeyboardUseTest::keySequencesFromAFreshlyConnectedWindow()
{
    QFETCH(QString, keys);
    QFETCH(QString, line);
    QFETCH(QString, dialog);

    press(keys);
    if (line.isEmpty()) {
        QTest::qWait(200);
        QCOMPARE(newLines(), QStringList());
    } else {
        QTRY_VERIFY2(!newLines().isEmpty(), "the controller received nothing");
        QCOMPARE(newLines().first(), line);
    }
    QTRY_COMPARE(openDialog(), dialog);
}

void KeyboardUseTest::heldArrowKeySendsThePitchRangeOnceWhenLetGo()
{
    press(QStringLiteral("Tab*10"));
    StepSlider *slider = home().pitchRangeAndKeyRow()->slider();
    QCOMPARE(focused(), slider);
    // A held key repeats its press; only letting it go sends.
    for (int i = 0; i < 4; ++i)
        QTest::sendKeyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), Qt::Key_Right, QString(),
                            Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeated);
    QCOMPARE(slider->position(), 6.0);
    QCOMPARE(home().pitchRangeAndKeyRow()->valueText()->text(), QStringLiteral("6"));
    QCOMPARE(newLines(), QStringList());
    QTest::sendKeyEvent(QTest::KeyAction::Release, QApplication::focusWidget(), Qt::Key_Right, QString(),
                        Qt::NoModifier);
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("PR 6")});
}

void KeyboardUseTest::heldReturnClicksOnce()
{
    press(QStringLiteral("Tab*16"));
    QCOMPARE(focused(), home().transposeControl()->transposeStepper()->increaseButton());
    QTest::sendKeyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), Qt::Key_Return, QString(),
                        Qt::NoModifier);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeated);
    }
    QTest::sendKeyEvent(QTest::KeyAction::Release, QApplication::focusWidget(), Qt::Key_Return, QString(),
                        Qt::NoModifier);
    QTRY_VERIFY(!newLines().isEmpty());
    QTest::qWait(200);
    QCOMPARE(newLines(), QStringList{QStringLiteral("T 1")});
}

void KeyboardUseTest::ringFollowsTheKeyboardAndNotTheMouse()
{
    FocusRing *ring = FocusRing::install();
    press(QStringLiteral("Tab"));
    QCOMPARE(ring->shownAround(), shell().toolbar()->deviceLabel());
    // A click on the page takes the ring away; Tab goes on from the page's start.
    canvas_clicks::click(*shell().canvas(), home().banner());
    QCOMPARE(ring->shownAround(), nullptr);
    press(QStringLiteral("Tab"));
    QCOMPARE(ring->shownAround(), home().pitchRangeAndKeyRow()->slider());
    press(QStringLiteral("Tab*10"));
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
    QCOMPARE(ring->shownAround(), home().presetRow(0)->button(1));
}

QTEST_MAIN(KeyboardUseTest)
#include "tst_keyboard_use.moc"
