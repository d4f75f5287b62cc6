// The device name dialog on its modal overlay, and the action error banner,
// against an AppState linked to the simulated controller.

#include "app/theme.h"
#include "app/widgets/action_error_banner.h"
#include "app/screens/device_name_dialog.h"
#include "app/widgets/dialog_button_row.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/connected_dialog_fixture.h"

#include <QCoroTask>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace qv;

namespace {

// Counts the clearly red pixels of the widget as drawn: (200, 30, 30) counts, white and dark red
// do not. The image is in device pixels, so the count grows with the screen's scale factor;
// compare it with zero or a lower bound, not an exact number.
int redPixels(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
    }
    return count;
}

} // namespace

// One connected fixture serves all the tests, so the controller's record of received lines keeps
// growing. Tests that check what was sent compare it with a count taken just before the action.
class DeviceNameDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void opensWithTheCurrentNameFocused_data();
    void opensWithTheCurrentNameFocused();
    void saveSendsTheTrimmedName_data();
    void saveSendsTheTrimmedName();
    void blankNameClosesAndChangesNothing();
    void cancelAndOutsideClickSendNothing_data();
    void cancelAndOutsideClickSendNothing();
    void bannerShowsTheActionErrorAndKeepsItsHeight();

private:
    QStringList nameLines() const { return m_fixture.device->receivedLines().filter(QRegularExpression("^NAME")); }
    DeviceNameDialog *open(const QString &name);

    test::ConnectedDialogFixture m_fixture;
};

void DeviceNameDialogTest::initTestCase()
{
    const QString error = m_fixture.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void DeviceNameDialogTest::init()
{
    // A save test leaves "Stage Left" in the shared state, while the tests expect to begin with
    // this name.
    m_fixture.appState->setDeviceName(QStringLiteral("QV Studio"));
}

DeviceNameDialog *DeviceNameDialogTest::open(const QString &name)
{
    // Keyboard focus needs an active window, so the helper waits for the host after opening the
    // dialog. A host that stays inactive only gives a warning here, and the focus check of the
    // test then decides.
    DeviceNameDialog *dialog = DeviceNameDialog::open(m_fixture.host.get(), *m_fixture.appState, name);
    if (!QTest::qWaitForWindowActive(m_fixture.host.get()))
        qWarning("host window not active");
    return dialog;
}

void DeviceNameDialogTest::opensWithTheCurrentNameFocused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("named") << QStringLiteral("QV Studio");
    QTest::newRow("no name") << QString();
}

void DeviceNameDialogTest::opensWithTheCurrentNameFocused()
{
    QFETCH(QString, name);
    QPointer<DeviceNameDialog> dialog = open(name);
    QCOMPARE(dialog->nameField()->text(), name);
    QTRY_VERIFY(dialog->nameField()->hasFocus());
    QVERIFY(dialog->width() <= 260);
    // Centred over the host.
    const QRect onHost(dialog->mapTo(m_fixture.host.get(), QPoint(0, 0)), dialog->size());
    // One pixel of slack, because QRect::center() rounds: a rectangle 260 wide starting at 0 has
    // its centre at 129.
    QVERIFY(qAbs(onHost.center().x() - m_fixture.host->rect().center().x()) <= 1);
    QVERIFY(qAbs(onHost.center().y() - m_fixture.host->rect().center().y()) <= 1);
    dialog->buttons()->cancelButton()->click();
    // The QPointer turns null when the dialog is destroyed, so this waits for its deletion and not
    // merely for it to be hidden.
    QTRY_VERIFY(!dialog);
}

void DeviceNameDialogTest::saveSendsTheTrimmedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("stored");

    QTest::newRow("new name, Save") << QStringLiteral("Stage Left") << false << QStringLiteral("Stage Left");
    QTest::newRow("spaces around, Enter") << QStringLiteral("  Stage Left  ") << true << QStringLiteral("Stage Left");
    // An empty "typed" leaves the field alone; saving the unchanged name still has to send it.
    QTest::newRow("unchanged, Save") << QString() << false << QStringLiteral("QV Studio");
}

void DeviceNameDialogTest::saveSendsTheTrimmedName()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QString, stored);

    QPointer<DeviceNameDialog> dialog = open(m_fixture.appState->deviceInfo().deviceName);
    if (!typed.isEmpty()) {
        // With everything selected, the first key replaces the old name instead of adding to it.
        dialog->nameField()->selectAll();
        QTest::keyClicks(dialog->nameField(), typed);
    }
    const qsizetype sentBefore = nameLines().size();
    if (byEnter)
        QTest::keyClick(dialog->nameField(), Qt::Key_Return);
    else
        QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);

    QTRY_VERIFY(!dialog);
    QCOMPARE(m_fixture.appState->deviceInfo().deviceName, stored);
    // The state is checked as soon as the dialog is gone, but the line has yet to cross the serial
    // link and is waited for. Only after the count has grown is last() the line of this save.
    QTRY_COMPARE(nameLines().size(), sentBefore + 1);
    QCOMPARE(nameLines().last(), QStringLiteral("NAME ") + stored);
}

void DeviceNameDialogTest::blankNameClosesAndChangesNothing()
{
    QPointer<DeviceNameDialog> dialog = open(m_fixture.appState->deviceInfo().deviceName);
    const qsizetype sentBefore = nameLines().size();
    dialog->nameField()->selectAll();
    // Three spaces trim to nothing, which must count as no new name rather than as an empty one.
    QTest::keyClicks(dialog->nameField(), QStringLiteral("   "));
    QTest::keyClick(dialog->nameField(), Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QCOMPARE(m_fixture.appState->deviceInfo().deviceName, QStringLiteral("QV Studio"));
    // A line that must not come cannot be waited for, so a stray one gets 100 ms to arrive.
    QTest::qWait(100);
    QCOMPARE(nameLines().size(), sentBefore);
}

void DeviceNameDialogTest::cancelAndOutsideClickSendNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
    QTest::newRow("click outside") << QStringLiteral("outside");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

void DeviceNameDialogTest::cancelAndOutsideClickSendNothing()
{
    QFETCH(QString, how);
    QPointer<DeviceNameDialog> dialog = open(m_fixture.appState->deviceInfo().deviceName);
    const qsizetype sentBefore = nameLines().size();
    // The changed text matters: had the field kept the old name, a wrongly stored one would go
    // unnoticed in the state.
    QTest::keyClicks(dialog->nameField(), QStringLiteral(" typed"));

    // A click on the panel itself keeps it open.
    QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, dialog->geometry().topLeft() + QPoint(4, 4));
    // The click went to the dialog's parent, at a point 4 pixels inside the panel, so position
    // alone has to tell inside from outside.
    QVERIFY(dialog);

    // The outside click lands at (5, 5) of the parent, near its corner and clear of the centred
    // panel.
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog->buttons()->cancelButton(), Qt::LeftButton);
    else if (how == QLatin1String("outside"))
        QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::keyClick(dialog->nameField(), Qt::Key_Escape);

    QTRY_VERIFY(!dialog);
    QCOMPARE(m_fixture.appState->deviceInfo().deviceName, QStringLiteral("QV Studio"));
    QTest::qWait(100);
    QCOMPARE(nameLines().size(), sentBefore);
}

void DeviceNameDialogTest::bannerShowsTheActionErrorAndKeepsItsHeight()
{
    // A serial manager of its own, never connected, makes the action fail without disturbing the
    // shared fixture. It is declared before the state built on it and so is destroyed after it.
    SerialManager unlinked;
    AppState state(unlinked);
    ActionErrorBanner banner(state);
    banner.resize(600, 40);
    // The resize asked for 40, but the banner holds its height at 20, with or without a message.
    QCOMPARE(banner.height(), 20);
    QCOMPARE(redPixels(banner), 0);

    // waitFor() runs the event loop until the coroutine has finished, so the error is already in
    // the state when the banner is read.
    QCOMPARE(QCoro::waitFor(state.togglePreset(0)).failure().kind, Failure::Kind::notConnected);
    QCOMPARE(banner.text(), QStringLiteral("Device not connected"));
    QCOMPARE(banner.height(), 20);
    QVERIFY(redPixels(banner) > 20);
}

QTEST_MAIN(DeviceNameDialogTest)
#include "tst_device_name_dialog.moc"
