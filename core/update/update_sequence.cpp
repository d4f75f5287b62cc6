#include "core/update/update_sequence.h"

#include "core/connection/connection_watchdog.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/boot_mode.h"
#include "core/update/decimal_text.h"
#include "core/update/flasher.h"
#include "core/update/update_server_service.h"
#include "core/update/version_text.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>

#include <exception>

namespace qv {

namespace {

const QString kServerUnreachable =
    QStringLiteral("Could not reach the update server.\nCheck your internet connection and try again.");
const QString kNoDevice = QStringLiteral("Device is no longer connected.");
const QString kDownloading = QStringLiteral("Downloading firmware...");
const QString kDownloadFailed =
    QStringLiteral("Error downloading firmware.\nCheck your internet connection and try again.");
const QString kWrongChip = QStringLiteral("The downloaded firmware is not for this device.\nPlease contact support.");
const QString kRestarting = QStringLiteral("Restarting device in update mode...");
const QString kNoBootPort =
    QStringLiteral("Could not switch the device to update mode.\nUnplug it, plug it back in and try again.");
const QString kUpdating = QStringLiteral("Updating... do not disconnect your device");
const QString kFlashFailed =
    QStringLiteral("Could not connect to the device.\nPlease make sure you follow the steps correctly and try again.");
const QString kEsptoolMissing = QStringLiteral("esptool was not found: see \"esptool\" in the README.");
const QString kEsptoolDoesNotRun = QStringLiteral("esptool does not run: see \"esptool\" in the README.");
const QString kSucceeded = QStringLiteral("Update successfully installed.\nYour device will reconnect automatically.");

constexpr std::chrono::milliseconds kReconnectLookInterval{300};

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
    UpdateInProgress(const UpdateInProgress &) = delete;
    UpdateInProgress &operator=(const UpdateInProgress &) = delete;

private:
    SerialManager &m_serialManager;
};

bool esptoolIsMissing()
{
    const std::optional<QString> path = Flasher::esptoolPath();
    return !path || !QFileInfo(*path).isFile();
}

// The failure text of a step past the point where the device is handed over.
QString handOverFailure(UpdateSequence::Step step)
{
    if (step == UpdateSequence::Step::flash)
        return kFlashFailed + QLatin1Char('\n') + UpdateSequence::kReplugHint;
    return kNoBootPort;
}

QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

const QString UpdateSequence::kReplugHint = QStringLiteral("To bring the device back, unplug it and plug it in again.");

UpdateSequence::UpdateSequence(SerialManager &serialManager, AppState &appState, const QUrl &updateServerBaseUrl,
                               QObject *parent)
    : QObject(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_service(new UpdateServerService(updateServerBaseUrl, this))
{
    m_log.write(
        QStringLiteral("update server %1")
            .arg(updateServerBaseUrl.isEmpty() ? QStringLiteral("(none set)") : updateServerBaseUrl.toDisplayString()));
}

UpdateSequence::~UpdateSequence() = default;

QString UpdateSequence::stepName(Step step)
{
    return QString::fromLatin1(QMetaEnum::fromType<Step>().valueToKey(int(step)));
}

QCoro::Task<> UpdateSequence::check()
{
    if (m_started)
        co_return;
    m_started = true;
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
        fail(Step::credentials, kServerUnreachable,
             QStringLiteral("update server: no database credentials: ") + m_service->lastFailure());
        co_return;
    }
    m_log.write(QStringLiteral("update server: database credentials received"));

    const std::optional<QString> latestText = co_await m_service->getLatestVersion(label);
    if (!self)
        co_return;
    if (!latestText) {
        fail(Step::version, kServerUnreachable,
             QStringLiteral("update database: no version for \"%1\": %2").arg(label, m_service->lastFailure()));
        co_return;
    }
    const double latest = readVersionText(latestText->trimmed());
    m_latestVersion = latest;
    m_log.write(QStringLiteral("update database: \"%1\" is \"%2\" (read as %3)")
                    .arg(label, *latestText, shortestDecimalText(latest)));

    // A version that is not a number on either side compares as newer.
    if (latest <= m_installedVersion) {
        setPhase(Phase::upToDate, QString());
        endLog();
        co_return;
    }
    m_availableVersion = latest;
    setPhase(Phase::confirm, QString());
}

QCoro::Task<> UpdateSequence::install()
{
    if (m_phase != Phase::confirm)
        co_return;
    co_await runInstall(std::nullopt);
}

QCoro::Task<> UpdateSequence::installImage(QByteArray image, QString source)
{
    if (m_started)
        co_return;
    m_started = true;
    m_installedVersion = readVersionText(m_appState.deviceInfo().deviceVersion);
    m_log.write(QStringLiteral("install of a local image: %1, %2 bytes").arg(source).arg(image.size()));
    co_await runInstall(std::move(image));
}

QCoro::Task<> UpdateSequence::runInstall(std::optional<QByteArray> localImage)
{
    QPointer self(this);
    // Both outlive this object: the sequence may still need them once it is gone.
    SerialManager &serialManager = m_serialManager;
    AppState &appState = m_appState;

    const QString model = appState.deviceInfo().deviceModel;
    const std::optional<QString> port = serialManager.portName();
    m_log.write(QStringLiteral("install: model \"%1\", version %2, port %3")
                    .arg(model, localImage ? QStringLiteral("of the image") : shortestDecimalText(m_availableVersion),
                         port.value_or(QStringLiteral("none"))));
    if (!port) {
        fail(Step::device, kNoDevice, QStringLiteral("no device port"));
        co_return;
    }
    setPhase(Phase::flashing, localImage ? QString() : kDownloading);

    // Before the download and long before the device is touched: without a
    // working esptool the device would be left in its boot loader.
    const EsptoolCheck esptool = co_await Flasher::checkEsptool();
    if (!self)
        co_return;
    if (esptool.outcome != EsptoolCheck::Outcome::runs) {
        fail(Step::esptool, esptool.outcome == EsptoolCheck::Outcome::missing ? kEsptoolMissing : kEsptoolDoesNotRun,
             esptool.detail);
        co_return;
    }
    m_log.write(QStringLiteral("esptool: ") + esptool.detail);

    QByteArray image;
    if (localImage) {
        image = std::move(*localImage);
    } else {
        const std::optional<QByteArray> downloaded = co_await m_service->getFirmware(model, m_availableVersion);
        if (!self)
            co_return;
        if (!downloaded) {
            fail(Step::download, kDownloadFailed, QStringLiteral("download: no image: ") + m_service->lastFailure());
            co_return;
        }
        image = *downloaded;
        m_log.write(QStringLiteral("download: %1 bytes").arg(image.size()));
    }
    if (!Flasher::matchesChip(image)) {
        fail(Step::chipCheck, kWrongChip, QStringLiteral("image header: not for the ESP32-S3"));
        co_return;
    }

    const UpdateInProgress updateInProgress(serialManager);
    Step step = Step::disconnect;
    try {
        const QStringList portsBefore = BootMode::portNames();
        m_log.write(QStringLiteral("ports before: ") + portsBefore.join(QStringLiteral(", ")));
        co_await serialManager.disconnectDevice();
        appState.setConnected(false);
        if (!self)
            co_return;
        m_log.write(QStringLiteral("connection closed"));
        setMessage(kRestarting);

        step = Step::bootMode;
        m_deviceTouched = true;
        const std::optional<QString> bootPort = co_await BootMode::enterBootMode(*port, portsBefore);
        if (!self)
            co_return;
        if (!bootPort) {
            fail(Step::bootMode, kNoBootPort,
                 QStringLiteral("boot port: none after %1 attempts").arg(BootMode::kAttempts));
            co_return;
        }
        m_log.write(QStringLiteral("boot port: ") + *bootPort);
        setMessage(kUpdating);

        step = Step::flash;
        const Flasher::LineCallback onLine = [self](const QString &line) {
            if (self)
                self->showEsptoolLine(line);
        };
        const FlashResult result = co_await Flasher::flash(image, onLine, *bootPort);
        if (!self)
            co_return;
        if (result.written && !result.error) {
            m_log.write(QStringLiteral("esptool: done"));
            setPhase(Phase::success, kSucceeded);
            endLog();
        } else if (result.error) {
            const QString hint = esptoolIsMissing() ? kEsptoolMissing + QLatin1Char('\n') : QString();
            fail(Step::flash, kFlashFailed + QLatin1Char('\n') + hint + kReplugHint,
                 QStringLiteral("esptool: ") + *result.error);
        } else {
            fail(Step::flash, handOverFailure(Step::flash), QStringLiteral("esptool: failed"));
        }
    } catch (const std::exception &error) {
        if (self)
            fail(step, handOverFailure(step), QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        if (self)
            fail(step, handOverFailure(step), QStringLiteral("unexpected error"));
    }
}

QCoro::Task<bool> UpdateSequence::reconnect(std::chrono::milliseconds timeout)
{
    QPointer self(this);
    SerialManager &serialManager = m_serialManager;
    AppState &appState = m_appState;
    m_log.write(QStringLiteral("reconnect: waiting up to %1 s for the device").arg(timeout.count() / 1000.0));
    // The editor's watchdog, waited on instead of ticking.
    ConnectionWatchdog watchdog(serialManager, appState);
    QObject::connect(&watchdog, &ConnectionWatchdog::attemptFailed, this,
                     [this](const QString &portName, const QString &failure) {
                         m_log.write(QStringLiteral("reconnect: %1: %2").arg(portName, oneLine(failure)));
                     });
    const bool connected = co_await watchdog.waitUntilConnected(timeout, kReconnectLookInterval);
    if (!self)
        co_return false;
    if (connected) {
        m_log.write(QStringLiteral("reconnect: %1 reports version \"%2\"")
                        .arg(serialManager.portName().value_or(QString()), appState.deviceInfo().deviceVersion));
        co_return true;
    }
    m_failedStep = Step::reconnect;
    m_log.write(QStringLiteral("failed at step reconnect: the device did not come back"));
    co_return false;
}

void UpdateSequence::setPhase(Phase phase, const QString &message)
{
    m_phase = phase;
    m_message = message;
    m_log.write(QStringLiteral("phase %1: %2")
                    .arg(QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(int(phase))), oneLine(message)));
    Q_EMIT changed();
}

void UpdateSequence::setMessage(const QString &message)
{
    m_message = message;
    m_log.write(QStringLiteral("message: ") + oneLine(message));
    Q_EMIT changed();
}

void UpdateSequence::fail(Step step, const QString &message, const QString &detail)
{
    m_failedStep = step;
    const QString failure = QStringLiteral("failed at step %1: %2").arg(stepName(step), detail);
    m_log.write(failure);
    qCInfo(logUpdate).noquote() << failure;
    const bool checking = step == Step::credentials || step == Step::version;
    setPhase(checking ? Phase::checkError : Phase::failure, message);
    endLog();
}

void UpdateSequence::showEsptoolLine(const QString &line)
{
    m_log.write(QStringLiteral("esptool> ") + line);
    m_message = kUpdating + QLatin1Char('\n') + line.trimmed();
    Q_EMIT changed();
    static const QRegularExpression percent(QStringLiteral("\\((\\d{1,3}) ?%\\)"));
    if (const QRegularExpressionMatch match = percent.match(line); match.hasMatch())
        Q_EMIT progress(qMin(match.captured(1).toInt(), 100));
}

void UpdateSequence::endLog()
{
    const QString path = m_log.path();
    if (path.isEmpty())
        qCInfo(logUpdate) << "ended; no update log could be written";
    else
        qCInfo(logUpdate).noquote() << QStringLiteral("ended; update log: ") + path;
}

} // namespace qv
