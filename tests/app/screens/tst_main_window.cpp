// The application root as a user meets it: toolbar, page canvas, connect
// screen and watchdog, clicked through the widgets, with the simulated
// controller behind the serial ports.

#include "app/screens/connect_screen.h"
#include "app/screens/device_name_dialog.h"
#include "app/screens/main_shell.h"
#include "app/screens/nav_button.h"
#include "app/screens/page_canvas.h"
#include "app/screens/screen_stack.h"
#include "app/screens/top_toolbar.h"
#include "app/update/boot_loader_panel.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/switch_button.h"
#include "channel/message_endpoint.h"
#include "channel/window_control_channel.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/editor_window.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <memory>

using namespace qv;

namespace {

const QString qvPort = qv::test::EditorWindow::port;
// Watchdog: a decision after the first frame, then every 2 s; the 300 ms settle and the answer.
constexpr int watchdogConnectMs = 6000;
// Settle delay plus the handshake time-out, with room to spare.
constexpr int failedHandshakeMs = 9000;

// What a button draws of its text: "&&" stands for "&", and a lone "&" is not
// drawn but underlines the next character as a shortcut.
QString drawnButtonText(const QString &text)
{
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        drawn.append(text.at(i));
    }
    return drawn;
}

SerialPortInfo otherPort(const QString &name, const QString &description)
{
    SerialPortInfo info;
    info.name = name;
    info.description = description;
    return info;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void toolbarWhileNotConnected();
    void toolbarConnectedThenDisconnectedThenReconnectedByTheWatchdog();
    void emptyDeviceNameReadsConnectedAndOpensAnEmptyDialog();
    void sizeButtonsMarkTheChoiceWhateverTheHostAnswers();
    void toolbarScrollsInsteadOfSqueezingWhenNarrow();
    void deviceNameIsShownAsItIsAndTheToolbarMakesRoomForIt();
    void pageButtonsSwitchThePageOnTheStretchedCanvas();
    void clicksReachThePageThroughTheStretchedCanvas();
    void connectScreenEmptyTextsAndTheWatchdogUnderneath();
    void connectScreenSaysWhenAControllerWaitsInUpdateMode();
    void connectScreenListsEveryPortAndShowsAnOpenFailure();
    void connectScreenIsBusyUntilTheHandshakeFails();
    void connectScreenIgnoresAnAttemptThatOutlivesIt();
    void connectScreenClosesOnSuccess();
    void watchdogDropsAnUnpluggedDeviceAndReconnectsIt();
    void publishesNoAccessibilityDescription();

private:
    void plugDevice() { m_editor.plug(); }
    TopToolbar &toolbar() const { return *m_editor.shell().toolbar(); }
    ConnectScreen *openConnectScreen();

    std::unique_ptr<MessageEndpoint> m_endpoint;
    QList<double> m_resizeRequests;
    test::EditorWindow m_editor;
};

void MainWindowTest::init()
{
    // The editor's cache (a kept firmware image) is the test's own.
    QStandardPaths::setTestModeEnabled(true);
    m_endpoint = std::make_unique<MessageEndpoint>();
    m_resizeRequests.clear();
    // A host that records the request and then fails it.
    m_endpoint->setHandler(QString(windowControlChannel::name), [this](const MethodCall &call) {
        m_resizeRequests.append(call.arguments.toMap().value(QStringLiteral("percent")).toDouble());
        return MethodResult::error(QStringLiteral("bad_args"), QStringLiteral("percent required"));
    });

    const QString failed = m_editor.start({QSize(1200, 700), false, m_endpoint.get()});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // Lets the first frame, and the watchdog's decision right after it, find no port.
    QTest::qWait(50);
}

void MainWindowTest::cleanup()
{
    setLogObserver({});
    const QString failed = m_editor.end();
    m_endpoint.reset();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

ConnectScreen *MainWindowTest::openConnectScreen()
{
    QTest::mouseClick(toolbar().connectButton(), Qt::LeftButton);
    auto *screen = qobject_cast<ConnectScreen *>(m_editor.app().screens().currentWidget());
    // Lets the list fill after the screen's first frame.
    QCoreApplication::processEvents();
    return screen;
}

void MainWindowTest::toolbarWhileNotConnected()
{
    QCOMPARE(toolbar().connectButton()->text(), QStringLiteral("Connect"));
    QCOMPARE(toolbar().deviceLabel()->text(), QStringLiteral("Not Connected"));
    QVERIFY(!toolbar().checkUpdateButton()->isEnabled());
    QVERIFY(!toolbar().refreshButton()->isEnabled());
    QVERIFY(toolbar().homeButton()->isMarked());
    QVERIFY(!toolbar().harmonyButton()->isMarked());
    for (const double size : {0.5, 0.75, 1.0})
        QVERIFY(!toolbar().sizeButton(size)->isMarked());

    // The label opens nothing while not connected.
    QTest::mouseClick(toolbar().deviceLabel(), Qt::LeftButton);
    QVERIFY(m_editor.app().findChildren<DeviceNameDialog *>().isEmpty());
    // The update check is disabled: a click does not ask for the dialog.
    QSignalSpy updateRequests(&toolbar(), &TopToolbar::updateDialogRequested);
    QTest::mouseClick(toolbar().checkUpdateButton(), Qt::LeftButton);
    QCOMPARE(updateRequests.size(), 0);
    // Nothing at start opens a port.
    QVERIFY(!m_editor.app().serialManager().isConnected());
    QVERIFY(!m_editor.app().serialManager().isConnecting());
}

void MainWindowTest::toolbarConnectedThenDisconnectedThenReconnectedByTheWatchdog()
{
    AppState *const state = &m_editor.state();
    plugDevice();
    QTRY_COMPARE_WITH_TIMEOUT(toolbar().connectButton()->text(), QStringLiteral("Disconnect"), watchdogConnectMs);
    QCOMPARE(toolbar().deviceLabel()->text(), isolated(QStringLiteral("QV Studio")));
    QVERIFY(toolbar().checkUpdateButton()->isEnabled());
    QVERIFY(toolbar().refreshButton()->isEnabled());

    QSignalSpy updateRequests(&toolbar(), &TopToolbar::updateDialogRequested);
    QTest::mouseClick(toolbar().checkUpdateButton(), Qt::LeftButton);
    QCOMPARE(updateRequests.size(), 1);

    // The refresh button sends the keyboard mode again.
    const auto modeLines = [this] {
        return m_editor.device().receivedLines().filter(QRegularExpression("^K ")).size();
    };
    const qsizetype modesBefore = modeLines();
    QTest::mouseClick(toolbar().refreshButton(), Qt::LeftButton);
    QTRY_COMPARE(modeLines(), modesBefore + 1);

    // "Disconnect" tears the link down and leaves AppState as it is.
    QTest::mouseClick(toolbar().connectButton(), Qt::LeftButton);
    QTRY_COMPARE(toolbar().connectButton()->text(), QStringLiteral("Connect"));
    QCOMPARE(toolbar().deviceLabel()->text(), QStringLiteral("Not Connected"));
    QVERIFY(state->isConnected());
    QVERIFY(toolbar().refreshButton()->isEnabled());
    QVERIFY(!toolbar().checkUpdateButton()->isEnabled());

    // The device is still plugged in: the next tick connects it again.
    QTRY_COMPARE_WITH_TIMEOUT(toolbar().connectButton()->text(), QStringLiteral("Disconnect"), 4000);
    QCOMPARE(&m_editor.state(), state);
    QCOMPARE(m_editor.device().openCount(), 2);
}

void MainWindowTest::emptyDeviceNameReadsConnectedAndOpensAnEmptyDialog()
{
    plugDevice();
    QVERIFY(QCoro::waitFor(m_editor.app().serialManager().connect(qvPort, &m_editor.state())));
    QJsonObject document = m_editor.device().configDocument();
    document.insert(QStringLiteral("Device name"), QString());
    m_editor.state().applyDeviceJson(document);
    QCOMPARE(m_editor.state().deviceInfo().deviceName, QString());

    QCOMPARE(toolbar().deviceLabel()->text(), QStringLiteral("Connected"));
    QTest::mouseClick(toolbar().deviceLabel(), Qt::LeftButton);
    const auto dialogs = m_editor.app().findChildren<DeviceNameDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first()->nameField()->text(), QString());
}

void MainWindowTest::sizeButtonsMarkTheChoiceWhateverTheHostAnswers()
{
    const auto marked = [this] {
        QList<double> sizes;
        for (const double size : {0.5, 0.75, 1.0}) {
            if (toolbar().sizeButton(size)->isMarked())
                sizes.append(size);
        }
        return sizes;
    };

    QTest::mouseClick(toolbar().sizeButton(0.75), Qt::LeftButton);
    QCOMPARE(marked(), QList<double>{0.75});
    QCOMPARE(toolbar().selectedSize(), 0.75);
    QTRY_COMPARE(m_resizeRequests, QList<double>{0.75});
    // The host answered with an error; the marking stays.
    QTest::qWait(20);
    QCOMPARE(marked(), QList<double>{0.75});

    // Pressed twice, sent twice.
    QTest::mouseClick(toolbar().sizeButton(0.5), Qt::LeftButton);
    QTest::mouseClick(toolbar().sizeButton(0.5), Qt::LeftButton);
    QTRY_COMPARE(m_resizeRequests, (QList<double>{0.75, 0.5, 0.5}));
    QCOMPARE(marked(), QList<double>{0.5});
}

void MainWindowTest::toolbarScrollsInsteadOfSqueezingWhenNarrow()
{
    QList<QWidget *> controls{toolbar().connectButton(), toolbar().deviceLabel(), toolbar().checkUpdateButton(),
                              toolbar().homeButton(), toolbar().refreshButton()};
    QCOMPARE(toolbar().horizontalScrollBar()->maximum(), 0);
    const int wideHeight = toolbar().height();

    // "50%" of a 1920-wide screen still fits the whole row.
    m_editor.window().resize(960, 540);
    QTRY_COMPARE(toolbar().width(), 960);
    QCOMPARE(toolbar().horizontalScrollBar()->maximum(), 0);

    m_editor.window().resize(500, 600);
    QTRY_VERIFY(toolbar().horizontalScrollBar()->maximum() > 0);
    for (QWidget *control : controls)
        QVERIFY(control->width() >= control->sizeHint().width());
    // All controls stay on one row; the scroll bar adds to the height.
    QVERIFY(
        qAbs(toolbar().connectButton()->geometry().center().y() - toolbar().refreshButton()->geometry().center().y())
        <= 1);
    QVERIFY(toolbar().height() > wideHeight);
    QTRY_VERIFY(toolbar().horizontalScrollBar()->isVisible());
}

void MainWindowTest::deviceNameIsShownAsItIsAndTheToolbarMakesRoomForIt()
{
    plugDevice();
    QVERIFY(QCoro::waitFor(m_editor.app().serialManager().connect(qvPort, &m_editor.state())));
    // Just wide enough for the row with the device's first name.
    const int rowWidth = toolbar().widget()->sizeHint().width();
    m_editor.window().resize(m_editor.window().width() - toolbar().width() + rowWidth + 10, m_editor.window().height());
    QTRY_COMPARE(toolbar().width(), rowWidth + 10);
    // Lets the resize settle: a late resize event would fit the height by itself.
    QTest::qWait(50);
    QCOMPARE(toolbar().horizontalScrollBar()->maximum(), 0);
    QCOMPARE(toolbar().height(), toolbar().widget()->sizeHint().height());

    const QString name = QStringLiteral("R&D Synth on the left of the stage");
    m_editor.device().sendReport(QStringLiteral("NAME ") + name);
    QTRY_COMPARE(m_editor.state().deviceInfo().deviceName, name);

    const QString text = toolbar().deviceLabel()->text();
    QCOMPARE(drawnButtonText(text), isolated(name));
    QCOMPARE(QKeySequence::mnemonic(text), QKeySequence());

    // The longer name makes the row scroll: the scroll bar gets room of its
    // own at once, not at the next resize.
    QCOMPARE(toolbar().height(),
             toolbar().widget()->sizeHint().height() + toolbar().horizontalScrollBar()->sizeHint().height());
    QTRY_VERIFY(toolbar().horizontalScrollBar()->maximum() > 0);
}

void MainWindowTest::pageButtonsSwitchThePageOnTheStretchedCanvas()
{
    MainShell &shell = m_editor.shell();
    QTest::mouseClick(toolbar().harmonyButton(), Qt::LeftButton);
    QCOMPARE(shell.view(), ContentView::harmony);
    QVERIFY(toolbar().harmonyButton()->isMarked());
    QVERIFY(!toolbar().homeButton()->isMarked());
    QVERIFY(shell.page(ContentView::harmony)->isVisible());
    QVERIFY(!shell.page(ContentView::home)->isVisible());

    QTest::mouseClick(toolbar().homeButton(), Qt::LeftButton);
    QCOMPARE(shell.view(), ContentView::home);
    QVERIFY(toolbar().homeButton()->isMarked());

    // Resizing changes only the two scale factors, never the page's layout.
    for (const QSize size : {QSize(1200, 700), QSize(640, 900), QSize(1900, 400)}) {
        m_editor.window().resize(size);
        const PageCanvas *canvas = shell.canvas();
        QTRY_COMPARE(canvas->transform().m11(), canvas->width() / 1050.0);
        QCOMPARE(canvas->transform().m22(), canvas->height() / 560.0);
        QCOMPARE(shell.page(ContentView::home)->size(), QSize(1050, 560));
        QCOMPARE(canvas->mapFromScene(QPointF(1050, 560)), QPoint(canvas->width(), canvas->height()));
    }
}

void MainWindowTest::clicksReachThePageThroughTheStretchedCanvas()
{
    auto *page = new QWidget;
    auto *corner = new QPushButton(QStringLiteral("corner"), page);
    corner->setGeometry(950, 500, 100, 60);
    PageCanvas canvas(page);
    canvas.resize(525, 840); // half as wide, one and a half times as high
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));

    QSignalSpy clicks(corner, &QPushButton::clicked);
    // The button's centre (1000, 530) on the canvas is (500, 795) in the view.
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, QPoint(500, 795));
    QCOMPARE(clicks.size(), 1);
    // Where the button would be without the stretch, nothing is hit.
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, QPoint(500, 530));
    QCOMPARE(clicks.size(), 1);
}

void MainWindowTest::connectScreenEmptyTextsAndTheWatchdogUnderneath()
{
    ConnectScreen *screen = openConnectScreen();
    QVERIFY(screen);
    QVERIFY(!m_editor.shell().isVisible());
    QVERIFY(screen->emptyLabel()->isVisible());
    QCOMPARE(screen->emptyLabel()->text(),
             QStringLiteral("No QV-USB device found.\nPlug it in and tap refresh, or switch on \"Show all serial "
                            "ports\"."));

    QTest::mouseClick(screen->showAllSwitch(), Qt::LeftButton);
    QVERIFY(screen->showAll());
    QCOMPARE(screen->emptyLabel()->text(),
             QStringLiteral("No serial ports found.\nPlug in the QV-USB device and tap refresh."));
    QVERIFY(!screen->errorPanel()->isVisible());
    QVERIFY(!screen->busyLayer()->isVisible());

    // The watchdog keeps working underneath; the screen stays open and
    // lists the device once refreshed.
    plugDevice();
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.state().isConnected(), watchdogConnectMs);
    QCOMPARE(m_editor.app().screens().currentWidget(), screen);
    QVERIFY(screen->emptyLabel()->isVisible());
    QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
    QCOMPARE(screen->ports().size(), 1);

    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    QTRY_VERIFY(m_editor.shell().isVisible());
    QCOMPARE(toolbar().connectButton()->text(), QStringLiteral("Disconnect"));
}

// A controller left in its boot loader lists under the chip's own USB ids,
// without "QV-USB": the screen says where it waits and offers the way back,
// except while an update is flashing it. (Installing is tst_update_dialog's.)
void MainWindowTest::connectScreenSaysWhenAControllerWaitsInUpdateMode()
{
    SerialPortInfo bootLoader = otherPort(QStringLiteral("/dev/ttyACM1"), QStringLiteral("USB JTAG/serial debug unit"));
    bootLoader.vendorId = 0x303A;
    bootLoader.productId = 0x1001;
    m_editor.ports().plug({bootLoader, nullptr, false});
    ConnectScreen *screen = openConnectScreen();
    QVERIFY(screen);
    QTRY_VERIFY(screen->bootLoaderPanel()->isVisible());
    QCOMPARE(screen->bootLoaderPanel()->text()->text(),
             "A QV-USB device is waiting in update mode on " + isolated(QStringLiteral("/dev/ttyACM1"))
                 + ". Its firmware does not start, as after an update that stopped partway, so it stays in update "
                   "mode at every plug-in.\nNo firmware from an earlier download is kept: \"Choose Firmware File\" "
                   "writes a firmware image file of yours to it.");
    QCOMPARE(screen->bootLoaderPanel()->installButton()->text(), QStringLiteral("Choose Firmware File"));
    QCOMPARE(screen->emptyLabel()->text(), QString());

    m_editor.app().serialManager().setUpdateInProgress(true);
    QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
    QVERIFY(!screen->bootLoaderPanel()->isVisible());
    QVERIFY(screen->emptyLabel()->text().startsWith(QStringLiteral("No QV-USB device found.")));
    m_editor.app().serialManager().setUpdateInProgress(false);

    // Brought back: the boot loader's port is gone.
    m_editor.ports().unplug(bootLoader.name);
    QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
    QVERIFY(!screen->bootLoaderPanel()->isVisible());
    QVERIFY(screen->emptyLabel()->text().startsWith(QStringLiteral("No QV-USB device found.")));
}

void MainWindowTest::connectScreenListsEveryPortAndShowsAnOpenFailure()
{
    m_editor.ports().plug({otherPort(QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS0")), nullptr, false});
    m_editor.ports().plug(
        {otherPort(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")), nullptr, true});
    ConnectScreen *screen = openConnectScreen();
    QTRY_VERIFY(screen->emptyLabel()->isVisible());

    // A port plugged in while the screen is open shows up on refresh.
    const PortOpenError busy{PortOpenError::Kind::busy, EBUSY, QStringLiteral("Device or resource busy")};
    m_editor.ports().plug({sim::SimulatedPortBackend::qvUsbPortInfo(qvPort), nullptr, false, busy});
    QVERIFY(screen->ports().isEmpty());
    QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
    QCOMPARE(screen->ports().size(), 1);

    QTest::mouseClick(screen->showAllSwitch(), Qt::LeftButton);
    QCOMPARE(screen->ports().size(), 3);
    QCOMPARE(screen->ports().at(0).name, QStringLiteral("/dev/ttyS0"));
    QTRY_VERIFY(screen->portRow(2)->isVisible());
    QVERIFY(!screen->emptyLabel()->isVisible());

    // The listed QV port is busy: opening it fails at once, and the line
    // under the failure says why.
    QTest::mouseClick(screen->portRow(2), Qt::LeftButton);
    const QString failure = QStringLiteral("Could not open /dev/ttyACM0\nThe port is busy: another program has it "
                                           "open, or ModemManager is still probing the new port. Close that program, "
                                           "or wait a few seconds, and try again.");
    QTRY_COMPARE(screen->errorText(), std::optional(failure));
    QVERIFY(!screen->isBusy());
    QVERIFY(screen->errorPanel()->isVisible());
    QCOMPARE(screen->errorPanel()->text(), failure);
    QCOMPARE(screen->errorPanel()->textFormat(), Qt::PlainText);
    // The panel sits 16 from the left, right and bottom of the body, tall
    // enough for its wrapped lines.
    const QRect panel = screen->errorPanel()->geometry();
    const QWidget *body = screen->errorPanel()->parentWidget();
    QCOMPARE(panel.left(), 16);
    QCOMPARE(body->width() - panel.right() - 1, 16);
    QCOMPARE(body->height() - panel.bottom() - 1, 16);
    QCOMPARE(panel.height(), screen->errorPanel()->heightForWidth(panel.width()));
    QVERIFY(panel.top() > 0);

    // Refreshing and switching keep the failure text.
    QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
    QTest::mouseClick(screen->showAllSwitch(), Qt::LeftButton);
    QVERIFY(screen->errorPanel()->isVisible());
    QCOMPARE(m_editor.app().screens().currentWidget(), screen);
}

void MainWindowTest::connectScreenIsBusyUntilTheHandshakeFails()
{
    // Nothing answers behind this port.
    m_editor.ports().plug(
        {otherPort(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")), nullptr, true});
    ConnectScreen *screen = openConnectScreen();
    QTest::mouseClick(screen->showAllSwitch(), Qt::LeftButton);
    QCOMPARE(screen->ports().size(), 1);

    QTest::mouseClick(screen->portRow(0), Qt::LeftButton);
    QVERIFY(screen->isBusy());
    QVERIFY(screen->busyLayer()->isVisible());
    QVERIFY(!screen->refreshButton()->isEnabled());

    // While busy, the refresh button, the switch and the rows do nothing.
    m_editor.ports().plug({otherPort(QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS1")), nullptr, true});
    QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
    QTest::mouseClick(screen->showAllSwitch(), Qt::LeftButton);
    screen->showAllSwitch()->click();
    QCOMPARE(screen->ports().size(), 1);
    QVERIFY(screen->showAll());
    QVERIFY(screen->showAllSwitch()->isChecked());

    QTRY_COMPARE_WITH_TIMEOUT(screen->errorText(), std::optional(QStringLiteral("Not a compatible device")),
                              failedHandshakeMs);
    QVERIFY(!screen->isBusy());
    QVERIFY(!screen->busyLayer()->isVisible());
    QVERIFY(screen->refreshButton()->isEnabled());
    QCOMPARE(m_editor.app().screens().currentWidget(), screen);
}

void MainWindowTest::connectScreenIgnoresAnAttemptThatOutlivesIt()
{
    m_editor.ports().plug(
        {otherPort(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")), nullptr, true});
    QPointer<ConnectScreen> screen = openConnectScreen();
    QTest::mouseClick(screen->showAllSwitch(), Qt::LeftButton);
    QTest::mouseClick(screen->portRow(0), Qt::LeftButton);
    QVERIFY(screen->isBusy());

    // The back arrow works while busy; the attempt runs on without it.
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    QTRY_VERIFY(!screen);
    QVERIFY(m_editor.app().serialManager().isConnecting());
    QTRY_VERIFY_WITH_TIMEOUT(!m_editor.app().serialManager().isConnecting(), failedHandshakeMs);
    QCOMPARE(m_editor.app().screens().currentWidget(), &m_editor.shell());
    QVERIFY(m_editor.shell().isVisible());
}

void MainWindowTest::connectScreenClosesOnSuccess()
{
    plugDevice();
    QPointer<ConnectScreen> screen = openConnectScreen();
    QTRY_COMPARE(screen->ports().size(), 1);
    QCOMPARE(screen->ports().first().name, qvPort);
    QVERIFY(!m_editor.app().serialManager().isConnecting()); // before the watchdog's first tick

    QTest::mouseClick(screen->portRow(0), Qt::LeftButton);
    QVERIFY(screen->isBusy());
    QTRY_VERIFY(!screen);
    QVERIFY(m_editor.app().serialManager().isConnected());
    QVERIFY(m_editor.state().isConnected());
    QCOMPARE(m_editor.app().screens().currentWidget(), &m_editor.shell());
    QCOMPARE(toolbar().connectButton()->text(), QStringLiteral("Disconnect"));
}

void MainWindowTest::watchdogDropsAnUnpluggedDeviceAndReconnectsIt()
{
    QStringList log;
    setLogObserver([&log](const QString &line) { log.append(line); });
    plugDevice();
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.state().isConnected(), watchdogConnectMs);

    m_editor.ports().unplug(qvPort);
    QTRY_VERIFY_WITH_TIMEOUT(!m_editor.state().isConnected(), 4000);
    QVERIFY(log.contains(QStringLiteral("[TICK] connected, isPortStillPresent=false")));
    QVERIFY(log.contains(QStringLiteral("[TICK] disconnected due to port gone")));
    QTRY_COMPARE(toolbar().connectButton()->text(), QStringLiteral("Connect"));
    QCOMPARE(toolbar().deviceLabel()->text(), QStringLiteral("Not Connected"));
    QVERIFY(!toolbar().refreshButton()->isEnabled());

    plugDevice();
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.state().isConnected(), 4000);
    QCOMPARE(toolbar().connectButton()->text(), QStringLiteral("Disconnect"));
    QCOMPARE(m_editor.device().openCount(), 1);
}

void MainWindowTest::publishesNoAccessibilityDescription()
{
    // The connect screen is made without a parent and placed later.
    ConnectScreen *screen = openConnectScreen();
    for (QWidget *widget : QList<QWidget *>{&m_editor.app(), toolbar().connectButton(), toolbar().deviceLabel(),
                                            m_editor.shell().canvas(), screen, screen->backButton()}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::NoRole);
        QCOMPARE(face->text(QAccessible::Name), QString());
        QCOMPARE(face->childCount(), 0);
    }
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
