// Undo and redo from the keyboard in the whole editor: a freshly connected
// window with the simulated controller behind the serial ports, keys sent
// where the window system sends them (to the focused widget), and the lines
// that reach the controller checked.

#include "app/configuration/configuration_actions.h"
#include "app/configuration/configuration_preview_dialog.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_canvas.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/tuning/tuning_import_dialog.h"
#include "app/undo/undo_actions.h"
#include "app/widgets/action_error_banner.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "core/configuration/configuration_file.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/canvas_clicks.h"
#include "tests/support/fixtures/editor_window.h"
#include "tests/support/fixtures/key_script.h"
#include "tests/support/fixtures/marking_translator.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;
using qv::sim::SimulatedDevice;

namespace {

// Rast with its tonic on D (its half-flats C# and F# on at -50, every other
// key off at 0), from the controller's first keys (preset 0: -20 -50 -6 -50 8
// 15 -50 -12 -50 2 -50 16, on at C D E F G A B), and back.
const QStringList rastSent{"B 0",    "BV 0 0", "B 1",     "B 2",  "BV 2 0", "BV 3 0", "B 4",
                           "BV 4 0", "B 5",    "BV 5 0",  "B 6",  "B 7",    "BV 7 0", "BV 8 0",
                           "B 9",    "BV 9 0", "BV 10 0", "B 11", "BV 11 0"};
const QStringList rastTakenBack{"BV 11 16", "B 11", "BV 10 -50", "BV 9 2",   "B 9",    "BV 8 -50", "BV 7 -12",
                                "B 7",      "B 6",  "BV 5 15",   "B 5",      "BV 4 8", "B 4",      "BV 3 -50",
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
    void menuTextsFollowTheLanguage();

private:
    MainShell &shell() const { return m_editor.shell(); }
    HomePage &home() const { return *static_cast<HomePage *>(shell().page(ContentView::home)); }
    QAction *undoAction() const { return shell().undoActions()->undo(); }
    QAction *redoAction() const { return shell().undoActions()->redo(); }
    QStringList newLines() const { return m_editor.newLines(); }
    void press(const QString &keys) { m_keys.press(keys); }
    void settle() { QTRY_VERIFY(m_editor.isIdle()); }
    // Opens the toolbar's menu with a click and clicks the action's entry.
    void chooseFromMenu(QAction *action);

    test::EditorWindow m_editor;
    test::KeyScript m_keys{m_editor};
};

void UndoKeysTest::init()
{
    const QString failed = m_editor.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void UndoKeysTest::cleanup()
{
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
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
    m_editor.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_editor.window()));
}

void UndoKeysTest::keySequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("lines");

    // The focus starts on "Disconnect"; "Tab>name" reaches a control by the
    // focus chain (names in tests/support/fixtures/editor_controls.h). The
    // controller starts in "NONE" with preset 0 active and loaded (key 1 off
    // at -50), pitch range 2, transpose 0, named "QV Studio".
    const auto row = [](const char *name, const char *keys, QStringList lines) {
        QTest::newRow(name) << QString::fromUtf8(keys) << lines;
    };
    row("a key, undone and redone", "Tab>button0 Space Ctrl+Z Ctrl+Shift+Z", {"B 0", "B 0", "B 0"});
    row("a value from the keypad, undone and redone", "Tab>button1 Menu 7 Return Ctrl+Z Ctrl+Shift+Z",
        {"BV 1 -7", "BV 1 -50", "BV 1 -7"});
    row("pitch range, undone", "Tab>pitchRange Right Ctrl+Z", {"PR 3", "PR 2"});
    row("two transpose steps, undone", "Tab>transposeUp Space Space Ctrl+Z Ctrl+Z", {"T 1", "T 1", "T 0", "T 0"});
    row("keyboard mode, undone", "Tab>key1List Down Ctrl+Z", {"K 0 1", "K 0 0"});
    row("a preset, undone", "Tab>preset1 Return Ctrl+Z Ctrl+Shift+Z", {"P 1", "P 0", "P 1"});
    row("SCALE CANCEL, undone", "Tab>scaleCancel Return Ctrl+Z", {"CANCEL", "P 0"});
    row("harmony mode, undone", "Tab>harmonyPage Return Tab>mode Space Ctrl+Z", {"HMode 1", "HMode 0"});
    row("device name, undone", "Tab>deviceName Space Ctrl+A 'Stage' Return Ctrl+Z", {"NAME Stage", "NAME QV Studio"});
    row("Ctrl+Z in the name field takes back the typing only",
        "Tab>button0 Space Shift+Tab>deviceName Space End 'x' Ctrl+Z Return", {"B 0", "NAME QV Studio"});
    row("Ctrl+Z over the open keypad does nothing", "Tab>button0 Space Tab>button1 Menu Ctrl+Z Escape", {"B 0"});
    row("a new edit leaves nothing to redo", "Tab>button0 Space Ctrl+Z Tab>button1 Space Ctrl+Shift+Z",
        {"B 0", "B 0", "B 1"});
    row("nothing to undo or redo", "Ctrl+Z Ctrl+Shift+Z", {});
    row("a step the controller overrides is dropped", "Tab>transposeUp Space <T_1> Ctrl+Z", {"T 1"});
    row("a report on another setting drops nothing", "Tab>transposeUp Space <PR_9> Ctrl+Z", {"T 1", "T 0"});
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
    press(QStringLiteral("Tab>button0"));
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
    m_editor.device().setKeyboardMode(SimulatedDevice::kRestrictedKeyboardMode);
    press(QStringLiteral("Tab>button1 Menu 7 Return Ctrl+Z"));
    QCOMPARE(newLines(), (QStringList{QStringLiteral("BV 1 -7"), QStringLiteral("BV 1 -50")}));
    QCOMPARE(home().banner()->text(), QStringLiteral("Scale value out of range for current keyboard mode."));
    QCOMPARE(home().keyboard()->key(1)->label(), QStringLiteral("-7"));
    QVERIFY(undoAction()->isEnabled());
    QVERIFY(!redoAction()->isEnabled());

    // Once the mode allows it, the same step is taken.
    m_editor.device().setKeyboardMode(0);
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
    QTRY_VERIFY(!m_editor.serialManager().isConnected());
    QVERIFY(!undoAction()->isEnabled());
    QVERIFY(!redoAction()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.serialManager().isConnected(), 10000);
    QVERIFY(!undoAction()->isEnabled());
    m_editor.markLines();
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

    TuningImportDialog *preview = TuningImportDialog::open(&m_editor.window(), m_editor.state(), file.fileName());
    preview->setTonic(2);
    QSignalSpy finished(preview, &TuningImportDialog::finished);
    QTest::mouseClick(preview->buttons()->saveButton(), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    settle();
    QCOMPARE(newLines(), rastSent);
    QCOMPARE(undoAction()->text(), "Undo import of " + isolated("rast.scl"));
    {
        // One sentence with the file's name in it, for a language to word as it will.
        test::MarkingTranslator marked;
        QCOMPARE(undoAction()->text(), "⟦Undo import of " + isolated("rast.scl") + "⟧");
    }

    // The keys from where the focus is in the window.
    home().keyboard()->key(0)->setFocus();
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines(), rastSent + rastTakenBack);
    QCOMPARE(redoAction()->text(), "Redo import of " + isolated("rast.scl"));
    QVERIFY(!undoAction()->isEnabled());
    press(QStringLiteral("Ctrl+Shift+Z"));
    QCOMPARE(newLines(), rastSent + rastTakenBack + rastSent);
    QCOMPARE(home().keyboard()->key(2)->label(), QStringLiteral("0"));
}

void UndoKeysTest::aRestoreIsTakenBackWithOneKeyAfterTheEditsBeforeIt()
{
    press(QStringLiteral("Tab>pitchRange Right"));
    QCOMPARE(undoAction()->text(), QStringLiteral("Undo pitch range"));

    QTemporaryDir folder;
    Configuration stage = configurationOf(m_editor.state());
    stage.deviceName = QStringLiteral("Stage");
    stage.pitchRange = 7;
    const QString path = folder.filePath(QStringLiteral("Stage 2026-12-18.json"));
    QVERIFY(writeConfigurationFile(path, stage));
    // The toolbar keeps "Disconnect" while the controller is read back.
    QStringList connectTexts;
    connect(&m_editor.serialManager(), &SerialManager::changed, this,
            [this, &connectTexts] { connectTexts.append(shell().toolbar()->connectButton()->text()); });

    shell().configurationActions()->open(path);
    auto *preview = m_editor.window().findChild<ConfigurationPreviewDialog *>();
    QVERIFY(preview);
    QSignalSpy ended(preview, &ConfigurationPreviewDialog::writingEnded);
    QTest::mouseClick(preview->buttons()->saveButton(), Qt::LeftButton);
    QVERIFY(ended.wait(10000));
    QCOMPARE(preview->status(), QStringLiteral("Written: the controller reads every setting back as written."));
    QVERIFY2(!connectTexts.contains(QStringLiteral("Connect")), qPrintable(connectTexts.join(u',')));
    QTest::mouseClick(preview->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_editor.window().findChild<ConfigurationPreviewDialog *>());
    QCOMPARE(undoAction()->text(), "Undo restore of " + isolated("Stage 2026-12-18.json"));

    home().keyboard()->key(0)->setFocus();
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines(), QStringList({"PR 3", "NAME Stage", "PR 7", "CONFIG", "PR 3", "NAME QV Studio"}));
    QCOMPARE(redoAction()->text(), "Redo restore of " + isolated("Stage 2026-12-18.json"));
    // The edit made before the restore is still there to take back.
    QCOMPARE(undoAction()->text(), QStringLiteral("Undo pitch range"));
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(newLines().constLast(), QStringLiteral("PR 2"));
}

// The menu's entries stay in it while the language changes, and follow it:
// the fixed ones, and those named after the step to take back.
void UndoKeysTest::menuTextsFollowTheLanguage()
{
    press(QStringLiteral("Tab>pitchRange Right"));
    const QList<QAction *> entries = shell().configurationActions()->actions() + shell().undoActions()->actions();
    const auto texts = [&entries] {
        QStringList texts;
        for (const QAction *entry : entries)
            texts.append(entry->text());
        return texts;
    };
    const QStringList english{"Save configuration…", "Open configuration…", "Undo pitch range", "Redo"};
    QCOMPARE(texts(), english);
    {
        test::MarkingTranslator marked;
        QCOMPARE(texts(),
                 (QStringList{"⟦Save configuration…⟧", "⟦Open configuration…⟧", "⟦Undo pitch range⟧", "⟦Redo⟧"}));
        // A step taken while the language is on is named in it.
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(texts().mid(2), (QStringList{"⟦Undo⟧", "⟦Redo pitch range⟧"}));
    }
    QCOMPARE(texts().mid(2), (QStringList{"Undo", "Redo pitch range"}));
}

QTEST_MAIN(UndoKeysTest)

#include "tst_undo_keys.moc"
