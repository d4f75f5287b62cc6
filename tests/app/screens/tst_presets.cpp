// The preset button and the preset save dialog against an
// AppState linked to the simulated controller: the dialog's edge cases as a
// table of gestures, the button's drawing of long and literal names, and
// its failure flash.

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/fitted_text.h"
#include "app/widgets/preset_button.h"
#include "app/screens/preset_save_dialog.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/connected_dialog_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qv;

namespace {

// The preset that the dialog tests open and save. init() resets the name of this one only, and the
// button tests work on other indexes, so a name they set cannot disturb the dialog checks.
constexpr int preset = 7;

// Columns of image that hold any pixel close to the light text colour.
QList<int> textColumns(const QImage &image)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be bright, so a red or grey background and the darker
            // blended pixels at glyph edges do not count as text.
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                columns.append(x);
                // One bright pixel settles the column. Leaving the inner loop here lists each
                // column once and in rising order, so first() and last() of the result are the
                // left and right edges of the drawn text.
                break;
            }
        }
    }
    return columns;
}

} // namespace

// Qt Test runs initTestCase() once and init() before each test function and each data row, all on
// one object, so the fixture's state and simulated device carry over from test to test. Device
// lines go in through applyDeviceCommand(), failures are raised by emitting the state's signal
// directly, and results are read from the state, the widgets' pixels or the lines the device
// received. Tests therefore compare with a snapshot taken at their start, not with a fresh state.
class PresetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void dialogShowsTheNameAndTheValuesToStore();
    void nameTextSwitchesToEditingAndBack();
    void dialogGestures_data();
    void dialogGestures();
    void buttonScalesLongNamesDownAndShowsThemLiterally();
    void buttonFlashesForItsOwnIndexOnly();
    void secondFailureFlashesAlongsideTheFirst();
    void activePresetStaysRedThroughItsFlash();
    void removedButtonStopsItsFlash();

private:
    // The pattern needs N, V or S and then a space after the P, so an activation such as "P 6" is
    // not counted. Callers remember the size beforehand and look only at what was added.
    QStringList presetLines() const { return m_fixture.device->receivedLines().filter(QRegularExpression("^P[NVS] ")); }
    // Callers keep the result in a QPointer, which turns null when the dialog is deleted. That is
    // how they wait for it to close.
    PresetSaveDialog *open() { return PresetSaveDialog::open(m_fixture.host.get(), *m_fixture.appState, preset); }

    test::ConnectedDialogFixture m_fixture;
};

void PresetsTest::initTestCase()
{
    theme::apply(*qApp);
    const QString error = m_fixture.start();
    // A failure here makes Qt Test skip the test functions, so none of them runs without a working
    // connection.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void PresetsTest::init()
{
    // Undoes the name left by a row that saved, such as "Gamelan". Only the name is reset: the
    // values and stats stored in the preset stay as the last save left them.
    m_fixture.appState->applyDeviceCommand(QStringLiteral("PN %1 Slendro").arg(preset));
}

void PresetsTest::dialogShowsTheNameAndTheValuesToStore()
{
    QPointer<PresetSaveDialog> dialog = open();
    QVERIFY(dialog->width() <= PresetSaveDialog::maximumWidth);
    QVERIFY(!dialog->isEditing());
    QVERIFY(dialog->nameText()->isVisible());
    QVERIFY(!dialog->nameField()->isVisible());
    QCOMPARE(dialog->nameField()->text(), QStringLiteral("Slendro"));

    // Twelve square cells, six to a row, 4 apart, red where the button is on.
    const QImage grid = dialog->valueGrid()->grab().toImage();
    const qreal width = dialog->valueGrid()->width();
    // grab() returns device pixels while cellRect() works in widget units. On a display scaled by
    // 2 the ratio is 2, and a point at x = 10 is read from image column 20.
    const qreal ratio = grid.width() / width;
    for (int i = 0; i < 12; ++i) {
        const QRectF cell = PresetSaveDialog::cellRect(i, width);
        QCOMPARE(cell.width(), cell.height());
        // Cells 0 and 6 start a row and have no left neighbour to measure from.
        if (i % 6 > 0)
            QCOMPARE(cell.left() - PresetSaveDialog::cellRect(i - 1, width).right(), 4.0);
        // Checks both directions at once: cells 0 to 5 must lie at the top edge and cells 6 to 11
        // must not.
        QCOMPARE(i < 6, cell.top() == 0);
        // A corner of the cell, clear of the value's text.
        const QColor corner = grid.pixelColor(int((cell.left() + 4) * ratio), int((cell.top() + 4) * ratio));
        const QRgb expected = m_fixture.appState->buttons()[i].stat == 1 ? theme::activeRed : theme::inactiveGrey;
        QCOMPARE(corner.rgb(), QColor::fromRgb(expected).rgb());
    }
    QTest::mouseClick(dialog->buttons()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
}

void PresetsTest::nameTextSwitchesToEditingAndBack()
{
    QPointer<PresetSaveDialog> dialog = open();
    // Keyboard focus depends on an active window, so this warning helps to explain a failure of
    // the hasFocus() check below.
    if (!QTest::qWaitForWindowActive(m_fixture.host.get()))
        qWarning("host window not active");
    const qsizetype sent = presetLines().size();
    QTest::mouseClick(dialog->nameText(), Qt::LeftButton);
    QVERIFY(dialog->isEditing());
    QVERIFY(dialog->nameField()->isVisible());
    QVERIFY(dialog->checkMark()->isVisible());
    QVERIFY(!dialog->nameText()->isVisible());
    QTRY_VERIFY(dialog->nameField()->hasFocus());

    // Enter only ends editing: nothing is stored or sent.
    dialog->nameField()->setText(QStringLiteral("Gamelan"));
    QTest::keyClick(dialog->nameField(), Qt::Key_Return);
    QVERIFY(!dialog->isEditing());
    QVERIFY(dialog->nameText()->isVisible());
    QCOMPARE(m_fixture.appState->presets()[preset].name, QStringLiteral("Slendro"));
    // Runs the event loop long enough for a line sent by mistake to reach the simulated device.
    // Without the wait the count could match simply because nothing had arrived yet.
    QTest::qWait(30);
    QCOMPARE(presetLines().size(), sent);
    // Enter in the field must not set off a button of the dialog, so the dialog still has to exist
    // here.
    QVERIFY(dialog);
    QTest::mouseClick(dialog->buttons()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
}

void PresetsTest::dialogGestures_data()
{
    QTest::addColumn<QString>("typed");  // empty: the name is not touched
    QTest::addColumn<QString>("commit"); // "", "check" or "enter"
    QTest::addColumn<QString>("finish"); // "save", "cancel", "outside"
    QTest::addColumn<QString>("stored"); // the preset's name afterwards
    QTest::addColumn<bool>("sent");

    // The rows that must not store come first. init() does not restore values, so once a row has
    // saved, the preset already equals the buttons and an unwanted save could no longer be seen in
    // a later row.
    QTest::newRow("typed, Cancel") << "Gamelan"
                                   << ""
                                   << "cancel"
                                   << "Slendro" << false;
    QTest::newRow("typed, committed with the check mark, Cancel") << "Gamelan"
                                                                  << "check"
                                                                  << "cancel"
                                                                  << "Slendro" << false;
    QTest::newRow("typed, click outside") << "Gamelan"
                                          << "enter"
                                          << "outside"
                                          << "Slendro" << false;
    // Save takes the text straight from the open editor, with no check mark or Enter needed first.
    QTest::newRow("Save while still editing") << "Gamelan"
                                              << ""
                                              << "save"
                                              << "Gamelan" << true;
    QTest::newRow("committed with Enter, Save") << "Pelog & Co"
                                                << "enter"
                                                << "save"
                                                << "Pelog & Co" << true;
    // The blank name is dropped but the save still goes ahead: the old name is sent again along
    // with the values and stats.
    QTest::newRow("spaces only keep the old name") << "   "
                                                   << "check"
                                                   << "save"
                                                   << "Slendro" << true;
    QTest::newRow("untouched, Save") << ""
                                     << ""
                                     << "save"
                                     << "Slendro" << true;
}

void PresetsTest::dialogGestures()
{
    QFETCH(QString, typed);
    QFETCH(QString, commit);
    QFETCH(QString, finish);
    QFETCH(QString, stored);
    QFETCH(bool, sent);

    // Buttons that differ from what preset 7 holds.
    m_fixture.appState->applyDeviceCommand(QStringLiteral("BV 0 11"));
    m_fixture.appState->applyDeviceCommand(QStringLiteral("BV 11 -3"));
    // Taken before the dialog opens, as the reference for what a save must put into the preset and
    // into the lines sent.
    QList<qint64> values;
    QList<qint64> stats;
    for (const ButtonModel &b : m_fixture.appState->buttons()) {
        values.append(b.value);
        stats.append(b.stat);
    }
    // A copy, so that it keeps the old contents when the save changes the preset.
    const PresetModel before = m_fixture.appState->presets()[preset];
    const qsizetype sentBefore = presetLines().size();

    QPointer<PresetSaveDialog> dialog = open();
    if (!typed.isEmpty()) {
        QTest::mouseClick(dialog->nameText(), Qt::LeftButton);
        // Typing then replaces "Slendro" instead of being added to it.
        dialog->nameField()->selectAll();
        QTest::keyClicks(dialog->nameField(), typed);
        if (commit == u"check")
            QTest::mouseClick(dialog->checkMark(), Qt::LeftButton);
        else if (commit == u"enter")
            QTest::keyClick(dialog->nameField(), Qt::Key_Enter);
        // With no commit step the editor must still be open, and after the check mark or Enter it
        // must be closed.
        QCOMPARE(dialog->isEditing(), commit.isEmpty());
    }

    if (finish == u"save")
        QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    else if (finish == u"cancel")
        QTest::mouseClick(dialog->buttons()->cancelButton(), Qt::LeftButton);
    else
        QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(3, 3));
    // All three ways to finish must delete the dialog, and the state is read only after that.
    QTRY_VERIFY(!dialog);

    const PresetModel &after = m_fixture.appState->presets()[preset];
    QCOMPARE(after.name, stored);
    // Saving must not switch the preset on or off, so this holds whether or not the row stores
    // anything.
    QCOMPARE(after.stat, before.stat);
    if (!sent) {
        QCOMPARE(after.values, before.values);
        QTest::qWait(30);
        QCOMPARE(presetLines().size(), sentBefore);
        return;
    }
    QCOMPARE(after.values, values);
    QCOMPARE(after.stats, stats);
    // Builds the number list as it appears in a line, separated by single spaces: 11, 0, -3
    // becomes "11 0 -3".
    const auto joined = [](const QList<qint64> &numbers) {
        QStringList texts;
        for (qint64 n : numbers)
            texts.append(QString::number(n));
        return texts.join(u' ');
    };
    // A save adds three lines, checked below in the order name, values, stats. For "Gamelan" the
    // first is "PN 7 Gamelan". Waiting for the count first means the comparison sees the full set.
    QTRY_COMPARE(presetLines().size(), sentBefore + 3);
    QCOMPARE(presetLines().mid(sentBefore), (QStringList{QStringLiteral("PN %1 %2").arg(preset).arg(stored),
                                                         QStringLiteral("PV %1 %2").arg(preset).arg(joined(values)),
                                                         QStringLiteral("PS %1 %2").arg(preset).arg(joined(stats))}));
}

void PresetsTest::buttonScalesLongNamesDownAndShowsThemLiterally()
{
    PresetButton button(*m_fixture.appState, 2);
    button.resize(200, 60);
    const QString longName = QStringLiteral("An extraordinarily long preset name that cannot fit");
    m_fixture.appState->applyDeviceCommand(QStringLiteral("PN 2 ") + longName);
    QCOMPARE(button.text(), longName);
    const QFont font = theme::font(13, QFont::DemiBold);
    // Too wide at 13: scaled down to fit the button less 3 + 6 on each side.
    QVERIFY(fitScale(longName, font, 200 - 18) < 0.9);

    const QImage image = button.grab().toImage();
    const QList<int> columns = textColumns(image);
    QVERIFY(!columns.isEmpty());
    // Turns widget units into image pixels. At a ratio of 2 the text must lie between columns 16
    // and 384, which is one unit looser on each side than the 9-unit margin.
    const qreal ratio = image.width() / 200.0;
    // Never cut: the text stays inside the margins, and is not wrapped: it
    // spans most of the width on one line.
    QVERIFY2(columns.first() >= int(8 * ratio), qPrintable(QString::number(columns.first())));
    QVERIFY2(columns.last() <= int((200 - 8) * ratio), qPrintable(QString::number(columns.last())));
    QVERIFY(columns.last() - columns.first() > int(150 * ratio));

    // "&" is drawn as it is: "R&B" is wider than "RB" would be.
    m_fixture.appState->applyDeviceCommand(QStringLiteral("PN 2 R&B"));
    // Qt normally reads a single "&" in button text as a shortcut marker and does not draw it,
    // which would leave both names equally wide. The 4 extra pixels asked for below keep rounding
    // from passing as a character.
    const QList<int> withAmpersand = textColumns(button.grab().toImage());
    m_fixture.appState->applyDeviceCommand(QStringLiteral("PN 2 RB"));
    const QList<int> without = textColumns(button.grab().toImage());
    QCOMPARE(button.text(), QStringLiteral("RB"));
    QVERIFY(withAmpersand.last() - withAmpersand.first() > without.last() - without.first() + 4);
}

void PresetsTest::buttonFlashesForItsOwnIndexOnly()
{
    PresetButton shown(*m_fixture.appState, 4);
    PresetButton other(*m_fixture.appState, 5);
    QSignalSpy flashes(&shown, &PresetButton::flashingChanged);
    QSignalSpy otherFlashes(&other, &PresetButton::flashingChanged);
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    connect(&shown, &PresetButton::flashingChanged, this, [&] { times.append(clock.nsecsElapsed()); });

    // Raises the failure directly, without a refused activation on the device. Three flashes give
    // six changes, on and off in turn.
    Q_EMIT m_fixture.appState->presetActivationFailures(4);
    QTRY_COMPARE(flashes.size(), 6);
    // Gives a seventh change time to show up, since the wait above ends as soon as the sixth
    // arrives.
    QTest::qWait(200);
    QCOMPARE(flashes.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(flashes.at(i).at(0).toBool(), i % 2 == 0);
    // Six changes have five gaps. Only a lower limit is checked, less 1 ms for timer rounding,
    // because a busy machine can stretch a phase but should not shorten it.
    for (int i = 1; i < 6; ++i)
        QVERIFY2(times[i] - times[i - 1] >= (PresetButton::flashPhaseMs - 1) * 1000000LL,
                 qPrintable(QStringLiteral("phase %1: %2 ns").arg(i).arg(times[i] - times[i - 1])));
    QCOMPARE(otherFlashes.size(), 0);

    // The index shown when the event arrives decides.
    shown.setPresetIndex(8);
    Q_EMIT m_fixture.appState->presetActivationFailures(4);
    QTest::qWait(300);
    QCOMPARE(flashes.size(), 6);
}

void PresetsTest::secondFailureFlashesAlongsideTheFirst()
{
    PresetButton button(*m_fixture.appState, 3);
    QList<std::pair<bool, qint64>> changes;
    QElapsedTimer clock;
    connect(&button, &PresetButton::flashingChanged, this, [&](bool on) {
        changes.append({on, clock.nsecsElapsed() / 1000000});
    });
    clock.start();
    Q_EMIT m_fixture.appState->presetActivationFailures(3);
    // Starts the second flash while the first is still running, so that their phases overlap out
    // of step.
    QTest::qWait(75);
    Q_EMIT m_fixture.appState->presetActivationFailures(3);
    // Both flashes run to their end: the button is lit while either is lit,
    // and is dark again only after the second one's last lit phase.
    QTRY_VERIFY(changes.size() >= 2 && !changes.last().first && changes.last().second >= 75 + 750);
    QTest::qWait(300);
    QVERIFY(!button.isFlashing());
    QVERIFY(changes.first().first);
    // A flash goes dark for the last time five phases after it starts: lit, dark, lit, dark, lit.
    // The second one started at least 75 ms after the clock did.
    QVERIFY(changes.last().second >= 75 + 5 * PresetButton::flashPhaseMs);
}

void PresetsTest::activePresetStaysRedThroughItsFlash()
{
    m_fixture.appState->applyDeviceCommand(QStringLiteral("P 6"));
    // Without an active preset the colour checks below would not test what the flash does to a red
    // button.
    QCOMPARE(m_fixture.appState->presets()[6].stat, 1);
    PresetButton button(*m_fixture.appState, 6);
    QList<QColor> colours;
    // Records the colour at each change, so both the lit and the dark phases are covered.
    connect(&button, &PresetButton::flashingChanged, this, [&] { colours.append(button.colour()); });
    Q_EMIT m_fixture.appState->presetActivationFailures(6);
    QTRY_COMPARE(colours.size(), 6);
    for (const QColor &colour : std::as_const(colours))
        QCOMPARE(colour, QColor::fromRgb(theme::activeRed));
    // The same command again switches the preset off. The button turning grey shows that the red
    // came from the active state, and later tests do not inherit an active preset 6.
    m_fixture.appState->applyDeviceCommand(QStringLiteral("P 6"));
    QCOMPARE(button.colour(), QColor::fromRgb(theme::inactiveGrey));
}

void PresetsTest::removedButtonStopsItsFlash()
{
    // On the heap, so that it can be deleted in the middle of its flash.
    auto *button = new PresetButton(*m_fixture.appState, 1);
    int changes = 0;
    connect(button, &PresetButton::flashingChanged, this, [&changes] { ++changes; });
    Q_EMIT m_fixture.appState->presetActivationFailures(1);
    // Waits for the first lit phase, so the deletion falls while further phases are still due.
    QTRY_COMPARE(changes, 1);
    delete button;
    // Lets the time of the next phases pass. A step still pending for the deleted button would run
    // on freed memory during this wait.
    QTest::qWait(400);
    QCOMPARE(changes, 1);
    // A failure after the button has gone reaches nobody.
    Q_EMIT m_fixture.appState->presetActivationFailures(1);
    QTest::qWait(50);
}

// Creates the application object that the widgets need and runs the slots. The moc include after
// it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(PresetsTest)
#include "tst_presets.moc"
