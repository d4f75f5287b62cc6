// The value edit dialog on its modal overlay, against an AppState linked to
// the simulated controller: the typing and display rules as a
// table of key presses, clicked on the keypad and typed on the keyboard,
// what "Save" passes, and the ways to close it.

#include "app/widgets/dialog_button_row.h"
#include "app/screens/value_edit_dialog.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/connected_dialog_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoroTask>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace qv;

namespace {

// Index of the one button every dialog here edits: it picks the entry in appState->buttons() and
// is the first number of the line the controller gets, so saving -7 must arrive as "BV 4 -7".
constexpr int button = 4;

} // namespace

// One fixture serves every test and data row, so what a row saves to button 4 is still there when
// the next one starts. Tests therefore read the value and the number of sent lines first and
// compare against those. init() undoes the two settings that tests change, the confirmation mode
// and the connection.
class ValueEditDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void keypadLayout();
    void typingAndDisplay_data();
    void typingAndDisplay();
    void digitsOfArabicAndPersianKeyboards_data();
    void digitsOfArabicAndPersianKeyboards();
    void closingWithoutSavingSendsNothing_data();
    void closingWithoutSavingSendsNothing();
    void savesLocallyWhileNotConnected();
    void staysOpenWhileTheControllerIsAsked();

private:
    // The received lines that set a button's value. Only differences in the size of this list mean
    // anything, since earlier rows have left lines in it too.
    QStringList valueLines() const { return m_fixture.device->receivedLines().filter(QRegularExpression("^BV ")); }
    ValueEditDialog *open(qint64 startingValue);
    // Clicks the keypad's key, or types it (typed "C" is Backspace, "Del" Delete).
    void press(ValueEditDialog *dialog, const QString &key, bool typed);

    test::ConnectedDialogFixture m_fixture;
};

void ValueEditDialogTest::initTestCase()
{
    // start() hands back the reason as text, and an empty text means it worked. When the check
    // fails in initTestCase(), Qt Test runs none of the tests.
    const QString error = m_fixture.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ValueEditDialogTest::init()
{
    // Typed keys go to QApplication::focusWidget(), which is null while no window of the
    // application is active, so the host has to be active before a dialog opens.
    m_fixture.host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.host.get()));
    // staysOpenWhileTheControllerIsAsked() leaves the device silent and
    // savesLocallyWhileNotConnected() leaves the state disconnected. Without this reset, any test
    // after them would wait for answers or send nothing.
    m_fixture.device->setConfirmations(sim::SimulatedDevice::Confirmations::ByKeyboardMode);
    if (!m_fixture.appState->isConnected())
        m_fixture.appState->setConnected(true);
}

ValueEditDialog *ValueEditDialogTest::open(qint64 startingValue)
{
    return ValueEditDialog::open(m_fixture.host.get(), *m_fixture.appState, button, startingValue);
}

// A failed QCOMPARE in here returns from press() only, not from the test that called it. The
// failure is still recorded, but the caller carries on with its next line.
void ValueEditDialogTest::press(ValueEditDialog *dialog, const QString &key, bool typed)
{
    if (typed) {
        // Where the window system sends keys: the dialog holds the focus.
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus, dialog);
        // "C" has to be caught first, because read as a key sequence it would be the letter key C.
        // Digits and signs convert directly: "7" gives Qt::Key_7 and "-" gives Qt::Key_Minus.
        const Qt::Key code = key == u"C"     ? Qt::Key_Backspace
                             : key == u"Del" ? Qt::Key_Delete
                                             : Qt::Key(QKeySequence::fromString(key)[0].key());
        QTest::keyClick(focus, code);
    } else if (key == u"C" || key == u"Del")
        QTest::mouseClick(dialog->clearButton(), Qt::LeftButton);
    else
        QTest::mouseClick(dialog->key(key), Qt::LeftButton);
}

void ValueEditDialogTest::keypadLayout()
{
    // A QPointer turns null when its object is deleted, so the later wait for !dialog passes only
    // once the dialog is destroyed; hiding it would not be enough.
    QPointer<ValueEditDialog> dialog = open(-50);
    QVERIFY(dialog->width() <= ValueEditDialog::maximumWidth);
    // Four rows of three: 1 2 3 / 4 5 6 / 7 8 9 / - 0 +, each twice as wide as high.
    const QStringList order{"1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "0", "+"};
    // Each key is compared with its left neighbour and the one above. For i = 4, key "5", these
    // are order[3], "4", and order[1], "2". The first column has no left neighbour and the first
    // row nothing above it.
    for (int i = 0; i < order.size(); ++i) {
        QPushButton *key = dialog->key(order[i]);
        QVERIFY(key);
        QCOMPARE(key->width(), 2 * key->height());
        if (i % 3 > 0) {
            const QPushButton *left = dialog->key(order[i - 1]);
            QCOMPARE(key->y(), left->y());
            QVERIFY(key->x() > left->x());
        }
        if (i >= 3)
            QVERIFY(key->y() > dialog->key(order[i - 3])->y());
    }
    // The clear button sits at the display's top right.
    const QRect display(dialog->display()->mapTo(dialog, QPoint(0, 0)), dialog->display()->size());
    // Both rectangles are mapped into the dialog's coordinates, as geometry relative to different
    // parents could not be compared.
    const QRect clear(dialog->clearButton()->mapTo(dialog, QPoint(0, 0)), dialog->clearButton()->size());
    QCOMPARE(clear.right(), display.right());
    QCOMPARE(clear.top(), display.top());
    // Cancel and Save: equal widths, 8 apart.
    QPushButton *cancel = dialog->buttons()->cancelButton();
    const QPushButton *save = dialog->buttons()->saveButton();
    QCOMPARE(cancel->width(), save->width());
    // x() plus width() is the first pixel past Cancel, so the difference is the bare gap. It also
    // fixes the order: with Save on the left the result would be negative.
    QCOMPARE(save->x() - (cancel->x() + cancel->width()), 8);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(!dialog);
}

void ValueEditDialogTest::typingAndDisplay_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<qint64>("starting");
    QTest::addColumn<QStringList>("keys"); // "C" and "Del" are the clear button
    QTest::addColumn<QStringList>("displays");
    QTest::addColumn<qint64>("saved");

    // Every sequence becomes two rows, one clicked and one typed, so the keypad and the keyboard
    // are held to the same rules. The 14 sequences give 28 rows.
    for (const bool typed : {false, true}) {
        // Streams the first column itself and returns the row, so each call below goes on with the
        // "starting" column.
        const auto newRow = [typed](const char *name) -> QTestData & {
            return QTest::addRow("%s%s", name, typed ? ", typed" : "") << typed;
        };
        // Saving without a key press still sends a line, "BV 4 -50", as typingAndDisplay() expects
        // one new line for each row.
        newRow("-50, nothing pressed") << qint64(-50) << QStringList{} << QStringList{} << qint64(-50);
        // A sign pressed before any digit changes only the sign of what is typed next, not the
        // number on display. Here the 7 comes out positive although the dialog started at -50.
        newRow("-50: + keeps -50 until 7 is typed")
            << qint64(-50) << QStringList{"+", "7"} << QStringList{"-50", "7"} << qint64(7);
        newRow("5: - then 7") << qint64(5) << QStringList{"-", "7"} << QStringList{"5", "-7"} << qint64(-7);
        // The third digit is dropped, not taken as the first of a new number: after 12, the 3
        // shows 0 and not 3.
        newRow("1 2 3: the third digit restarts at 0")
            << qint64(5) << QStringList{"1", "2", "3"} << QStringList{"1", "12", "0"} << qint64(0);
        // Without a sign key the typed digits take the sign of the starting value, hence -9 and
        // -99. The restart shows a plain 0.
        newRow("-50: 9 9 1 restarts at 0, positive")
            << qint64(-50) << QStringList{"9", "9", "1"} << QStringList{"-9", "-99", "0"} << qint64(0);
        // A leading zero is replaced by the next digit, so the display reads 5 and not 05.
        newRow("0 then 5") << qint64(5) << QStringList{"0", "5"} << QStringList{"0", "5"} << qint64(5);
        newRow("0 0") << qint64(5) << QStringList{"0", "0"} << QStringList{"0", "0"} << qint64(0);
        newRow("negative 0 shows and saves 0") << qint64(-50) << QStringList{"0"} << QStringList{"0"} << qint64(0);
        newRow("clear on -50") << qint64(-50) << QStringList{"C"} << QStringList{"0"} << qint64(0);
        // The minus pressed on the cleared 0 has nothing to show yet, but it is remembered: the 3
        // appears as -3.
        newRow("clear, - then 3") << qint64(-50) << QStringList{"C", "-", "3"} << QStringList{"0", "0", "-3"}
                                  << qint64(-3);
        // After - + - the pending sign is negative, so 4 shows as -4. Once a digit has been typed,
        // a sign key acts on the display at once and the last + turns it into 4.
        newRow("both sign keys flip") << qint64(5) << QStringList{"-", "+", "-", "4", "+"}
                                      << QStringList{"5", "5", "5", "-4", "4"} << qint64(4);
        newRow("signs alone keep the starting value")
            << qint64(-12) << QStringList{"+", "-", "+"} << QStringList{"-12", "-12", "-12"} << qint64(-12);
        newRow("starting 0") << qint64(0) << QStringList{"-"} << QStringList{"0"} << qint64(0);
        // Clearing drops the sign inherited from -50 as well: 4 shows -4 before Delete, but 6
        // shows 6 after it.
        newRow("Delete clears too") << qint64(-50) << QStringList{"4", "Del", "6"} << QStringList{"-4", "0", "6"}
                                    << qint64(6);
    }
}

void ValueEditDialogTest::typingAndDisplay()
{
    QFETCH(bool, typed);
    QFETCH(qint64, starting);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, displays);
    QFETCH(qint64, saved);

    QPointer<ValueEditDialog> dialog = open(starting);
    QCOMPARE(dialog->display()->text(), QString::number(starting));
    // displays[i] is the text expected right after keys[i], so both lists of a row must have the
    // same length.
    for (int i = 0; i < keys.size(); ++i) {
        press(dialog, keys[i], typed);
        QCOMPARE(dialog->display()->text(), displays[i]);
        QVERIFY(dialog->typedDigits().size() <= 2);
    }
    // "Save" passes exactly what the display shows.
    QCOMPARE(QString::number(dialog->valueToSave()), dialog->display()->text());
    QCOMPARE(dialog->valueToSave(), saved);

    // Counted after the typing, so that the one new line expected below is the one "Save" sends.
    const qsizetype before = valueLines().size();
    if (typed)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    // The checks after this one do not wait: the line must have arrived and the state must hold
    // the new value by the time the dialog is gone.
    QTRY_VERIFY(!dialog);
    QCOMPARE(valueLines().size(), before + 1);
    QCOMPARE(valueLines().last(), QStringLiteral("BV %1 %2").arg(button).arg(saved));
    QCOMPARE(m_fixture.appState->buttons()[button].value, saved);
}

void ValueEditDialogTest::digitsOfArabicAndPersianKeyboards_data()
{
    QTest::addColumn<QString>("typed"); // each character one key, as the keyboard's layout types it
    QTest::addColumn<QString>("display");

    // Each digit of both scripts stands for its own value.
    for (int digit = 0; digit <= 9; ++digit) {
        // Both scripts have their digits in a row in Unicode, from U+0660 and from U+06F0, so
        // adding 7 gives ٧ and ۷, and both must show as 7.
        QTest::addRow("Arabic-Indic %d", digit) << QString(QChar(0x0660 + digit)) << QString::number(digit);
        QTest::addRow("Persian %d", digit) << QString(QChar(0x06F0 + digit)) << QString::number(digit);
    }
    QTest::newRow("Arabic-Indic 4 2") << QStringLiteral("٤٢") << QStringLiteral("42");
    QTest::newRow("Persian 9 0") << QStringLiteral("۹۰") << QStringLiteral("90");
    QTest::newRow("Persian 1, Arabic-Indic 5") << QStringLiteral("۱٥") << QStringLiteral("15");
    QTest::newRow("a third digit restarts at 0") << QStringLiteral("۱٥۳") << QStringLiteral("0");
    QTest::newRow("- then Arabic-Indic 7") << QStringLiteral("-٧") << QStringLiteral("-7");
    // Not digits: the starting value stays.
    QTest::newRow("Arabic letter beh") << QStringLiteral("ب") << QStringLiteral("12");
    QTest::newRow("Arabic decimal separator") << QStringLiteral("٫") << QStringLiteral("12");
    // Unicode gives this character the numeric value 2 but does not class it as a decimal digit,
    // so a test for a numeric value alone would let it in.
    QTest::newRow("superscript two") << QStringLiteral("²") << QStringLiteral("12");
}

void ValueEditDialogTest::digitsOfArabicAndPersianKeyboards()
{
    QFETCH(QString, typed);
    QFETCH(QString, display);

    // Two digits, so that no single digit typed reads as the starting value.
    QPointer<ValueEditDialog> dialog = open(12);
    QCOMPARE(QApplication::focusWidget(), dialog);
    for (const QChar character : typed) {
        // The key code is the character's own, as the window system gives it for a layout's digits.
        QTest::sendKeyEvent(QTest::Click, dialog, Qt::Key(character.unicode()), QString(character), Qt::NoModifier);
    }
    QCOMPARE(dialog->display()->text(), display);
    QCOMPARE(QString::number(dialog->valueToSave()), display);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
}

void ValueEditDialogTest::closingWithoutSavingSendsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
    QTest::newRow("click outside") << QStringLiteral("outside");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

void ValueEditDialogTest::closingWithoutSavingSendsNothing()
{
    QFETCH(QString, how);
    const qint64 before = m_fixture.appState->buttons()[button].value;
    const qsizetype sent = valueLines().size();
    QPointer<ValueEditDialog> dialog = open(before);
    // Typing 33 leaves an unsaved change behind. With nothing typed, a save by mistake would write
    // the old value back and the last check could not tell.
    press(dialog, QStringLiteral("3"), false);
    press(dialog, QStringLiteral("3"), false);
    // A click on the panel keeps it open.
    QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, dialog->geometry().topLeft() + QPoint(3, 3));
    QVERIFY(dialog);

    // Both outside and panel clicks are given in the coordinates of the dialog's parent. (4, 4) is
    // near that widget's corner, away from the panel, while the click above landed 3 pixels inside
    // the panel's own corner.
    if (how == u"cancel")
        QTest::mouseClick(dialog->buttons()->cancelButton(), Qt::LeftButton);
    else if (how == u"outside")
        QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(4, 4));
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    // Gives a line sent by mistake time to reach the device; compared at once, the counts could
    // match merely because it was still on its way.
    QTest::qWait(50);
    QCOMPARE(valueLines().size(), sent);
    QCOMPARE(m_fixture.appState->buttons()[button].value, before);
}

void ValueEditDialogTest::savesLocallyWhileNotConnected()
{
    m_fixture.appState->setConnected(false);
    const qsizetype sent = valueLines().size();
    QPointer<ValueEditDialog> dialog = open(-50);
    press(dialog, QStringLiteral("1"), false);
    press(dialog, QStringLiteral("2"), false);
    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    // The digits took the minus sign of the starting -50. There is no answer to wait for, so the
    // state must hold -12 as soon as the dialog is gone.
    QCOMPARE(m_fixture.appState->buttons()[button].value, -12);
    QTest::qWait(50);
    QCOMPARE(valueLines().size(), sent);
}

void ValueEditDialogTest::staysOpenWhileTheControllerIsAsked()
{
    // With no answer from the device, the save can end only by the dialog giving up, and that is
    // what the waits below measure.
    m_fixture.device->setConfirmations(sim::SimulatedDevice::Confirmations::Unanswered);
    const qint64 before = m_fixture.appState->buttons()[button].value;
    QPointer<ValueEditDialog> dialog = open(before);
    press(dialog, QStringLiteral("8"), false);
    const qsizetype sent = valueLines().size();
    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    // A second press while the controller is asked sends nothing more.
    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(valueLines().size(), sent + 1);
    QTest::qWait(1000);
    QVERIFY(dialog);
    // Together with the second waited above, this bounds the time without an answer: the dialog
    // must still be there after 1 s and be gone within about 2.5 s more.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 2500);
    // Checked again after the dialog gave up, since a repeated attempt would have added a line by
    // now.
    QCOMPARE(valueLines().size(), sent + 1);
    // No answer: nothing changes.
    QCOMPARE(m_fixture.appState->buttons()[button].value, before);
}

// The class is declared in this .cpp file, so the code that moc generates for its Q_OBJECT has to
// be included below it.
QTEST_MAIN(ValueEditDialogTest)
#include "tst_value_edit_dialog.moc"
