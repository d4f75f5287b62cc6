// Saving and opening configuration files in the editor, from the keyboard
// and the mouse, against the simulated controller: the menu, the file
// chooser, the preview with what differs, the lines the controller receives
// once confirmed, refusals, bad files and a dropped file.

#include "app/configuration/configuration_actions.h"
#include "app/configuration/configuration_preview_dialog.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_canvas.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/message_dialog.h"
#include "core/configuration/configuration_file.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace qv;

namespace {

// One case of the open-and-confirm test. The change is applied to the configuration the simulated
// controller already has, so the preview should list just what the change touched.
struct Row {
    const char *name;
    std::function<void(Configuration &)> change;
    QString refusedLine; // answered with a report that keeps the controller's own
    QString refusalReport;
    QStringList shown;    // the preview's rows that differ
    QStringList received; // after "Confirm"; empty: nothing to confirm
    QString status;       // what the preview says once written
};

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid in the tests and in the lambdas they connect.
const QList<Row> &rows()
{
    // Lines to the controller count presets from 0 while the preview counts from 1: "PV 3" belongs
    // to "Preset 4". A preset with any difference is written whole, as PN, PV and PS, even where
    // its name or states are unchanged. The closing "CONFIG" reads everything back for the final
    // comparison.
    static const QList<Row> table{
        {"nothing different", [](Configuration &) {}, {}, {}, {}, {}, {}},
        {"one key",
         [](Configuration &c) { c.pitchRange = 7; },
         {},
         {},
         {"Pitch range: 2 → 7"},
         {"PR 7", "CONFIG"},
         "Written: the controller reads every setting back as written."},
        {"a preset's name and values",
         [](Configuration &c) {
             // Index 3 is "Preset 4", and values run from C at index 0 to B at index 11. C goes
             // from -50 to 11 and B from -10 to -11; the ten values between them are sent as they
             // were.
             c.presets[3].name = QStringLiteral("Night");
             c.presets[3].values[0] = 11;
             c.presets[3].values[11] = -11;
         },
         {},
         {},
         {"Preset 4 · Name: \"Bayati\" → \"Night\"", "Preset 4 · C value: -50 → 11", "Preset 4 · B value: -10 → -11"},
         {"PN 3 Night", "PV 3 11 2 9 -50 -18 -50 -4 -50 10 17 -50 -11", "PS 3 0 1 1 0 1 0 1 0 1 1 0 1", "CONFIG"},
         "Written: the controller reads every setting back as written."},
        {"a refused value",
         [](Configuration &c) { c.presets[1].values[2] = 60; },
         "PV 1 -50 -8 60 6 13 -50 -14 -50 0 -50 14 -20",
         "PV 1 -50 -8 -50 6 13 -50 -14 -50 0 -50 14 -20",
         {"Preset 2 · D value: -50 → 60"},
         {"PN 1 Brass Section", "PV 1 -50 -8 60 6 13 -50 -14 -50 0 -50 14 -20", "PS 1 0 1 0 1 1 0 1 0 1 0 1 1",
          "CONFIG"},
         "Written, but the controller did not take 1 setting:\nPreset 2 · D value: wrote 60, reads -50"},
    };
    return table;
}

} // namespace

// The editor and its simulated controller are started and ended around each test, but the
// temporary folder lasts as long as the test object. The tests therefore use different file names:
// a leftover file would satisfy a wait for its existence at once.
class ConfigurationFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuAtTheEndOfTheToolbar();
    void actionsNeedAController();
    void saveWritesWhereTheChooserSays();
    void openShowsWhatDiffersAndConfirmWritesIt_data();
    void openShowsWhatDiffersAndConfirmWritesIt();
    void badFileIsRefusedWithItsPlace_data();
    void badFileIsRefusedWithItsPlace();
    void droppedFileOpensThePreview();

private:
    TopToolbar &toolbar() const { return *m_editor.shell().toolbar(); }
    ConfigurationActions &actions() const { return *m_editor.shell().configurationActions(); }
    // The lines the controller received since the last call.
    QStringList newLines() { return m_editor.takeNewLines(); }
    // Answers the next file chooser with path, once it shows; the chooser's
    // suggestion goes to suggested.
    void answerChooser(const QString &path, QString *suggested = nullptr);
    // Null when no dialog is open or the open one is of another type, so it serves both to wait
    // for a dialog and to wait for its end.
    template <typename Dialog> Dialog *openDialog() const;
    // Returns the path written, or an empty string when writing failed. The name is fixed, so a
    // later call within the run replaces the file.
    QString writeFile(const Configuration &configuration);

    test::EditorWindow m_editor;
    QTemporaryDir m_files;
};

void ConfigurationFilesTest::init()
{
    // Half of a 1920-wide screen.
    const QString failed = m_editor.start({QSize(960, 540)});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void ConfigurationFilesTest::cleanup()
{
    // Like the start, the end reports trouble as a text; an empty one means success.
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// Call this before the step that opens the chooser. The answer comes from a timer, so it still
// arrives when the chooser runs an event loop of its own and the caller is held up until it
// closes.
void ConfigurationFilesTest::answerChooser(const QString &path, QString *suggested)
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, path, suggested] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *name = chooser ? chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        // Not there yet: the timer keeps running and the next tick looks again.
        if (!name || !chooser->isVisible())
            return;
        // One call answers one chooser. The deletion is deferred, so the timer is still valid
        // while its own slot runs.
        poll->deleteLater();
        // The suggestion has to be read before the name field is overwritten below; with nothing
        // selected it becomes an empty string.
        if (suggested)
            *suggested = chooser->selectedFiles().value(0);
        // Typed as a user would, the whole path into the name field.
        name->setText(path);
        // QFileDialog makes accept() protected, while it is public in QDialog. The call is
        // virtual, so the chooser's own handling of the typed name still runs.
        static_cast<QDialog *>(chooser)->accept();
    });
    poll->start(20);
}

template <typename Dialog> Dialog *ConfigurationFilesTest::openDialog() const
{
    return qobject_cast<Dialog *>(m_editor.openDialog());
}

QString ConfigurationFilesTest::writeFile(const Configuration &configuration)
{
    const QString path = m_files.filePath(QStringLiteral("studio.json"));
    if (!writeConfigurationFile(path, configuration))
        return {};
    return path;
}

void ConfigurationFilesTest::menuAtTheEndOfTheToolbar()
{
    // Nothing in the toolbar scrolls or is cut at half of the screen.
    QCOMPARE(toolbar().width(), 960);
    // The contents sit in a scroll area, which would hide an excess width behind scrolling;
    // comparing the size hint with the toolbar's width shows whether they really fit.
    QVERIFY2(toolbar().widget()->sizeHint().width() <= toolbar().width(),
             qPrintable(QString::number(toolbar().widget()->sizeHint().width())));
    QVERIFY(!toolbar().horizontalScrollBar()->isVisible());

    ToolbarMenuButton *button = toolbar().menuButton();
    // Each entry is its text, a space and its shortcut. "Language " ends in the space because that
    // entry has no shortcut.
    QList<QString> entries;
    for (const QAction *action : button->menu()->actions())
        entries.append(action->text() + u' ' + action->shortcut().toString());
    QCOMPARE(entries, (QList<QString>{"Save configuration… Ctrl+S", "Open configuration… Ctrl+O", "Undo Ctrl+Z",
                                      "Redo Ctrl+Shift+Z", "History… Ctrl+H", "Language "}));

    // Tab reaches it after the refresh button; Return opens the menu,
    // Escape closes it and the focus stays on the button.
    toolbar().refreshButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
    QTRY_VERIFY(button->menu()->isVisible());
    // Opened from the keyboard, the menu already has its first entry chosen, so a second Return
    // would save.
    QCOMPARE(button->menu()->activeAction(), actions().saveAction());
    QTest::keyClick(button->menu(), Qt::Key_Escape);
    QTRY_VERIFY(!button->menu()->isVisible());
    QCOMPARE(QApplication::focusWidget(), button);

    // A click opens it too, and a click on an entry runs it.
    QString suggested;
    // The answer is set up before the click, since running the entry brings up the chooser. The
    // file's appearance is the proof that the entry ran.
    answerChooser(m_files.filePath(QStringLiteral("from-menu.json")), &suggested);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->menu()->isVisible());
    QTest::mouseClick(button->menu(), Qt::LeftButton, {},
                      button->menu()->actionGeometry(actions().saveAction()).center());
    QTRY_VERIFY(QFile::exists(m_files.filePath(QStringLiteral("from-menu.json"))));
    // Saving works from the state the editor already holds; the controller is asked nothing.
    QVERIFY(newLines().isEmpty());
}

void ConfigurationFilesTest::actionsNeedAController()
{
    QVERIFY(actions().saveAction()->isEnabled());
    QVERIFY(actions().openAction()->isEnabled());
    m_editor.unplug();
    QTRY_VERIFY(!m_editor.serialManager().isConnected());
    // The actions follow the lost connection with some delay, hence the wait. The open action is
    // then checked without one, so both have to be disabled together.
    QTRY_VERIFY(!actions().saveAction()->isEnabled());
    QVERIFY(!actions().openAction()->isEnabled());
    // The menu stays reachable: it is the place of actions that need none.
    QVERIFY(toolbar().menuButton()->isEnabled());

    // A file dropped without a controller has nothing to be compared with.
    const QString path = m_files.filePath(QStringLiteral("any.json"));
    // Called directly, as the disabled action could not be triggered. The file was never written,
    // yet the message expected is about the controller and not about a missing file.
    actions().open(path);
    MessageDialog *message = openDialog<MessageDialog>();
    QVERIFY(message);
    QCOMPARE(message->text(),
             QStringLiteral("No controller to compare with\n%1\nConnect a controller to open a configuration for it.")
                 .arg(path));
}

// The shortcut goes to whichever widget has the focus, so this also shows that Ctrl+S works
// without going through the menu.
void ConfigurationFilesTest::saveWritesWhereTheChooserSays()
{
    const QString path = m_files.filePath(QStringLiteral("saved.json"));
    QString suggested;
    answerChooser(path, &suggested);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(path));

    // Just the file name is compared, as the suggested folder depends on the machine. The date is
    // in the form yyyy-MM-dd.
    QCOMPARE(QFileInfo(suggested).fileName(),
             QStringLiteral("QV Studio %1.json").arg(QDate::currentDate().toString(Qt::ISODate)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The simulated controller as it starts, written out.
    QFile expected(QStringLiteral(QV_FIXTURE_DIR "/simulated_controller.json"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a change in the order of keys, the indentation or the line ends
    // fails here as well as a changed value. The fixture has to follow any change to the format or
    // to the simulated controller's starting state.
    QCOMPARE(file.readAll(), expected.readAll());
    QVERIFY(newLines().isEmpty());
}

// The column carries the row's index rather than the row, which spares Row, with its
// std::function, a registration as a metatype.
void ConfigurationFilesTest::openShowsWhatDiffersAndConfirmWritesIt_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].name) << i;
}

void ConfigurationFilesTest::openShowsWhatDiffersAndConfirmWritesIt()
{
    QFETCH(int, row);
    const Row &r = rows()[row];
    // Starting from the current state keeps the case down to its own change; with an empty change
    // the file equals the controller.
    Configuration wanted = configurationOf(m_editor.state());
    r.change(wanted);
    const QString path = writeFile(wanted);
    QVERIFY(!path.isEmpty());
    if (!r.refusedLine.isEmpty()) {
        // The device emits this after it has handled the line, so the report has the last word. In
        // the refused case the line sets D of preset 1 to 60, the report puts -50 back, and the
        // reply to "CONFIG" then holds -50, which the preview reports as not taken.
        connect(&m_editor.device(), &sim::SimulatedDevice::lineReceived, this, [this, &r](const QString &line) {
            if (line == r.refusedLine)
                m_editor.device().sendReport(r.refusalReport);
        });
    }

    // Ctrl+O, the chooser, then the preview: nothing is sent before "Confirm".
    answerChooser(path);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(openDialog<ConfigurationPreviewDialog>());
    ConfigurationPreviewDialog *preview = openDialog<ConfigurationPreviewDialog>();
    QCOMPARE(preview->differences(), r.shown);
    // The device name is listed among what stays, not among the differences.
    QVERIFY(preview->staying().contains(QStringLiteral("Device name: \"QV Studio\"")));
    QVERIFY(newLines().isEmpty());

    // Without differences there is nothing to write: the confirming button is hidden, the other
    // one reads "Close", and Return on it ends the preview with no line sent.
    if (r.received.isEmpty()) {
        QVERIFY(!preview->buttons()->saveButton()->isVisible());
        QCOMPARE(preview->buttons()->cancelButton()->text(), QStringLiteral("Close"));
        // The window is active again once the chooser has gone.
        QTRY_COMPARE(QApplication::focusWidget(), preview->buttons()->cancelButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!openDialog<ConfigurationPreviewDialog>());
        QVERIFY(newLines().isEmpty());
        return;
    }
    // "Confirm" has the focus once the window is active again: Return confirms.
    QTRY_COMPARE(QApplication::focusWidget(), preview->buttons()->saveButton());
    // The spy has to exist before Return starts the writing, or the signal could be missed.
    QSignalSpy ended(preview, &ConfigurationPreviewDialog::writingEnded);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Allows up to ten seconds for the lines to go out and the configuration to be read back.
    QVERIFY(ended.wait(10000));
    QCOMPARE(preview->status(), r.status);
    // The lines are compared in order and as a complete list, so an extra write or a second
    // "CONFIG" would fail too.
    QCOMPARE(newLines(), r.received);
    QVERIFY(m_editor.state().isConnected());
    // Once the writing has ended the focus is on the button that closes the preview, so the
    // keyboard alone finishes the job.
    QCOMPARE(QApplication::focusWidget(), preview->closeButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(!openDialog<ConfigurationPreviewDialog>());
}

void ConfigurationFilesTest::badFileIsRefusedWithItsPlace_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("syntax error") << QByteArray(
        "{\n  \"format\": \"QV controller backup\"\n  \"formatVersion\": 1\n}\n")
                                  << "Not a JSON document: unterminated object at line 3, column 3.";
    QTest::newRow("not a configuration") << QByteArray(
        "{\"format\": \"QV controller backup\",\n \"formatVersion\": true}")
                                         << "Line 2, column 19: \"formatVersion\" must be a whole number.";
}

void ConfigurationFilesTest::badFileIsRefusedWithItsPlace()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QFile file(m_files.filePath(QStringLiteral("bad.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as raw bytes, because the configuration writer would not produce such contents.
    file.write(contents);
    file.close();

    // The message is looked up right after the call without waiting, so it has to be open by the
    // time open() returns.
    actions().open(file.fileName());
    MessageDialog *message = openDialog<MessageDialog>();
    QVERIFY(message);
    QCOMPARE(message->text(), QStringLiteral("This file cannot be opened\n%1\n%2\nNothing was sent to the controller.")
                                  .arg(file.fileName(), reason));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!openDialog<MessageDialog>());
    QVERIFY(newLines().isEmpty());
}

void ConfigurationFilesTest::droppedFileOpensThePreview()
{
    Configuration wanted = configurationOf(m_editor.state());
    // One difference is enough to tell that the preview belongs to this file: the simulated
    // controller starts with harmony off.
    wanted.harmonyMode = true;
    const QString path = writeFile(wanted);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});

    // Dropped on the page, which passes it on to the window's shell.
    QWidget *target = m_editor.shell().canvas()->viewport();
    const QPoint at = target->rect().center();
    // The enter event comes before the drop as in a real drag, where a drop is offered only to a
    // target that accepted the enter. Events sent this way are handled before sendEvent() returns,
    // so their acceptance can be read at once.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());

    ConfigurationPreviewDialog *preview = openDialog<ConfigurationPreviewDialog>();
    QVERIFY(preview);
    QCOMPARE(preview->differences(), QStringList{QStringLiteral("Harmony: off → on")});
    QVERIFY(newLines().isEmpty());

    // Two files at once are no configuration.
    data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    // Refusing the enter is enough, as no drop follows it. It goes to the toolbar this time,
    // another part of the window than the page used above.
    QDragEnterEvent two(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_editor.shell().toolbar(), &two);
    QVERIFY(!two.isAccepted());
}

QTEST_MAIN(ConfigurationFilesTest)
#include "tst_configuration_files.moc"
