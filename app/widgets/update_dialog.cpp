/*
 * Runs a firmware update as two coroutines around one phase value: check() starts at the first
 * show and ends in an error, up to date or confirm, and install() goes on from confirm to success
 * or failure. Changes of phase and message are stored first and then passed to the view by
 * render(). The dialog can be deleted while a coroutine waits, so both hold a QPointer to it and
 * test that before touching members again. From just before the disconnect until install() ends, a
 * guard object marks the port as taken by the update.
 */
#include "app/widgets/update_dialog.h"

#include "app/log.h"
#include "app/serial/serial_manager.h"
#include "app/state/app_state.h"
#include "app/theme.h"
#include "app/update/boot_mode.h"
#include "app/update/decimal_text.h"
#include "app/update/flasher.h"
#include "app/update/update_server_service.h"
#include "app/update/version_text.h"
#include "app/widgets/modal_overlay.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace qv {

namespace {

const QString kServerUnreachable =
    QStringLiteral("Could not reach the update server.\nCheck your internet connection and try again.");
const QString kNoDevice = QStringLiteral("Device is no longer connected.");
const QString kDownloading = QStringLiteral("Downloading firmware...");
const QString kDownloadFailed =
    QStringLiteral("Error downloading firmware.\nCheck your internet connection and try again.");
const QString kWrongChip =
    QStringLiteral("The downloaded firmware is not for this device.\nPlease contact support.");
const QString kRestarting = QStringLiteral("Restarting device in update mode...");
const QString kNoBootPort =
    QStringLiteral("Could not switch the device to update mode.\nUnplug it, plug it back in and try again.");
const QString kUpdating = QStringLiteral("Updating... do not disconnect your device");
const QString kFlashFailed = QStringLiteral(
    "Could not connect to the device.\nPlease make sure you follow the steps correctly and try again.");
const QString kEsptoolMissing = QStringLiteral("esptool was not found: see \"esptool\" in the README.");
const QString kSucceeded =
    QStringLiteral("Update successfully installed.\nYour device will reconnect automatically.");

// Set while the update owns the port, so that the watchdog stands still;
// cleared on every way out of the sequence, an exception's included.
class UpdateInProgress {
public:
    explicit UpdateInProgress(SerialManager &serialManager)
        : m_serialManager(serialManager)
    {
        m_serialManager.setUpdateInProgress(true);
    }
    ~UpdateInProgress() { m_serialManager.setUpdateInProgress(false); }
    // A copy's destructor would clear the flag while the update is still running.
    UpdateInProgress(const UpdateInProgress &) = delete;
    UpdateInProgress &operator=(const UpdateInProgress &) = delete;

private:
    SerialManager &m_serialManager;
};

// A failed step with its cause, in the update log and on standard output.
void logFailure(UpdateLog &log, const QString &step, const QString &cause)
{
    const QString line = step + QStringLiteral(": ") + cause;
    log.write(line);
    // Without noquote() the debug stream would put the string in quotes and escape it.
    qCInfo(logUpdate).noquote() << line;
}

// Counts as missing both when no path is found and when the path does not lead to an existing
// file.
bool esptoolIsMissing()
{
    const std::optional<QString> path = Flasher::esptoolPath();
    return !path || !QFileInfo(*path).isFile();
}

} // namespace

UpdateDialog::UpdateDialog(SerialManager &serialManager, AppState &appState, const QUrl &updateServerBaseUrl,
                           QWidget *parent)
    : QWidget(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_service(new UpdateServerService(updateServerBaseUrl, this))
    , m_view(new UpdatePhaseView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setMaximumWidth(UpdatePhaseView::kMaximumWidth);

    connect(m_view, &UpdatePhaseView::closeClicked, this, &UpdateDialog::finished);
    connect(m_view, &UpdatePhaseView::updateClicked, this, [this] { install(); });

    m_log.write(QStringLiteral("update dialog opened; update server %1")
                    .arg(updateServerBaseUrl.isEmpty() ? QStringLiteral("(none set)")
                                                       : updateServerBaseUrl.toDisplayString()));
    // Shows the initial checking phase, so the view has content before the check has started.
    render();
}

UpdateDialog::~UpdateDialog() = default;

UpdateDialog *UpdateDialog::open(QWidget *host, SerialManager &serialManager, AppState &appState,
                                 const QUrl &updateServerBaseUrl)
{
    // The dialog is created without a parent and handed to the overlay. A back request goes
    // through requestBack(), which may refuse it, while finished closes the overlay directly.
    auto *dialog = new UpdateDialog(serialManager, appState, updateServerBaseUrl);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::ignored);
    connect(dialog, &UpdateDialog::finished, overlay, &ModalOverlay::close);
    connect(overlay, &ModalOverlay::backRequested, dialog, &UpdateDialog::requestBack);
    return dialog;
}

void UpdateDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps that from starting a
    // second check.
    if (m_checkStarted)
        return;
    m_checkStarted = true;
    // A QCoro task starts at once and runs on by itself, so the returned task can be dropped.
    check();
}

void UpdateDialog::requestBack()
{
    // Both phases have a coroutine at work that will leave them by itself, so a refused request
    // can be repeated later.
    if (m_phase == Phase::checking || m_phase == Phase::flashing) {
        m_log.write(QStringLiteral("close request refused while busy"));
        return;
    }
    Q_EMIT finished();
}

QCoro::Task<> UpdateDialog::check()
{
    // Becomes null when the dialog is deleted, which can happen during any co_await below.
    QPointer self(this);
    const DeviceInfo info = m_appState.deviceInfo();
    m_installedVersion = readVersionText(info.deviceVersion);
    const QString label = QStringLiteral("version_") + info.deviceModel;
    m_log.write(QStringLiteral("check: model \"%1\", installed version \"%2\" (read as %3)")
                    .arg(info.deviceModel, info.deviceVersion, shortestDecimalText(m_installedVersion)));

    const bool credentialsLoaded = co_await m_service->loadDbCredentials();
    if (!self)
        co_return;
    if (!credentialsLoaded) {
        logFailure(m_log, QStringLiteral("update server: no database credentials"), m_service->lastFailure());
        setPhase(Phase::checkError, kServerUnreachable);
        endLog();
        co_return;
    }
    m_log.write(QStringLiteral("update server: database credentials received"));

    const std::optional<QString> latestText = co_await m_service->getLatestVersion(label);
    if (!self)
        co_return;
    if (!latestText) {
        logFailure(m_log, QStringLiteral("update database: no version for \"%1\"").arg(label),
                   m_service->lastFailure());
        setPhase(Phase::checkError, kServerUnreachable);
        endLog();
        co_return;
    }
    const double latest = readVersionText(latestText->trimmed());
    m_log.write(QStringLiteral("update database: \"%1\" is \"%2\" (read as %3)")
                    .arg(label, *latestText, shortestDecimalText(latest)));

    // A version that is not a number on either side compares as newer.
    if (latest <= m_installedVersion) {
        setPhase(Phase::upToDate, QString());
        endLog();
        co_return;
    }
    // Stored before setPhase(), whose render() passes it to the view; install() later downloads
    // this same version. For example, 1.3 on the server against 1.2 installed gets here, while 1.2
    // against 1.2 has ended above as up to date.
    m_availableVersion = latest;
    setPhase(Phase::confirm, QString());
}

QCoro::Task<> UpdateDialog::install()
{
    // Also stops a second click: the first call leaves confirm before its first co_await, so a
    // later one returns here.
    if (m_phase != Phase::confirm)
        co_return;
    QPointer self(this);
    // Both outlive the dialog: the sequence may still need them once it is gone.
    SerialManager &serialManager = m_serialManager;
    AppState &appState = m_appState;

    const QString model = appState.deviceInfo().deviceModel;
    // Read while the device is still connected, because the restart into boot mode needs the port
    // name after the connection is closed.
    const std::optional<QString> port = serialManager.portName();
    m_log.write(QStringLiteral("install: model \"%1\", version %2, port %3")
                    .arg(model, shortestDecimalText(m_availableVersion), port.value_or(QStringLiteral("none"))));
    if (!port) {
        setPhase(Phase::failure, kNoDevice);
        endLog();
        co_return;
    }
    // From here on requestBack() refuses to close, during the download as well as the writing.
    setPhase(Phase::flashing, kDownloading);

    const std::optional<QByteArray> image = co_await m_service->getFirmware(model, m_availableVersion);
    if (!self)
        co_return;
    if (!image) {
        logFailure(m_log, QStringLiteral("download: no image"), m_service->lastFailure());
        setPhase(Phase::failure, kDownloadFailed);
        endLog();
        co_return;
    }
    m_log.write(QStringLiteral("download: %1 bytes").arg(image->size()));
    // Checked before the device is touched, so an image for another chip leaves the connection as
    // it was.
    if (!Flasher::matchesChip(*image)) {
        m_log.write(QStringLiteral("image header: not for the ESP32-S3"));
        setPhase(Phase::failure, kWrongChip);
        endLog();
        co_return;
    }

    // Declared outside the try block, so the flag stays set while a handler runs and is cleared
    // when the coroutine ends. It holds the serial manager itself, not the dialog, and so works
    // after the dialog is gone.
    const UpdateInProgress updateInProgress(serialManager);
    try {
        // Must be listed before the disconnect and restart: enterBootMode() is given the ports as
        // they were beforehand.
        const QStringList portsBefore = BootMode::portNames();
        m_log.write(QStringLiteral("ports before: ") + portsBefore.join(QStringLiteral(", ")));
        co_await serialManager.disconnectDevice();
        // Comes before the test of self on purpose: the connection is closed whether or not the
        // dialog still exists, and the application state has to say so.
        appState.setConnected(false);
        if (!self)
            co_return;
        m_log.write(QStringLiteral("connection closed"));
        setMessage(kRestarting);

        const std::optional<QString> bootPort = co_await BootMode::enterBootMode(*port, portsBefore);
        if (!self)
            co_return;
        if (!bootPort) {
            m_log.write(QStringLiteral("boot port: none after %1 attempts").arg(BootMode::kAttempts));
            setPhase(Phase::failure, kNoBootPort);
            endLog();
            co_return;
        }
        m_log.write(QStringLiteral("boot port: ") + *bootPort);
        setMessage(kUpdating);

        // The callback holds its own copy of the QPointer, so a line that arrives after the dialog
        // is deleted is dropped.
        const Flasher::LineCallback onLine = [self](const QString &line) {
            if (self)
                self->showEsptoolLine(line);
        };
        // The image lives in this coroutine's frame, so it remains valid until the flash ends,
        // even without the dialog.
        const FlashResult result = co_await Flasher::flash(*image, onLine, *bootPort);
        if (!self)
            co_return;
        if (result.error)
            m_log.write(QStringLiteral("esptool: ") + *result.error);
        else
            m_log.write(QStringLiteral("esptool: ") + (result.written ? QStringLiteral("done") : QStringLiteral("failed")));
        // Success needs both: a result with written set and an error text still counts as a
        // failure.
        if (result.written && !result.error) {
            setPhase(Phase::success, kSucceeded);
        } else if (result.error && esptoolIsMissing()) {
            // The hint about esptool is added when there was an error and the tool cannot be
            // found; other failures get the general text alone.
            setPhase(Phase::failure, kFlashFailed + QLatin1Char('\n') + kEsptoolMissing);
        } else {
            setPhase(Phase::failure, kFlashFailed);
        }
        endLog();
    } catch (const std::exception &error) {
        // An exception can arrive after the dialog is gone, and the log, phase and message are its
        // members.
        if (self) {
            m_log.write(QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what()));
            setPhase(Phase::failure, kNoBootPort);
            endLog();
        }
    } catch (...) {
        // Catches what does not derive from std::exception, so that the dialog does not stay in
        // flashing, where it cannot be closed.
        if (self) {
            m_log.write(QStringLiteral("unexpected error"));
            setPhase(Phase::failure, kNoBootPort);
            endLog();
        }
    }
}

// The row is returned without a parent, so the caller must put it in a layout or give it one.
QWidget *UpdateDialog::infoRow(const QString &label, const QString &value, const QColor &valueColor)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *labelText = new QLabel(label, row);
    labelText->setFont(theme::font(14));
    // HexArgb keeps the alpha channel, which the default colour name would drop.
    labelText->setStyleSheet(QStringLiteral("color: %1;").arg(theme::dimText().name(QColor::HexArgb)));
    auto *valueText = new QLabel(value, row);
    valueText->setFont(theme::font(14, QFont::DemiBold));
    valueText->setStyleSheet(QStringLiteral("color: %1;").arg(valueColor.name(QColor::HexArgb)));
    // The object name lets findChild() tell the value from the label beside it.
    valueText->setObjectName(QStringLiteral("value"));
    layout->addWidget(labelText);
    layout->addStretch(1);
    layout->addWidget(valueText);
    return row;
}

void UpdateDialog::setPhase(Phase phase, const QString &message)
{
    // Both fields are set before render(), so the view does not get a new phase with the previous
    // message.
    m_phase = phase;
    m_message = message;
    // Line breaks become spaces to keep the log entry on one line; replace() works in place, hence
    // the copy.
    m_log.write(QStringLiteral("phase %1: %2")
                    .arg(QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(int(phase))),
                         QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    render();
}

void UpdateDialog::setMessage(const QString &message)
{
    // The phase stays as it is, which suits the steps within flashing.
    m_message = message;
    m_log.write(QStringLiteral("message: ") + QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    render();
}

void UpdateDialog::showEsptoolLine(const QString &line)
{
    m_log.write(QStringLiteral("esptool> ") + line);
    // Built from kUpdating each time, so a new line of output replaces the previous one instead of
    // adding to it.
    m_message = kUpdating + QLatin1Char('\n') + line.trimmed();
    render();
}

void UpdateDialog::render()
{
    m_view->display(m_phase, m_message, m_installedVersion, m_availableVersion);
    // Emitted after the view is updated, so a listener finds the new state already displayed.
    Q_EMIT changed();
}

void UpdateDialog::endLog()
{
    // An empty path means there is no log file to point to.
    const QString path = m_log.path();
    if (path.isEmpty())
        qCInfo(logUpdate) << "ended; no update log could be written";
    else
        qCInfo(logUpdate).noquote() << QStringLiteral("ended; update log: ") + path;
}

} // namespace qv
