// Scale files from the Home page: the file dialog, the drop on the keys, the
// import preview and the export dialog, in the editor's window against the
// simulated controller.

#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_canvas.h"
#include "app/tuning/scale_keys_view.h"
#include "app/tuning/tuning_export_dialog.h"
#include "app/tuning/tuning_import_dialog.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/transpose_button.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/canvas_clicks.h"
#include "tests/support/fixtures/editor_window.h"
#include "tests/support/fixtures/key_script.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace qv;

namespace {

// In a .scl file, lines starting with "!" are comments; then come the description, the number of
// degrees and the degrees in cents or as ratios. 350 lands on E, key 4 at 400, with -50, and 1050
// on B, key 11 at 1100, also with -50. The other degrees fall exactly on a key.
const QByteArray rast = "! rast.scl\n!\nRast, quarter-tone notation\n 7\n!\n"
                        " 200.0\n 350.0\n 500.0\n 700.0\n 900.0\n 1050.0\n 2/1\n";

// The lit keys as "E -50", in key order.
QString litKeys(const ScaleKeysView &view)
{
    static const QStringList names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    QStringList lit;
    for (int key = 0; key < 12; ++key) {
        // Keys that a scale uses at their own pitch are not lit in the view, so for the scale
        // above the text names E and B but not D, F, G or A.
        if (view.key(key)->isLit())
            lit.append(QStringLiteral("%1 %2").arg(names.at(key)).arg(view.key(key)->value()));
    }
    return lit.join(QStringLiteral(", "));
}

// The file dialog is a window of its own, so it is searched among the top-level widgets and not
// below the editor's window. Null means none is showing, which lets QTRY_VERIFY poll this
// function.
QFileDialog *openFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// Each test gets its editor from init() and gives it back in cleanup(), so values and open dialogs
// do not carry over. The folder in m_files lasts for the whole run, though: a file written by one
// test is still there for the next, and a test that needs a missing file must use a name that no
// other test writes.
class TuningDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void importFromTheKeyboardPreviewsAndSends();
    void dropOnTheKeysOpensThePreview();
    void importIntoAPresetSendsItAsTheSaveDialogDoes();
    void refusedFileSaysWhyAndSendsNothing();
    void exportWritesTheChosenKeys();
    void exportKeepsTheDialogWhenTheFileCannotBeWritten();

private:
    HomePage &home() const { return *static_cast<HomePage *>(m_editor.shell().page(ContentView::home)); }
    AppState &state() const { return m_editor.state(); }
    QString file(const QString &name, const QByteArray &contents);
    // Finds a dialog by its type anywhere below the editor's window and gives null when there is
    // none, so the same call serves to wait for opening and for closing.
    template <typename Dialog> Dialog *openDialog() const { return m_editor.window().findChild<Dialog *>(); }

    test::EditorWindow m_editor;
    QTemporaryDir m_files;
};

void TuningDialogsTest::init()
{
    QVERIFY(m_files.isValid());
    const QString failed = m_editor.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void TuningDialogsTest::cleanup()
{
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// Writes the contents, replacing an older file of that name, and returns the full path. The QFile
// closes when the function returns, so the data is on disk before a dialog reads it. If the file
// cannot be opened the path is returned all the same, and the dialog that reads it would show the
// failure.
QString TuningDialogsTest::file(const QString &name, const QByteArray &contents)
{
    const QString path = m_files.filePath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(contents);
    return path;
}

void TuningDialogsTest::importFromTheKeyboardPreviewsAndSends()
{
    const QString path = file(QStringLiteral("rast.scl"), rast);
    // Tab goes through the toolbar, the slider and Key 1 to "IMPORT .SCL".
    test::KeyScript(m_editor).press(QStringLiteral("Tab>import"));
    QVERIFY(home().importButton()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(openFileDialog());
    QFileDialog *files = openFileDialog();
    // The dialog is then accepted by the name of the slot, because accept() is protected in
    // QFileDialog and cannot be called from here.
    files->selectFile(path);
    QMetaObject::invokeMethod(files, "accept");

    QTRY_VERIFY(openDialog<TuningImportDialog>());
    TuningImportDialog *preview = openDialog<TuningImportDialog>();
    QVERIFY(preview->isVisible());
    QCOMPARE(litKeys(*preview->keysView()), QStringLiteral("E -50, B -50"));
    QVERIFY(!preview->refusal()->isVisible());

    // The tonic is still to be chosen: D, two keys on from C.
    preview->tonicList()->setFocus(Qt::TabFocusReason);
    // The list starts on C, entry 0, so two presses of Down reach entry 2, which is D.
    QTest::keyClick(preview->tonicList(), Qt::Key_Down);
    QTest::keyClick(preview->tonicList(), Qt::Key_Down);
    QCOMPARE(preview->tonicList()->value(), std::optional<int>(2));
    // Moving the tonic by two keys moves both altered degrees: E, key 4, goes to key 6, F#, and B,
    // key 11, goes to 13, which wraps round to key 1, C#. The text is in key order, so C# comes
    // first.
    QCOMPARE(litKeys(*preview->keysView()), QStringLiteral("C# -50, F# -50"));
    // Changing the tonic redraws the preview only; no value may reach the controller before
    // "Save".
    QVERIFY(m_editor.device().receivedLines().filter(QStringLiteral("BV")).isEmpty());

    QTest::mouseClick(preview->buttons()->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!openDialog<TuningImportDialog>());
    QCOMPARE(state().buttons().at(1).stat, 1);
    QCOMPARE(state().buttons().at(1).value, -50);
    // The editor's own state is compared directly, but the controller gets its lines over the
    // connection, so its side is waited for.
    QTRY_COMPARE(m_editor.device().buttons().at(6).value, -50);
    QCOMPARE(m_editor.device().buttons().at(6).stat, 1);
    QCOMPARE(m_editor.device().buttons().at(0).stat, 0); // C was on; D is the tonic, C no degree
    QCOMPARE(home().keyboard()->key(6)->isLit(), true);
}

void TuningDialogsTest::dropOnTheKeysOpensThePreview()
{
    const QString path = file(QStringLiteral("rast.scl"), rast);
    PageCanvas *canvas = m_editor.shell().canvas();
    const QPoint onKeys = canvas_clicks::pointOf(*canvas, home().keyboard()->key(4), QPointF(10, 10));
    // Plays a drag by hand: enter, move and, only if the move was accepted, the drop, as a real
    // drag does not drop on a target that refuses it. Returns whether the drop was sent. The
    // events keep just a pointer to data, which is fine because sendEvent() handles each one
    // before it returns.
    const auto dropAt = [canvas](QPoint at, const QString &dropped) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dropped)});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &drop);
        return true;
    };

    // Nothing but the keys takes a scale file.
    const QPoint onButton = canvas_clicks::pointOf(*canvas, home().importButton(), QPointF(5, 5));
    QVERIFY(!dropAt(onButton, path));
    QVERIFY(!openDialog<TuningImportDialog>());

    QVERIFY(dropAt(onKeys, path));
    QTRY_VERIFY(openDialog<TuningImportDialog>());
    QCOMPARE(litKeys(*openDialog<TuningImportDialog>()->keysView()), QStringLiteral("E -50, B -50"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!openDialog<TuningImportDialog>());

    // Any other file on the keys is the window's, taken as a configuration: no import.
    QVERIFY(dropAt(onKeys, file(QStringLiteral("notes.txt"), rast)));
    // notes.txt holds the very same scale as rast.scl, so it is the file's name and not its
    // contents that decides whether the preview opens.
    QVERIFY(!openDialog<TuningImportDialog>());
}

void TuningDialogsTest::importIntoAPresetSendsItAsTheSaveDialogDoes()
{
    TuningImportDialog *preview =
        TuningImportDialog::open(&m_editor.window(), state(), file(QStringLiteral("rast.scl"), rast));
    // A copy of the keys as they were, for the loop at the end: importing into a preset must leave
    // the values being played alone.
    const std::array<ButtonModel, 12> buttons = state().buttons();
    const qsizetype before = m_editor.device().receivedLines().size();

    // "The keys", then the presets from Preset 1: four down is Preset 4.
    preview->targetList()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(preview->targetList(), Qt::Key_Down);
    // Entry 0 is "The keys", so entry 4 is the preset with index 3, and that index is the number
    // the lines below carry.
    QCOMPARE(preview->targetList()->value(), std::optional<int>(3));
    QTest::mouseClick(preview->buttons()->saveButton(), Qt::LeftButton);

    QTRY_COMPARE(m_editor.device().receivedLines().size(), before + 3);
    const QString name = state().presets().at(3).name;
    // PV carries the twelve values from C and PS the twelve on states. The -50 at positions 4 and
    // 11, E and B, must have its 1 at the same positions; the degrees without a deviation stay
    // off.
    QCOMPARE(m_editor.device().receivedLines().mid(before),
             QStringList({QStringLiteral("PN 3 ") + name, QStringLiteral("PV 3 0 0 0 0 -50 0 0 0 0 0 0 -50"),
                          QStringLiteral("PS 3 0 0 0 0 1 0 0 0 0 0 0 1")}));
    QTRY_VERIFY(!openDialog<TuningImportDialog>());
    for (int key = 0; key < 12; ++key)
        QCOMPARE(state().buttons().at(std::size_t(key)).value, buttons.at(std::size_t(key)).value);
}

void TuningDialogsTest::refusedFileSaysWhyAndSendsNothing()
{
    // Both degrees are closest to E at 400: 350.0 is 50 below it, and 5/4, about 386.3 cents, is
    // 14 below. One key cannot hold two values, so the file is refused. The line numbers in the
    // message count from the top of the file, description included.
    QPointer<TuningImportDialog> preview = TuningImportDialog::open(
        &m_editor.window(), state(), file(QStringLiteral("crowded.scl"), "Two thirds\n3\n350.0\n5/4\n2/1\n"));
    QVERIFY(preview->refusal()->isVisible());
    QCOMPARE(preview->refusal()->text(),
             QStringLiteral("Two degrees land on one key: degree 1 (350.0, line 3) and degree 2 (5/4, line 4) on E."));
    QVERIFY(!preview->keysView()->isVisible());
    QVERIFY(!preview->buttons()->saveButton()->isEnabled());
    QVERIFY(!preview->buttons()->saveButton()->isVisible());
    QCOMPARE(preview->buttons()->cancelButton()->text(), QStringLiteral("Close"));
    // Return, which confirms a scale, sends nothing here; Escape closes.
    QTest::keyClick(preview->buttons()->cancelButton(), Qt::Key_Return);
    // Nothing should happen, so there is no change to wait for. The pause gives a line sent by
    // mistake the time to arrive.
    QTest::qWait(200);
    QVERIFY(preview);
    QCOMPARE(m_editor.newLines(), QStringList());
    QTest::keyClick(preview->buttons()->cancelButton(), Qt::Key_Escape);
    QTRY_VERIFY(!preview);

    // No test writes none.scl, so this one fails at reading the file, before there is any scale to
    // judge.
    QPointer<TuningImportDialog> missing =
        TuningImportDialog::open(&m_editor.window(), state(), m_files.filePath(QStringLiteral("none.scl")));
    QVERIFY(missing->refusal()->text().startsWith(QStringLiteral("Cannot read ")));
    QVERIFY(!missing->tonicList()->isEnabled());
    QVERIFY(!missing->buttons()->saveButton()->isEnabled());
    QTest::keyClick(missing->buttons()->cancelButton(), Qt::Key_Return);
    QTest::qWait(200);
    QCOMPARE(m_editor.newLines(), QStringList());
}

void TuningDialogsTest::exportWritesTheChosenKeys()
{
    const QString path = m_files.filePath(QStringLiteral("out.scl"));
    TuningExportDialog *dialog = TuningExportDialog::open(&m_editor.window(), state(), path);
    // The simulated controller's keys have C on with -20.
    QVERIFY(dialog->notes()->isVisible());
    // A .scl file does not list its first pitch, which is taken as 0, so no line of it can hold
    // C's -20. The dialog has to say so in its notes.
    QVERIFY(dialog->notes()->text().startsWith(QStringLiteral("C is on with -20")));
    // Switches from the current keys to the preset with index 1, Brass Section, whose C is off.
    dialog->setSource(1);
    QCOMPARE(dialog->sourceList()->value(), std::optional<int>(1));

    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!openDialog<TuningExportDialog>());
    QFile written(path);
    // Each expected line is the key's number times 100, plus its value when it is on: C# is 100 -
    // 8 = 92, E is 400 + 13 = 413 and B is 1100 - 20 = 1080, while D, being off, stays at 200. C
    // itself is not listed, and 2/1, the octave, makes the twelfth entry.
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Brass Section: C off, C# on -8, D off, D# on 6, E on 13, F off, F# on
    // -14, G off, G# on 0, A off, A# on 14, B on -20.
    QCOMPARE(QString::fromUtf8(written.readAll()),
             QStringLiteral("! Written by QV Editor: the twelve keys from C, each at its pitch plus its value when it "
                            "is on.\n!\nQV Studio: Brass Section\n 12\n!\n"
                            " 92.0\n 200.0\n 306.0\n 413.0\n 500.0\n 586.0\n"
                            " 700.0\n 800.0\n 900.0\n 1014.0\n 1080.0\n 2/1\n"));
}

void TuningDialogsTest::exportKeepsTheDialogWhenTheFileCannotBeWritten()
{
    // Opening a file for writing does not create missing folders, so this path fails on every
    // system without changing any permissions.
    const QString path = m_files.filePath(QStringLiteral("no such folder/out.scl"));
    TuningExportDialog *dialog = TuningExportDialog::open(&m_editor.window(), state(), path);
    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    // Read right after the click, without waiting: the failed write must be reported before the
    // click returns.
    QVERIFY(dialog->notes()->isVisible());
    // The path goes through isolated() here too, since the dialog shows it in that form.
    QVERIFY2(dialog->notes()->text().startsWith(QStringLiteral("Could not write ") + isolated(path)),
             qPrintable(dialog->notes()->text()));
    QVERIFY(openDialog<TuningExportDialog>());
}

QTEST_MAIN(TuningDialogsTest)
#include "tst_tuning_dialogs.moc"
