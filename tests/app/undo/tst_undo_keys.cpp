// Undo and redo from the keyboard in the whole editor: a freshly connected
// window with the simulated controller behind the serial ports, keys sent
// where the window system sends them (to the focused widget), and the lines
// that reach the controller checked.

#include "app/configuration/configuration_actions.h"
#include "app/configuration/configuration_preview_dialog.h"
#include "app/main.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_canvas.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/undo/undo_actions.h"
#include "app/widgets/action_error_banner.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/piano_keyboard.h"
#include "app/tuning/tuning_import_dialog.h"
#include "core/configuration/configuration_file.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"
#include "tests/support/fixtures/canvas_clicks.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;
using qv::sim::SimulatedDevice;

namespace {

const QString qvPort = QStringLiteral("/dev/ttyACM0");

// Rast with its tonic on D (its half-flats C# and F# on at -50, every other
// key off at 0), from the controller's first keys (preset 0: -20 -50 -6 -50 8
// 15 -50 -12 -50 2 -50 16, on at C D E F G A B), and back.
const QStringList rastSent{"B 0",    "BV 0 0", "B 1",    "B 2",    "BV 2 0",  "BV 3 0", "B 4",
                           "BV 4 0", "B 5",    "BV 5 0", "B 6",    "B 7",     "BV 7 0", "BV 8 0",
                           "B 9",    "BV 9 0", "BV 10 0", "B 11", "BV 11 0"};
const QStringList rastTakenBack{"BV 11 16", "B 11", "BV 10 -50", "BV 9 2",   "B 9",     "BV 8 -50", "BV 7 -12",
                                "B 7",      "B 6",  "BV 5 15",   "B 5",      "BV 4 8",  "B 4",      "BV 3 -50",
                                "BV 2 -6",  "B 2",  "B 1",       "BV 0 -20", "B 0"};

} // namespace

class UndoKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keySequences_data();
    void keySequences();
    void theDesktopsOwnKeysUndoAndRedo();
    void refusedUndoShowsTheMessageAndStays();
    void actionsFollowTheConnectionAndTheMouse();
    void anImportIsTakenBackAndSentAgainWithOneKey();
    void aRestoreIsTakenBackWithOneKeyAfterTheEditsBeforeIt();

private:
    MainShell &shell() const { return m_app->shell(); }
    HomePage &home() const { return *static_cast<HomePage *>(shell().page(ContentView::home)); }
    QAction *undoAction() const { return shell().undoActions()->undo(); }
    QAction *redoAction() const { return shell().undoActions()->redo(); }
    QStringList newLines() const { return m_device->receivedLines().mid(m_linesSeen); }
    // Sends keys as the window system does, to the focused widget, each once
    // the editor has its answers (as a user who looks). Words are key names
    // ("Tab", "Ctrl+Z"), "Tab*3" repeats, "'text'" types, "<T_1>" is the
    // report "T 1" from the controller.
    void press(const QString &keys);
    void settle();
    // Opens the toolbar's menu with a click and clicks the action's entry.
    void chooseFromMenu(QAction *action);

    std::shared_ptr<SimulatedDevice> m_device;
    std::unique_ptr<QWidget> m_window;
    QVEditorApp *m_app = nullptr;
    qsizetype m_linesSeen = 0;
};

void UndoKeysTest::init()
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
    QTRY_VERIFY(m_app->appState().isConnected());
    m_linesSeen = m_device->receivedLines().size();
}

void UndoKeysTest::cleanup()
{
    m_window.reset();
    m_device.reset();
}

void UndoKeysTest::settle()
{
    QTRY_VERIFY(!m_app->appState().isAwaitingConfirmation() && !shell().undoActions()->history().isBusy());
}

void UndoKeysTest::chooseFromMenu(QAction *action)
{
    ToolbarMenuButton *button = shell().toolbar()->menuButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->menu()->isVisible());
    QTest::mouseClick(button->menu(), Qt::LeftButton, {}, button->menu()->actionGeometry(action).center());
    QTRY_VERIFY(!button->menu()->isVisible());
    settle();
    // A desktop gives the window back its activation when the menu closes;
    // the offscreen platform leaves it with the closed menu.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void UndoKeysTest::press(const QString &keys)
{
    for (const QString &word : keys.split(u' ', Qt::SkipEmptyParts)) {
        settle();
        if (word.startsWith(u'\'')) {
            QTest::keyClicks(QApplication::focusWidget(), word.mid(1, word.size() - 2));
            continue;
        }
        if (word.startsWith(u'<')) {
            const QString line = word.mid(1, word.size() - 2).replace(u'_', u' ');
            QSignalSpy received(&m_app->serialManager(), &SerialManager::lines);
            m_device->sendReport(line);
            QTRY_VERIFY(!received.isEmpty() && received.last().first().toString() == line);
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
    settle();
}

void UndoKeysTest::keySequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("lines");

    // The focus starts on "Disconnect"; Tab goes to the device name, Tab*10
    // to the pitch-range slider, Tab*11 "Key 1", Tab*16 "TRP +", Tab*19
    // "SCALE CANCEL", Tab*20 the first preset, Tab*27 the first key. The
    // controller starts in "NONE" with preset 0 active and loaded (key 1 off
    // at -50), pitch range 2, transpose 0, named "QV Studio".
    const auto row = [](const char *name, const char *keys, QStringList lines) {
        QTest::newRow(name) << QString::fromUtf8(keys) << lines;
    };
    row("a key, undone and redone", "Tab*27 Space Ctrl+Z Ctrl+Shift+Z", {"B 0", "B 0", "B 0"});
    row("a value from the keypad, undone and redone", "Tab*28 Menu 7 Return Ctrl+Z Ctrl+Shift+Z",
        {"BV 1 -7", "BV 1 -50", "BV 1 -7"});
    row("pitch range, undone", "Tab*10 Right Ctrl+Z", {"PR 3", "PR 2"});
    row("two transpose steps, undone", "Tab*16 Space Space Ctrl+Z Ctrl+Z", {"T 1", "T 1", "T 0", "T 0"});
    row("keyboard mode, undone", "Tab*11 Down Ctrl+Z", {"K 0 1", "K 0 0"});
    row("a preset, undone", "Tab*21 Return Ctrl+Z Ctrl+Shift+Z", {"P 1", "P 0", "P 1"});
    row("SCALE CANCEL, undone", "Tab*19 Return Ctrl+Z", {"CANCEL", "P 0"});
    row("harmony mode, undone", "Tab*4 Return Tab*6 Space Ctrl+Z", {"HMode 1", "HMode 0"});
    row("device name, undone", "Tab Space Ctrl+A 'Stage' Return Ctrl+Z", {"NAME Stage", "NAME QV Studio"});
    row("Ctrl+Z in the name field takes back the typing only", "Tab*27 Space Shift+Tab*26 Space End 'x' Ctrl+Z Return",
        {"B 0", "NAME QV Studio"});
    row("Ctrl+Z over the open keypad does nothing", "Tab*27 Space Tab Menu Ctrl+Z Escape", {"B 0"});
    row("a new edit leaves nothing to redo", "Tab*27 Space Ctrl+Z Tab Space Ctrl+Shift+Z", {"B 0", "B 0", "B 1"});
    row("nothing to undo or redo", "Ctrl+Z Ctrl+Shift+Z", {});
    row("a step the controller overrides is dropped", "Tab*16 Space <T_1> Ctrl+Z", {"T 1"});
    row("a report on another setting drops nothing", "Tab*16 Space <PR_9> Ctrl+Z", {"T 1", "T 0"});
}

void UndoKeysTest::keySequences()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, lines);

    press(keys);
    QCOMPARE(newLines(), lines);
}

void UndoKeysTest::theDesktopsOwnKeysUndoAndRedo()
{
    const QList<QKeySequence> undoKeys = QKeySequence::keyBindings(QKeySequence::Undo);
    const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    QVERIFY(!undoKeys.isEmpty() && !redoKeys.isEmpty());
    press(QStringLiteral("Tab*27"));
    QStringList expected;
    for (const QKeySequence &undo : undoKeys) {
        for (const QKeySequence &redo : redoKeys) {
            press(QStringLiteral("Space"));
            QTest::keySequence(QApplication::focusWidget(), undo);
            settle();
            QTest::keySequence(QApplication::focusWidget(), redo);
            settle();
            expected << QStringLiteral("B 0") << QStringLiteral("B 0") << QStringLiteral("B 0");
            QVERIFY2(newLines() == expected, qPrintable(undo.toString() + u' ' + redo.toString()));
        }
    }
}

void UndoKeysTest::refusedUndoShowsTheMessageAndStays()
{
    // The controller's mode now refuses values beyond ±24, as -50 is.
    m_device->setKeyboardMode(SimulatedDevice::kRestrictedKeyboardMode);
    press(QStringLiteral("Tab*28 Menu 7 Return Ctrl+Z"));
    QCOMPARE(newLines(), (QStringList{QStringLiteral("BV 1 -7"), QStringLiteral("BV 1 -50")}));
    QCOMPARE(home().banner()->text(), QStringLiteral("Scale value out of range for current keyboard mode."));
    QCOMPARE(home().keyboard()->key(1)->label(), QStringLiteral("-7"));
    QVERIFY(undoAction()->isEnabled());
    QVERIFY(!redoAction()->isEnabled());

    // Once the mode allows it, the same step is taken.
    m_device->setKeyboardMode(0);
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines().constLast(), QStringLiteral("BV 1 -50"));
    QCOMPARE(home().keyboard()->key(1)->label(), QStringLiteral("-50"));
    QVERIFY(!undoAction()->isEnabled());
    QVERIFY(redoAction()->isEnabled());
}

void UndoKeysTest::actionsFollowTheConnectionAndTheMouse()
{
    QCOMPARE(undoAction()->text(), QStringLiteral("Undo"));
    QCOMPARE(redoAction()->text(), QStringLiteral("Redo"));
    QVERIFY(!undoAction()->isEnabled());
    QVERIFY(!redoAction()->isEnabled());

    // A click on a key, then Undo and Redo from the toolbar's menu.
    canvas_clicks::click(*shell().canvas(), home().keyboard()->key(2));
    settle();
    QVERIFY(undoAction()->isEnabled());
    chooseFromMenu(undoAction());
    QVERIFY(!undoAction()->isEnabled());
    QVERIFY(redoAction()->isEnabled());
    chooseFromMenu(redoAction());
    QCOMPARE(newLines(), (QStringList{QStringLiteral("B 2"), QStringLiteral("B 2"), QStringLiteral("B 2")}));
    QVERIFY(undoAction()->isEnabled());

    // The toolbar's "Disconnect" clears the history; the controller that
    // comes back starts with nothing to undo.
    QTest::mouseClick(shell().toolbar()->connectButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_app->serialManager().isConnected());
    QVERIFY(!undoAction()->isEnabled());
    QVERIFY(!redoAction()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_app->serialManager().isConnected(), 10000);
    QVERIFY(!undoAction()->isEnabled());
    m_linesSeen = m_device->receivedLines().size();
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines(), QStringList());
}

void UndoKeysTest::anImportIsTakenBackAndSentAgainWithOneKey()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("rast.scl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Rast\n7\n200.0\n350.0\n500.0\n700.0\n900.0\n1050.0\n2/1\n");
    file.close();

    TuningImportDialog *preview = TuningImportDialog::open(m_window.get(), m_app->appState(), file.fileName());
    preview->setTonic(2);
    QSignalSpy finished(preview, &TuningImportDialog::finished);
    QTest::mouseClick(preview->buttons()->saveButton(), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    settle();
    QCOMPARE(newLines(), rastSent);
    QCOMPARE(undoAction()->text(), QStringLiteral("Undo import of rast.scl"));

    // The keys from where the focus is in the window.
    home().keyboard()->key(0)->setFocus();
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines(), rastSent + rastTakenBack);
    QCOMPARE(redoAction()->text(), QStringLiteral("Redo import of rast.scl"));
    QVERIFY(!undoAction()->isEnabled());
    press(QStringLiteral("Ctrl+Shift+Z"));
    QCOMPARE(newLines(), rastSent + rastTakenBack + rastSent);
    QCOMPARE(home().keyboard()->key(2)->label(), QStringLiteral("0"));
}

void UndoKeysTest::aRestoreIsTakenBackWithOneKeyAfterTheEditsBeforeIt()
{
    press(QStringLiteral("Tab*10 Right"));
    QCOMPARE(undoAction()->text(), QStringLiteral("Undo pitch range"));

    QTemporaryDir folder;
    Configuration stage = configurationOf(m_app->appState());
    stage.deviceName = QStringLiteral("Stage");
    stage.pitchRange = 7;
    const QString path = folder.filePath(QStringLiteral("Stage 2026-12-18.json"));
    QVERIFY(writeConfigurationFile(path, stage));
    // The toolbar keeps "Disconnect" while the controller is read back.
    QStringList connectTexts;
    connect(&m_app->serialManager(), &SerialManager::changed, this,
            [this, &connectTexts] { connectTexts.append(shell().toolbar()->connectButton()->text()); });

    shell().configurationActions()->open(path);
    auto *preview = m_window->findChild<ConfigurationPreviewDialog *>();
    QVERIFY(preview);
    QSignalSpy ended(preview, &ConfigurationPreviewDialog::writingEnded);
    QTest::mouseClick(preview->buttons()->saveButton(), Qt::LeftButton);
    QVERIFY(ended.wait(10000));
    QCOMPARE(preview->status(), QStringLiteral("Written: the controller reads every setting back as written."));
    QVERIFY2(!connectTexts.contains(QStringLiteral("Connect")), qPrintable(connectTexts.join(u',')));
    QTest::mouseClick(preview->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_window->findChild<ConfigurationPreviewDialog *>());
    QCOMPARE(undoAction()->text(), QStringLiteral("Undo restore of Stage 2026-12-18.json"));

    home().keyboard()->key(0)->setFocus();
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines(), QStringList({"PR 3", "NAME Stage", "PR 7", "CONFIG", "PR 3", "NAME QV Studio"}));
    QCOMPARE(redoAction()->text(), QStringLiteral("Redo restore of Stage 2026-12-18.json"));
    // The edit made before the restore is still there to take back.
    QCOMPARE(undoAction()->text(), QStringLiteral("Undo pitch range"));
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines().constLast(), QStringLiteral("PR 2"));
}

QTEST_MAIN(UndoKeysTest)

#include "tst_undo_keys.moc"
