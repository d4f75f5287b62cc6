// The firmware update from the toolbar's "Check for Update" to the
// reconnected device, with every real part: the simulated controller on the
// real libserialport (umockdev test bed), a MariaDB server holding the
// version, an HTTPS server on loopback with the credentials and the image,
// the stand-in esptool writing to the boot loader's port, and the watchdog.

#include "app/main.h"
#include "app/screens/connect_screen.h"
#include "app/screens/main_shell.h"
#include "app/screens/screen_stack.h"
#include "app/screens/top_toolbar.h"
#include "app/theme.h"
#include "app/update/backup_restore_dialog.h"
#include "app/update/boot_loader_panel.h"
#include "app/update/update_dialog.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/modal_overlay.h"
#include "app/widgets/spinner.h"
#include "core/configuration/configuration.h"
#include "core/configuration/configuration_file.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/kept_image.h"
#include "simulator/firmware_image.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/marking_translator.h"
#include "tests/support/fixtures/stand_in_esptool.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_controller.h"
#include "tests/support/serial_test_bed/umockdev_launcher.h"
#include "tests/support/update_servers/https_fixture.h"
#include "tests/support/update_servers/local_update_server.h"
#include "tests/support/update_servers/mariadb_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <tuple>

using namespace qv;
using namespace qv::testbed;

namespace {

// The fixture server, the credentials answer in serveDefaults and the search through the update
// log at the end of updateEndToEnd all use this one value, so the three stay in step.
const QString kPassword = QStringLiteral("upd4te-pw");
// Expected for a downloaded image that is refused. A file the user picks gets another text, listed
// in wayBackWithAnImageFile.
const QString kChipMessage = QStringLiteral("The downloaded firmware is not for this device.\nPlease contact support.");
// This line stays fixed while esptool's output is shown after a line break under it. The cases
// search for it followed by a newline to tell the two-line messages from the plain one.
const QString kUpdating = QStringLiteral("Updating... do not disconnect your device");
const QString kInterrupted = QStringLiteral(
    "The update stopped while the firmware was being written.\nThe device will wait in update mode, also after you "
    "unplug it: \"Connect\" installs the firmware again from the connect screen.");
// The port keeps its own direction inside the sentence.
const QString kWaiting = "A QV-USB device is waiting in update mode on " + qv::isolated(QStringLiteral("/dev/ttyACM1"))
                         + ". Its firmware does not start, as after an update that stopped partway, so it stays in "
                           "update mode at every plug-in.\n";
// Time for the watchdog's tick and the handshake.
constexpr int kConnectTimeoutMs = 15000;
// The switch into the boot loader may take three 4-second waits.
constexpr int kInstallTimeoutMs = 30000;

// Shown when a case fails: what the update did, step by step.
QString logText(const QString &path)
{
    // A log that cannot be opened gives a fixed text instead of an empty string, so a failing
    // check still prints something useful.
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QStringLiteral("no update log");
}

// QTest delivers press and release before it returns, so whatever a slot does directly is in place
// on the next line. openDialog and openConnectScreen count on that when they look for the new
// widget straight after the click.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace

// One application, one window, one serial test bed and one pair of servers last for the whole run,
// while each case gets a new simulated controller. Environment variables, server answers, the
// database row and the kept image outlive a case, so init and cleanup put them back.
class UpdateDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void busyDialogRefusesToClose();
    void updateEndToEnd_data();
    void updateEndToEnd();
    void settingsResetByTheUpdateAreOfferedBack();
    void keepLeavesTheSettingsAsTheyAre();
    void restoreThatFallsShortIsShownInRed_data();
    void restoreThatFallsShortIsShownInRed();
    void failureIsDrawnInRed();
    void wayBackWithTheKeptImage();
    void wayBackWithAnImageFile();

private:
    // Runs an update that esptool stops halfway, closes the dialog and
    // plugs the controller in again: it waits in its boot loader.
    void leaveInUpdateMode();
    ConnectScreen *openConnectScreen();
    void serveDefaults();
    UpdateDialog *openDialog();
    QStringList temporaryImages() const;
    QStringList logFiles() const;
    QString controllerState() const;
    // Opens the update dialog, installs 1.3 and waits for the controller's return.
    QPointer<UpdateDialog> updateAndWaitForTheReturn();

    // Members are destroyed from the last to the first: the window goes before the controller, the
    // controller before the test bed it was built on, and the temporary folder and the servers
    // after these.
    MariaDbFixture m_database;
    HttpsFixture m_https;
    QTemporaryDir m_work;
    QString m_tree; // working directory with the stand-in esptool in its development place
    QString m_logs;
    std::unique_ptr<SerialTestBed> m_bed;
    std::unique_ptr<SimulatedController> m_controller;
    std::unique_ptr<QWidget> m_window;
    // Set once by appMain in initTestCase and not deleted by this class.
    QVEditorApp *m_app = nullptr;
    // Filled by the log observer and not cleared between cases, so a check has to look for a line
    // that carries its own path, as updateEndToEnd does.
    QStringList m_logLines;
    // 48 * 1024 is 49152 bytes, from which updateEndToEnd_data works out the expected progress
    // lines. Its version matches the row serveDefaults puts in the database. It is const: a case
    // that needs a different image changes a copy.
    const QByteArray m_image = sim::firmwareImage("1.3", 48 * 1024);
};

// The order matters: the servers come first because the application is given the HTTPS address,
// and the working directory and XDG folders are set before appMain so that the application starts
// with them.
void UpdateDialogTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    const QString serverError = startLocalUpdateServer(m_database, m_https, kPassword);
    QVERIFY2(serverError.isEmpty(), qPrintable(serverError));
    // The application runs inside this test process, so what is set here holds for its own
    // requests too.
    m_https.trustInThisProcess();

    m_tree = m_work.filePath("tree");
    const QString esptoolError = test::placeStandInEsptool(m_tree);
    QVERIFY2(esptoolError.isEmpty(), qPrintable(esptoolError));
    QVERIFY(QDir::setCurrent(m_tree));
    // These point the data and cache folders into the temporary directory, so a run does not mix
    // with the files of an editor used on the same machine.
    qputenv("XDG_DATA_HOME", m_work.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_work.filePath("cache").toLocal8Bit());
    m_logs = m_work.filePath("data/QV_Editor/update-logs");
    setLogObserver([this](const QString &line) { m_logLines.append(line); });

    m_bed = std::make_unique<SerialTestBed>();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1050, 620);
    // The address ends in "/api/", the prefix of the paths that serveDefaults answers. The answers
    // themselves are set later, in init, before each case.
    m_app = appMain(m_window.get(), AppOptions{nullptr, nullptr, m_https.url("/api/")});
    m_window->show();
    // The cases click on widgets and ask whether they are visible, so the window has to be on
    // screen before the first one starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Called before every case, because a case may replace an answer, as failureIsDrawnInRed does with
// the firmware image.
void UpdateDialogTest::serveDefaults()
{
    m_https.setResponse("/api/get_db_credentials",
                        {200, "application/json", updateDatabaseCredentials(m_database, kPassword)});
    m_https.setResponse("/api/firmware-Fetch", {200, "application/octet-stream", m_image});
    // The old rows are deleted first, so one row is left however often this runs. The spaces
    // around 1.3 are deliberate: the dialog has to show "V1.3", while the log quotes the value as
    // it was stored.
    m_database.run("DELETE FROM updates.settings; INSERT INTO updates.settings VALUES ('version_QV-12', ' 1.3 ');");
}

// A controller on version 1.2, connected by the watchdog.
void UpdateDialogTest::init()
{
    serveDefaults();
    // The working directory belongs to the whole process, so it is set again in case something
    // moved it during the case before.
    QVERIFY(QDir::setCurrent(m_tree));
    m_controller = std::make_unique<SimulatedController>(*m_bed);
    // Set before plugging in, so that the first handshake already reports 1.2. With 1.3 in the
    // database, that makes an update available.
    m_controller->device().setFirmwareVersion("1.2");
    m_controller->plugIn();
    QTRY_VERIFY_WITH_TIMEOUT(m_app->appState().isConnected(), kConnectTimeoutMs);
    QCOMPARE(m_app->appState().deviceInfo().deviceVersion, QStringLiteral("1.2"));
}

// Undoes what a case may have left open or set, from the top down: dialog, connect screen, kept
// image, controller. It also runs after a failed case, so it cannot assume that any of these is in
// its usual state.
void UpdateDialogTest::cleanup()
{
    qunsetenv("FAKE_ESPTOOL_VERSION");
    // The button is clicked only while it shows, since the dialog hides it in the phases that must
    // not be interrupted.
    if (auto *dialog = m_app->findChild<UpdateDialog *>(); dialog && dialog->view()->closeButton()->isVisible())
        click(dialog->view()->closeButton());
    // Closing may delete the dialog later from the event loop, so its disappearance is waited for.
    QTRY_COMPARE(m_app->findChild<UpdateDialog *>(), nullptr);
    // The cast gives null when another screen is on top, and then there is nothing to go back
    // from.
    if (auto *screen = qobject_cast<ConnectScreen *>(m_app->screens().top()))
        click(screen->backButton());
    qunsetenv("FAKE_ESPTOOL_CUT");
    // An image kept from this case's download would otherwise be offered on the connect screen of
    // a later case.
    KeptImage::discard();
    m_controller->unplug();
    m_controller.reset();
    // Both states are waited for: an attempt still under way could otherwise end as a connection
    // after this check.
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->serialManager().isConnected() && !m_app->serialManager().isConnecting(),
                             kConnectTimeoutMs);
    // init waits for this flag to become true. Left over as true, it would let init pass before
    // the new controller is connected.
    m_app->appState().setConnected(false);
}

// Shown when a case fails, beside the update log.
QString UpdateDialogTest::controllerState() const
{
    // There is no port while the controller is unplugged, and failure reports ask in that state
    // too, so null gets its own text.
    SimulatedPort *port = m_controller->port();
    if (!port)
        return QStringLiteral("controller unplugged");
    QStringList rates;
    for (int rate : port->observedBaudRates())
        rates.append(QString::number(rate));
    return QStringLiteral("controller on %1, line speeds set: %2").arg(port->systemName(), rates.join(", "));
}

// Goes the user's way, through the toolbar button. Returns null when the button is disabled or the
// click opened no dialog, so callers check the result before they use it.
UpdateDialog *UpdateDialogTest::openDialog()
{
    QToolButton *button = m_app->shell().toolbar()->checkUpdateButton();
    if (!button->isEnabled())
        return nullptr;
    click(button);
    return m_app->findChild<UpdateDialog *>();
}

// Lists what the application left in the system's temporary folder, hidden entries included. The
// test's own folder does not match the pattern, as QTemporaryDir names it after the application
// name set in main.
QStringList UpdateDialogTest::temporaryImages() const
{
    return QDir(QDir::tempPath()).entryList({"qv_editor*"}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QStringList UpdateDialogTest::logFiles() const
{
    return QDir(m_logs).entryList({"update-*.log"}, QDir::Files, QDir::Name);
}

// While checking (against a server that never answers) nothing closes the
// dialog: no button, Escape refused, a click outside ignored.
void UpdateDialogTest::busyDialogRefusesToClose()
{
    // It listens but never takes part in a TLS handshake, so the check neither succeeds nor is
    // refused, and the dialog stays in its first phase for as long as the case needs.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/").arg(silent.serverPort()));
    // Opened directly rather than from the toolbar, since the address has to be the silent
    // server's. The QPointer turns null when the dialog is deleted, which is how the case notices
    // an unwanted close.
    QPointer dialog = UpdateDialog::open(m_app, m_app->serialManager(), m_app->appState(), url);
    auto *overlay = qobject_cast<ModalOverlay *>(dialog->parentWidget());
    QVERIFY(overlay);

    QTest::keyClick(overlay, Qt::Key_Escape);
    // The point (5, 5) lies near the overlay's corner, well away from the dialog in the middle.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A close may delete the dialog only once the event loop runs. Without this pause the check
    // below could pass on a dialog that is about to go.
    QTest::qWait(100);

    QVERIFY(dialog);
    QCOMPARE(dialog->phase(), UpdateDialog::Phase::checking);
    QVERIFY(dialog->view()->spinner()->isVisible());
    QCOMPARE(dialog->view()->messageLabel()->text(), QStringLiteral("Checking for updates..."));
    QVERIFY(!dialog->view()->closeButton()->isVisible() && !dialog->view()->confirmButtons()->isVisible());
    QVERIFY(dialog->width() <= UpdatePhaseView::kMaximumWidth);
    // One pixel of difference is allowed because centres are whole numbers and halves get rounded.
    QVERIFY(qAbs(dialog->geometry().center().x() - overlay->rect().center().x()) <= 1);
    // Closed from code because the user has no way to do it in this phase. cleanup could not
    // either, as it needs a visible "Close" button, and would wait for the dialog in vain.
    overlay->close();
}

void UpdateDialogTest::updateEndToEnd_data()
{
    QTest::addColumn<QByteArray>("claimed");  // the stand-in esptool's version
    QTest::addColumn<QString>("halfWritten"); // esptool's write lines in the sequence's message
    QTest::addColumn<QString>("allWritten");

    const int size = int(m_image.size());
    // Each line names the address where its block starts. For 49152 bytes the second block begins
    // at 0x10000 + 24576 = 0x16000, printed with eight digits as 0x00016000.
    const QString secondHalf = QStringLiteral("0x%1").arg(0x10000 + size / 2, 8, 16, QLatin1Char('0'));
    // Gives "24576/49152 bytes...", and the next line, which uses its one argument twice,
    // "49152/49152 bytes...".
    const QString half = QStringLiteral("%1/%2 bytes...").arg(size / 2).arg(size);
    const QString all = QStringLiteral("%1/%1 bytes...").arg(size);
    // Version 4 puts a whole percentage in brackets. The row below has one decimal place and a
    // byte count instead.
    QTest::newRow("esptool 4") << QByteArray("4.7.0") << "Writing at 0x00010000... (50 %)"
                               << "Writing at " + secondHalf + "... (100 %)";
    QTest::newRow("esptool 5") << QByteArray("5.0.2") << "Writing at 0x00010000 50.0% " + half
                               << "Writing at " + secondHalf + " 100.0% " + all;
}

void UpdateDialogTest::updateEndToEnd()
{
    QFETCH(QByteArray, claimed);
    QFETCH(QString, halfWritten);
    QFETCH(QString, allWritten);
    // Set before the update starts, because a child process takes its environment from this one
    // when it is launched.
    qputenv("FAKE_ESPTOOL_VERSION", claimed);

    QPointer dialog = openDialog();
    QVERIFY(dialog);
    QStringList messages;
    // While esptool writes: the dialog's own line, its bar, and the message above them.
    QStringList writes;
    // The signal also comes when the message has not changed, so a text is added only if it
    // differs from the last one. On an empty list value(-1) gives an empty string, so the first
    // signal needs no special case.
    connect(dialog, &UpdateDialog::changed, this, [&messages, &writes, dialog] {
        if (messages.value(messages.size() - 1) != dialog->message())
            messages.append(dialog->message());
        const UpdatePhaseView *view = dialog->view();
        // isHidden tells whether the widget itself was hidden, whatever its parents do. If the
        // label and the bar ever disagree, the extra entry makes the comparison of the whole list
        // fail later on.
        if (view->writeProgressLabel()->isHidden() != view->writeBar()->isHidden())
            writes.append(QStringLiteral("the line and the bar apart"));
        if (view->writeProgressLabel()->isHidden())
            return;
        // Joins the three widgets into one entry, such as "Writing the firmware: 50 % | 50 | " and
        // the fixed line, so that one comparison shows they changed together.
        const QString write = QStringLiteral("%1 | %2 | %3")
                                  .arg(view->writeProgressLabel()->text(), QString::number(view->writeBar()->value()),
                                       view->messageLabel()->text());
        if (writes.value(writes.size() - 1) != write)
            writes.append(write);
    });
    QTRY_COMPARE(dialog->phase(), UpdateDialog::Phase::confirm);

    // The versions as the user sees them; the server's " 1.3 " is read trimmed.
    QCOMPARE(dialog->view()->titleLabel()->text(), QStringLiteral("Update Available"));
    // The installed version comes first, the offered one second, and the second is set off in
    // amber.
    const QList<QLabel *> values = dialog->view()->versionLabels();
    QCOMPARE(values.size(), 2);
    QCOMPARE(values.at(0)->text(), QStringLiteral("V1.2"));
    QCOMPARE(values.at(1)->text(), QStringLiteral("V1.3"));
    QVERIFY(values.at(1)->styleSheet().contains(QColor::fromRgb(theme::accentAmber).name(QColor::HexArgb)));
    QCOMPARE(dialog->view()->confirmButtons()->saveButton()->text(), QStringLiteral("Update"));
    QCOMPARE(dialog->view()->confirmButtons()->saveButton()->width(),
             dialog->view()->confirmButtons()->cancelButton()->width());

    // A click outside does not close it.
    auto *overlay = qobject_cast<ModalOverlay *>(dialog->parentWidget());
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(dialog);

    // Compared after the update to show that the port was opened again since this moment.
    const int opensBefore = m_controller->device().openCount();
    click(dialog->view()->confirmButtons()->saveButton());
    QCOMPARE(dialog->phase(), UpdateDialog::Phase::flashing); // left at once: no second run
    QTest::keyClick(overlay, Qt::Key_Escape);
    QVERIFY(dialog);
    QTRY_VERIFY(m_app->serialManager().updateInProgress());

    // Waits for the phase to be left, not for success. A failed update then ends the wait at once,
    // and the next check prints its log instead of running into the 30 second limit.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->phase() != UpdateDialog::Phase::flashing, kInstallTimeoutMs);
    QVERIFY2(dialog->phase() == UpdateDialog::Phase::success,
             qPrintable(logText(dialog->logPath()) + controllerState()));
    QCOMPARE(dialog->view()->titleLabel()->text(), QStringLiteral("Update Complete"));
    QCOMPARE(dialog->message(),
             QStringLiteral("Update successfully installed.\nYour device will reconnect automatically."));
    QVERIFY(dialog->view()->closeButton()->isVisible());
    QVERIFY(!m_app->serialManager().updateInProgress());
    // The downloaded image must not stay behind in the temporary folder once the update has ended.
    QCOMPARE(temporaryImages(), QStringList());

    // The steps in order; esptool's lines replace each other under the fixed first line.
    QCOMPARE(messages.mid(0, 3),
             QStringList({"Downloading firmware...", "Restarting device in update mode...", kUpdating}));
    // Keeps just the messages with a second line. The checks after it compare whole entries, so
    // the fixed line and esptool's line must match to the last character.
    const QStringList esptoolMessages = messages.filter(kUpdating + "\n");
    QVERIFY2(esptoolMessages.contains(kUpdating + "\n" + halfWritten), qPrintable(messages.join("\n--\n")));
    QVERIFY(esptoolMessages.contains(kUpdating + "\n" + allWritten));
    QVERIFY(esptoolMessages.contains(kUpdating + "\nHard resetting via RTS pin..."));
    // Once esptool writes, its English lines go to the log alone: the dialog
    // says how far in its own words, and the bar follows.
    QCOMPARE(writes, (QStringList{"Writing the firmware: 50 % | 50 | " + kUpdating,
                                  "Writing the firmware: 100 % | 100 | " + kUpdating}));
    QVERIFY(dialog->view()->writeProgressLabel()->isHidden() && dialog->view()->writeBar()->isHidden());

    // The watchdog connects the restarted device, which reports the new version.
    QTRY_VERIFY_WITH_TIMEOUT(m_app->appState().isConnected(), kConnectTimeoutMs);
    QCOMPARE(m_app->appState().deviceInfo().deviceVersion, QStringLiteral("1.3"));
    QCOMPARE(m_controller->device().deviceInfo().deviceVersion, QStringLiteral("1.3"));
    QVERIFY(m_controller->device().openCount() > opensBefore);
    // The toolbar wraps the name in direction isolates, so the expected text needs them as well.
    QCOMPARE(m_app->shell().toolbar()->deviceLabel()->text(), isolated(QStringLiteral("QV Studio")));
    QVERIFY(m_app->shell().toolbar()->checkUpdateButton()->isEnabled());
    QCOMPARE(dialog->phase(), UpdateDialog::Phase::success); // stays until closed

    // The settings were saved before the touch, and the controller kept them: nothing to offer.
    const std::optional<UpdateBackup> &backup = dialog->sequence().backup();
    // This refers to an object inside the dialog, so it may be used only until the dialog is
    // closed at the end of the case.
    QVERIFY(backup && QFile::exists(backup->path));
    QVERIFY(m_logLines.contains("[UPDATE] the settings match the backup " + backup->path));
    QCOMPARE(m_app->findChild<BackupRestoreDialog *>(), nullptr);

    // The log names every step and esptool's output, never the password.
    QVERIFY(m_logLines.contains("[UPDATE] ended; update log: " + dialog->logPath()));
    // Read from the file and not from the observer: esptool's output and the details of each step
    // are expected there. The image is written through /dev/ttyACM1, since the boot loader shows
    // up as a port other than the controller's /dev/ttyACM0.
    const QString text = logText(dialog->logPath());
    const QString size = QString::number(m_image.size());
    for (const QString &step : {QStringLiteral("database credentials received"), QStringLiteral("is \" 1.3 \""),
                                "download: " + size + " bytes", QStringLiteral("ports before: /dev/ttyACM0"),
                                QStringLiteral("boot port: /dev/ttyACM1"), "esptool> Wrote " + size + " bytes",
                                QStringLiteral("esptool> Leaving..."), QStringLiteral("esptool: done"),
                                QStringLiteral("phase success"), "backup of the device's settings: " + backup->path})
        QVERIFY2(text.contains(step), qPrintable(step));
    QVERIFY(!text.contains(kPassword));

    click(dialog->view()->closeButton());
    QTRY_VERIFY(!dialog);
}

// Returns null when any step fails. QVERIFY cannot be used here because it returns without a
// value, so the steps use qWaitFor and the caller verifies the pointer.
QPointer<UpdateDialog> UpdateDialogTest::updateAndWaitForTheReturn()
{
    QPointer dialog = openDialog();
    if (!dialog)
        return nullptr;
    if (!QTest::qWaitFor([dialog] { return dialog->phase() == UpdateDialog::Phase::confirm; }, kConnectTimeoutMs))
        return nullptr;
    click(dialog->view()->confirmButtons()->saveButton());
    // The phase is asked again after the wait, because leaving "flashing" may also mean failure.
    if (!QTest::qWaitFor([dialog] { return dialog->phase() != UpdateDialog::Phase::flashing; }, kInstallTimeoutMs)
        || dialog->phase() != UpdateDialog::Phase::success) {
        // The caller sees nothing but a null pointer, so the reason is printed here, before it is
        // lost.
        qWarning().noquote() << logText(dialog->logPath()) << controllerState();
        return nullptr;
    }
    // The offer to restore depends on the settings read from the returned controller, so the
    // caller may look for it only after this point.
    if (!QTest::qWaitFor([this] { return m_app->appState().isConnected(); }, kConnectTimeoutMs))
        return nullptr;
    return dialog;
}

// Firmware that starts with the factory settings: once the controller is
// back, the settings that differ from the backup are shown, and "Restore"
// writes only those, through the usual edits, until the controller matches
// the backup again.
void UpdateDialogTest::settingsResetByTheUpdateAreOfferedBack()
{
    AppState &state = m_app->appState();
    // Three kinds of settings are moved away from the factory state: the name, one preset and the
    // pitch range. Each must turn up in the offer.
    state.setDeviceName(QStringLiteral("Stage Left"));
    state.setPitchRange(9);
    // A copy of the preset's values with the first one changed. The statistics are passed on as
    // they are, so the restore later reports "1 value" for this preset.
    QList<qint64> values = state.presets()[3].values;
    values[0] = 7;
    state.restorePreset(3, QStringLiteral("Drums"), values, state.presets()[3].stats);
    // The edits travel over the serial line. The update may start only when the controller holds
    // them, or there would be nothing for the reset to lose.
    QTRY_COMPARE(m_controller->device().presets()[3].values[0], 7);
    m_controller->setUpdateResetsSettings(true);
    // Taken while 1.2 is still running, as the reference for both the restored settings and the
    // backup file.
    const Configuration before = configurationOf(state);

    QPointer dialog = updateAndWaitForTheReturn();
    QVERIFY(dialog);
    // The reset has reached the editor: 9 has fallen back to the factory value of 2.
    QCOMPARE(state.pitchRange(), 2);
    QPointer offer = m_app->findChild<BackupRestoreDialog *>();
    QVERIFY(offer);
    QCOMPARE(offer->stage(), BackupRestoreDialog::Stage::offer);
    QCOMPARE(offer->titleLabel()->text(), QStringLiteral("Settings Changed"));
    // Presets counted from 1, as the editor's buttons count them.
    const QStringList shown = offer->shownDifferences();
    // The renamed preset counts twice, for its name and its values, which makes four lines with
    // the device name and the pitch range. Each goes from what the controller has now to what the
    // backup holds.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(0), QStringLiteral("device name: \"QV Studio\" → \"Stage Left\""));
    QCOMPARE(shown.at(1), QStringLiteral("preset 4 name: \"Bayati\" → \"Drums\""));
    QVERIFY2(shown.at(2).startsWith(QStringLiteral("preset 4 values: ")), qPrintable(shown.at(2)));
    QCOMPARE(shown.at(3), QStringLiteral("pitch range: 2 → 9"));
    for (const QLabel *line : offer->findChildren<QLabel *>())
        QCOMPARE(line->textFormat(), Qt::PlainText); // the device's names are never markup
    QCOMPARE(offer->choiceButtons()->cancelButton()->text(), QStringLiteral("Keep"));
    QCOMPARE(offer->choiceButtons()->saveButton()->text(), QStringLiteral("Restore"));
    QVERIFY(!offer->closeButton()->isVisible());

    // Remembers how many lines the controller has received, so that mid(mark) later gives just
    // those sent by the restore.
    const qsizetype mark = m_controller->device().receivedLines().size();
    click(offer->choiceButtons()->saveButton());
    QCOMPARE(offer->stage(), BackupRestoreDialog::Stage::restoring);
    QTest::keyClick(qobject_cast<ModalOverlay *>(offer->parentWidget()), Qt::Key_Escape); // refused while writing
    QVERIFY(offer);
    QTRY_VERIFY_WITH_TIMEOUT(offer->stage() != BackupRestoreDialog::Stage::restoring, kConnectTimeoutMs);

    QCOMPARE(offer->stage(), BackupRestoreDialog::Stage::restored);
    QCOMPARE(offer->titleLabel()->text(), QStringLiteral("Settings Restored"));
    QCOMPARE(offer->messageLabel()->text(),
             QStringLiteral("Restored the backup to the controller on /dev/ttyACM0: device name \"QV Studio\" → "
                            "\"Stage Left\"; preset 4: renamed, 1 value; pitch range 2 → 9; the controller reads "
                            "them back as written."));
    // Only what differs went out: the name, preset 4 whole, the pitch range.
    const QStringList written =
        m_controller->device().receivedLines().mid(mark).filter(QRegularExpression("^(NAME|PN|PV|PS|PR|H)"));
    // The filter drops lines that write no settings, such as the read-back request. Preset 4 takes
    // three lines, PN, PV and PS, numbered 3 on the wire because the controller counts from 0.
    // With the name and the pitch range that makes five.
    QCOMPARE(written.size(), 5);
    QCOMPARE(written.at(0), QStringLiteral("NAME Stage Left"));
    QCOMPARE(written.at(1), QStringLiteral("PN 3 Drums"));
    QVERIFY(written.at(2).startsWith(QStringLiteral("PV 3 7 ")));
    QVERIFY(written.at(3).startsWith(QStringLiteral("PS 3 ")));
    QCOMPARE(written.at(4), QStringLiteral("PR 9"));
    QTRY_VERIFY_WITH_TIMEOUT(state.isConnected(), kConnectTimeoutMs);
    Configuration now = configurationOf(state);
    // The firmware version is part of the configuration but is not restored: it is 1.3 now and was
    // 1.2 before. It is copied over so that the comparison covers the settings alone.
    now.deviceVersion = before.deviceVersion;
    QCOMPARE(now, before);
    // The file must hold the state from before the update, old version included, whatever was
    // restored since.
    const Result<Configuration> saved = readConfigurationFile(dialog->sequence().backup()->path);
    QVERIFY(saved);
    QCOMPARE(*saved, before);

    click(offer->closeButton());
    QTRY_VERIFY(!offer);
    click(dialog->view()->closeButton());
    QTRY_VERIFY(!dialog);
}

// "Keep", or Escape, closes the offer and sends nothing.
void UpdateDialogTest::keepLeavesTheSettingsAsTheyAre()
{
    // No update runs here: the backup is made up from the current settings with the pitch range 5
    // higher, and the offer is opened on it directly.
    AppState &state = m_app->appState();
    Configuration backup = configurationOf(state);
    backup.pitchRange = state.pitchRange() + 5;
    // The current settings go first and the backup second, which sets the direction of the arrow.
    // From 2 the line reads "pitch range: 2 → 7".
    const ConfigurationComparison comparison = compareConfigurations(configurationOf(state), backup);
    const qint64 pitchRange = state.pitchRange();
    const qsizetype mark = m_controller->device().receivedLines().size();

    // Both ways out go through the same checks, each on a newly opened offer.
    for (const bool byEscape : {false, true}) {
        QPointer offer = BackupRestoreDialog::open(m_app, state, UpdateBackup{"/tmp/backup.json", backup}, comparison);
        QCOMPARE(offer->shownDifferences(),
                 QStringList{QStringLiteral("pitch range: %1 → %2").arg(pitchRange).arg(pitchRange + 5)});
        if (byEscape)
            QTest::keyClick(qobject_cast<ModalOverlay *>(offer->parentWidget()), Qt::Key_Escape);
        else
            click(offer->choiceButtons()->cancelButton());
        QTRY_VERIFY(!offer);
    }
    // A line sent now arrives after anything the offer might have sent.
    m_app->serialManager().sendCommand(QStringLiteral("CONFIG"));
    QTRY_VERIFY(m_controller->device().receivedLines().size() > mark);
    // Exactly one line since the mark shows that neither round wrote anything.
    QCOMPARE(m_controller->device().receivedLines().mid(mark), QStringList{"CONFIG"});
    QCOMPARE(state.pitchRange(), pitchRange);
}

void UpdateDialogTest::restoreThatFallsShortIsShownInRed_data()
{
    QTest::addColumn<bool>("unplug"); // else the controller keeps its own pitch range
    QTest::addColumn<BackupRestoreDialog::Stage>("stage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    // The message names both numbers: 9 as written, and 2 as the controller reads back after its
    // own report.
    QTest::newRow("not taken") << false << BackupRestoreDialog::Stage::notTaken << "Restore Incomplete"
                               << "1 of the settings did not take: pitch range: wrote 9, reads 2.";
    QTest::newRow("controller gone")
        << true << BackupRestoreDialog::Stage::failed << "Restore Failed"
        << "The controller went away during the restore; some settings may not have been written.";
}

void UpdateDialogTest::restoreThatFallsShortIsShownInRed()
{
    QFETCH(bool, unplug);
    QFETCH(BackupRestoreDialog::Stage, stage);
    QFETCH(QString, title);
    QFETCH(QString, message);
    AppState &state = m_app->appState();
    // The expected message contains "reads 2", so the case holds only if the controller starts
    // from that value.
    QCOMPARE(state.pitchRange(), 2);
    Configuration backup = configurationOf(state);
    backup.pitchRange = 9;
    sim::SimulatedDevice &device = m_controller->device();
    // Acts at the moment the restore writes the pitch range. One row loses the controller there,
    // while in the other the controller reports 2 again, so the value read back is not the one
    // written.
    connect(&device, &sim::SimulatedDevice::lineReceived, this, [this, &device, unplug](const QString &line) {
        if (line != u"PR 9")
            return;
        // Gone before it answers the read-back.
        if (unplug) {
            // The silence covers the time until the queued unplug runs, in which the read-back
            // could otherwise still be answered.
            device.setSilent(true);
            // Queued because this runs inside the device's own signal. Unplugging right here would
            // take the port away while the device is still handling the line.
            QMetaObject::invokeMethod(
                this, [this] { m_controller->unplug(); }, Qt::QueuedConnection);
        } else
            device.sendReport(QStringLiteral("PR 2"));
    });

    QPointer offer = BackupRestoreDialog::open(m_app, state, UpdateBackup{"/tmp/backup.json", backup},
                                               compareConfigurations(configurationOf(state), backup));
    click(offer->choiceButtons()->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(offer->stage() != BackupRestoreDialog::Stage::restoring, kConnectTimeoutMs);
    // The connection is tied to the test object, which lives on after the case, so it is ended
    // here and not left to act on later lines.
    disconnect(&device, &sim::SimulatedDevice::lineReceived, this, nullptr);

    QCOMPARE(offer->stage(), stage);
    QCOMPARE(offer->titleLabel()->text(), title);
    QVERIFY(offer->titleLabel()->styleSheet().contains(QColor::fromRgb(theme::activeRed).name()));
    QCOMPARE(offer->messageLabel()->text(), message);
    // Once the restore has ended there is nothing left to choose, so "Close" takes the place of
    // the two buttons, and Escape works again.
    QVERIFY(offer->closeButton()->isVisible() && !offer->choiceButtons()->isVisible());
    QTest::keyClick(qobject_cast<ModalOverlay *>(offer->parentWidget()), Qt::Key_Escape);
    QTRY_VERIFY(!offer);
}

// A failure as the dialog draws it: the red title, the message and "Close".
// Which failure each step ends in is the sequence's business (tst_update_sequence).
void UpdateDialogTest::failureIsDrawnInRed()
{
    // A copy of the good image that differs in one byte of its header, enough for it to be refused
    // as made for another chip.
    QByteArray otherChip = m_image;
    otherChip[12] = 2;
    // Replaces the good image for this case. The next init serves the right one again.
    m_https.setResponse("/api/firmware-Fetch", {200, "application/octet-stream", otherChip});

    QPointer dialog = openDialog();
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->phase(), UpdateDialog::Phase::confirm);
    click(dialog->view()->confirmButtons()->saveButton());
    QTRY_COMPARE_WITH_TIMEOUT(dialog->phase(), UpdateDialog::Phase::failure, kInstallTimeoutMs);

    QCOMPARE(dialog->view()->titleLabel()->text(), QStringLiteral("Update Failed"));
    QVERIFY(dialog->view()->titleLabel()->styleSheet().contains(QColor::fromRgb(theme::activeRed).name()));
    QCOMPARE(dialog->view()->messageLabel()->text(), kChipMessage);
    QVERIFY(dialog->view()->closeButton()->isVisible());
    QVERIFY(!dialog->view()->confirmButtons()->isVisible());
    // The image is refused before the controller is sent into update mode, so the connection is
    // still there.
    QVERIFY(m_app->serialManager().isConnected());

    // Closable again, by a back request too.
    auto *overlay = qobject_cast<ModalOverlay *>(dialog->parentWidget());
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
}

// Shared start of the two cases about the way back. It ends with the controller plugged in,
// waiting in its boot loader and not connected.
void UpdateDialogTest::leaveInUpdateMode()
{
    qputenv("FAKE_ESPTOOL_CUT", "half");
    QPointer dialog = openDialog();
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->phase(), UpdateDialog::Phase::confirm);
    click(dialog->view()->confirmButtons()->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->phase() != UpdateDialog::Phase::flashing, kInstallTimeoutMs);
    qunsetenv("FAKE_ESPTOOL_CUT");
    QCOMPARE(dialog->phase(), UpdateDialog::Phase::failure);
    QCOMPARE(dialog->view()->messageLabel()->text(), kInterrupted);
    click(dialog->view()->closeButton());
    QTRY_VERIFY(!dialog);

    // Unplugging and plugging in again shows that the half-written controller returns to its boot
    // loader and does not start the old firmware.
    m_controller->unplug();
    m_controller->plugIn();
    QVERIFY(m_controller->isInBootLoader());
    // The boot loader's port is no controller for the watchdog.
    QTest::qWait(2500);
    // Checked after a fixed wait, because a retrying check would pass at once, before the watchdog
    // had a chance to try the port.
    QVERIFY(!m_app->appState().isConnected());
}

// The same toolbar button disconnects a connected controller, so this works only while none is
// connected, as after leaveInUpdateMode. Returns null when another screen is on top.
ConnectScreen *UpdateDialogTest::openConnectScreen()
{
    click(m_app->shell().toolbar()->connectButton());
    return qobject_cast<ConnectScreen *>(m_app->screens().top());
}

// A write cut off halfway, and the way back: the connect screen installs the
// image kept from the download on the waiting boot loader, and the watchdog
// connects the controller on its new firmware.
void UpdateDialogTest::wayBackWithTheKeptImage()
{
    leaveInUpdateMode();
    QPointer screen = openConnectScreen();
    QVERIFY(screen);
    // The panel appears once the waiting port has been noticed, which may be after the screen has
    // opened.
    QTRY_VERIFY(screen->bootLoaderPanel()->isVisible());
    QCOMPARE(screen->bootLoaderPanel()->text()->text(),
             kWaiting + "\"Install V1.3\" writes the firmware kept from the last download (QV-12 V1.3) to it.");
    QCOMPARE(screen->bootLoaderPanel()->installButton()->text(), QStringLiteral("Install V1.3"));
    // The connect screen stays while the language changes: the offer follows it.
    {
        test::MarkingTranslator marked;
        // Putting the version in after the marks gives "⟦Install V1.3⟧", which shows that the
        // whole sentence is translated as one text with a place for the version.
        QTRY_COMPARE(screen->bootLoaderPanel()->installButton()->text(), QStringLiteral("⟦Install %1⟧").arg("V1.3"));
        QVERIFY(screen->bootLoaderPanel()->text()->text().startsWith(QStringLiteral("⟦A QV-USB device")));
    }
    // The marking translator ended with the block above, so the button has to return to English by
    // itself.
    QTRY_COMPARE(screen->bootLoaderPanel()->installButton()->text(), QStringLiteral("Install V1.3"));

    QStringList messages;
    click(screen->bootLoaderPanel()->installButton());
    // This dialog belongs to the connect screen, not to the main window as the one from the
    // toolbar does.
    QPointer dialog = screen->findChild<UpdateDialog *>();
    QVERIFY(dialog);
    // The update dialog's own phases and texts, without a check or a touch.
    QCOMPARE(dialog->phase(), UpdateDialog::Phase::flashing);
    QVERIFY(dialog->view()->spinner()->isVisible());
    QTRY_VERIFY(m_app->serialManager().updateInProgress());
    // Connected when the install is already running, so early messages may be missing from the
    // list. The check below needs just one of esptool's write lines.
    connect(dialog, &UpdateDialog::changed, this, [&messages, dialog] { messages.append(dialog->message()); });
    QTRY_VERIFY_WITH_TIMEOUT(dialog->phase() != UpdateDialog::Phase::flashing, kInstallTimeoutMs);
    QVERIFY2(dialog->phase() == UpdateDialog::Phase::success, qPrintable(logText(dialog->logPath())));
    QCOMPARE(dialog->view()->titleLabel()->text(), QStringLiteral("Update Complete"));
    QVERIFY(!messages.filter(QRegularExpression("^" + kUpdating + "\nWriting at ")).isEmpty());
    QVERIFY(!logText(dialog->logPath()).contains("boot port: ")); // no switch: it was there already

    click(dialog->view()->closeButton());
    // Closing the dialog after a success closes the connect screen with it. After a failure the
    // screen stays, as wayBackWithAnImageFile shows.
    QTRY_VERIFY(!screen);
    QTRY_VERIFY_WITH_TIMEOUT(m_app->appState().isConnected(), kConnectTimeoutMs);
    QCOMPARE(m_app->appState().deviceInfo().deviceVersion, QStringLiteral("1.3"));
    QCOMPARE(m_app->shell().toolbar()->deviceLabel()->text(), isolated(QStringLiteral("QV Studio")));
    QVERIFY(!KeptImage::load()); // running its version, the controller needs it no more
}

// Nothing kept: the button chooses an image file, checked for the chip; a
// boot loader that does not answer is said plainly.
void UpdateDialogTest::wayBackWithAnImageFile()
{
    leaveInUpdateMode();
    // Has to happen before the connect screen opens, so that the panel finds no image and offers
    // to choose a file.
    KeptImage::discard();
    QByteArray otherChip = m_image;
    otherChip[12] = 2;
    const QString good = m_work.filePath("good.bin");
    const QString other = m_work.filePath("other.bin");
    // Writes the two files to choose from, the right image and the one with the changed byte. Each
    // QFile closes, and so flushes its data, at the end of its round.
    for (const auto &[path, bytes] : {std::pair{good, m_image}, std::pair{other, otherChip}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QPointer screen = openConnectScreen();
    QVERIFY(screen);
    QTRY_VERIFY(screen->bootLoaderPanel()->isVisible());
    QCOMPARE(screen->bootLoaderPanel()->text()->text(),
             kWaiting
                 + "No firmware from an earlier download is kept: \"Choose Firmware File\" writes a firmware "
                   "image file of yours to it.");
    QCOMPARE(screen->bootLoaderPanel()->installButton()->text(), QStringLiteral("Choose Firmware File"));

    // Goes through the file chooser and waits until the install has ended either way. Returns null
    // if the chooser or the update dialog does not appear or the time runs out.
    const auto chooseAndInstall = [this, &screen](const QString &path) -> UpdateDialog * {
        click(screen->bootLoaderPanel()->installButton());
        auto *chooser = screen->findChild<QFileDialog *>();
        if (!chooser)
            return nullptr;
        chooser->selectFile(path);
        // QFileDialog's accept() is a protected slot, so it is called by name. It runs directly,
        // and the update dialog can be looked up on the next line.
        QMetaObject::invokeMethod(chooser, "accept");
        auto *dialog = screen->findChild<UpdateDialog *>();
        if (!dialog
            || !QTest::qWaitFor([dialog] { return dialog->phase() != UpdateDialog::Phase::flashing; },
                                kInstallTimeoutMs))
            return nullptr;
        return dialog;
    };
    const QList<std::tuple<QString, QByteArray, QString>> failures = {
        {other, QByteArray(),
         QStringLiteral("This file is not firmware for this device.\nChoose the firmware image (.bin) made for it.")},
        {good, QByteArray("no-answer"),
         QStringLiteral("The device did not answer in update mode on /dev/ttyACM1.\nUnplug it, plug it in again and "
                        "install again. If it still does not answer, hold its BOOT button while you plug it in.")},
    };
    for (const auto &[path, cut, message] : failures) {
        if (!cut.isEmpty())
            qputenv("FAKE_ESPTOOL_CUT", cut);
        QPointer dialog = chooseAndInstall(path);
        // The install has ended by now, so the setting can go before any check that might leave
        // the case early.
        qunsetenv("FAKE_ESPTOOL_CUT");
        QVERIFY(dialog);
        QCOMPARE(dialog->phase(), UpdateDialog::Phase::failure);
        QCOMPARE(dialog->view()->messageLabel()->text(), message);
        click(dialog->view()->closeButton());
        QTRY_VERIFY(!dialog);
        QVERIFY(screen && screen->bootLoaderPanel()->isVisible()); // still waiting, still offered
    }

    // The same file that just failed is installed on the same waiting boot loader, which shows
    // that a failed attempt does not stand in the way of the next.
    QPointer dialog = chooseAndInstall(good);
    QVERIFY(dialog);
    QVERIFY2(dialog->phase() == UpdateDialog::Phase::success, qPrintable(logText(dialog->logPath())));
    click(dialog->view()->closeButton());
    QTRY_VERIFY(!screen);
    QTRY_VERIFY_WITH_TIMEOUT(m_app->appState().isConnected(), kConnectTimeoutMs);
    QCOMPARE(m_app->appState().deviceInfo().deviceVersion, QStringLiteral("1.3"));
}

// Written out in place of QTEST_MAIN because the umockdev setup has to come before the
// QApplication is created.
int main(int argc, char **argv)
{
    qv::testbed::runUnderUmockdev(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tst_update_dialog"));
    // Created after the application because its members include widgets and a temporary folder
    // that takes the application's name. As a later local it is also destroyed first, so the
    // window is gone before the QApplication.
    UpdateDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_dialog.moc"
