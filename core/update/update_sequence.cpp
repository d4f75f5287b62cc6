#include "core/update/update_sequence.h"

#include "core/configuration/configuration.h"
#include "core/connection/connection_watchdog.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/boot_mode.h"
#include "core/update/decimal_text.h"
#include "core/update/failure_texts.h"
#include "core/update/flasher.h"
#include "core/update/update_server_service.h"
#include "core/update/version_text.h"

#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>

#include <exception>

namespace qv {

namespace {

const QString kDownloading = QStringLiteral("Downloading firmware...");
const QString kRestarting = QStringLiteral("Restarting device in update mode...");
const QString kUpdating = QStringLiteral("Updating... do not disconnect your device");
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

// An unexpected error (an exception) while the device is handed over, in
// the words of the step's own failure.
Failure unexpectedFailure(Failure::Kind step, const QString &cause)
{
    if (step == Failure::Kind::flash)
        return Failure{step, failureText::flashFailed + u'\n' + failureText::replugHint, cause};
    return Failure{step, failureText::noBootPort, cause};
}

// The failure with what the sequence was doing before its cause, for the log.
Failure inContext(Failure failure, const QString &context)
{
    failure.cause = context + failure.cause;
    return failure;
}

QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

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

QString UpdateSequence::message() const
{
    return m_esptoolLine.isEmpty() ? m_status : m_status + u'\n' + m_esptoolLine;
}

bool UpdateSequence::deviceTouched() const
{
    // The steps from the switch into the boot loader on.
    if (!m_failure)
        return false;
    switch (m_failure->kind) {
    case Failure::Kind::bootMode:
    case Failure::Kind::flash:
    case Failure::Kind::reconnect: return true;
    default: return false;
    }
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

    const Result<void> credentials = co_await m_service->loadDbCredentials();
    if (!self)
        co_return;
    if (!credentials) {
        fail(inContext(credentials.failure(), QStringLiteral("update server: no database credentials: ")));
        co_return;
    }
    m_log.write(QStringLiteral("update server: database credentials received"));

    const Result<QString> latestText = co_await m_service->getLatestVersion(label);
    if (!self)
        co_return;
    if (!latestText) {
        fail(inContext(latestText.failure(), QStringLiteral("update database: no version for \"%1\": ").arg(label)));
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
        fail(Failure{Failure::Kind::device, failureText::noDevice, QStringLiteral("no device port")});
        co_return;
    }
    setPhase(Phase::flashing, localImage ? QString() : kDownloading);

    // Before the download and long before the device is touched: without a
    // working esptool the device would be left in its boot loader.
    const Result<QString> esptool = co_await Flasher::checkEsptool();
    if (!self)
        co_return;
    if (!esptool) {
        fail(esptool.failure());
        co_return;
    }
    m_log.write(QStringLiteral("esptool: ") + *esptool);

    QByteArray image;
    if (localImage) {
        image = std::move(*localImage);
    } else {
        Result<QByteArray> downloaded = co_await m_service->getFirmware(model, m_availableVersion);
        if (!self)
            co_return;
        if (!downloaded) {
            fail(inContext(downloaded.failure(), QStringLiteral("download: no image: ")));
            co_return;
        }
        image = std::move(downloaded).value();
        m_log.write(QStringLiteral("download: %1 bytes").arg(image.size()));
    }
    if (!Flasher::matchesChip(image)) {
        fail(Failure{Failure::Kind::chipCheck, failureText::wrongChip,
                     QStringLiteral("image header: not for the ESP32-S3")});
        co_return;
    }
    if (!saveBackup(localImage.has_value()) || !self)
        co_return;

    const UpdateInProgress updateInProgress(serialManager);
    // The step under way, whose failure an unexpected error becomes.
    Failure::Kind step = Failure::Kind::disconnect;
    try {
        const QStringList portsBefore = BootMode::portNames();
        m_log.write(QStringLiteral("ports before: ") + portsBefore.join(QStringLiteral(", ")));
        co_await serialManager.disconnectDevice();
        appState.setConnected(false);
        if (!self)
            co_return;
        m_log.write(QStringLiteral("connection closed"));
        setMessage(kRestarting);

        step = Failure::Kind::bootMode;
        const Result<QString> bootPort = co_await BootMode::enterBootMode(*port, portsBefore);
        if (!self)
            co_return;
        if (!bootPort) {
            fail(bootPort.failure());
            co_return;
        }
        m_log.write(QStringLiteral("boot port: ") + *bootPort);
        setMessage(kUpdating);

        step = Failure::Kind::flash;
        const Flasher::LineCallback onLine = [self](const QString &line) {
            if (self)
                self->showEsptoolLine(line);
        };
        const Result<void> written = co_await Flasher::flash(image, onLine, *bootPort);
        if (!self)
            co_return;
        if (!written) {
            fail(written.failure());
            co_return;
        }
        m_log.write(QStringLiteral("esptool: done"));
        setPhase(Phase::success, kSucceeded);
        endLog();
    } catch (const std::exception &error) {
        if (self)
            fail(unexpectedFailure(step, QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what())));
    } catch (...) {
        if (self)
            fail(unexpectedFailure(step, QStringLiteral("unexpected error")));
    }
}

QCoro::Task<Result<void>> UpdateSequence::reconnect(std::chrono::milliseconds timeout)
{
    QPointer self(this);
    SerialManager &serialManager = m_serialManager;
    AppState &appState = m_appState;
    const QString waited = QString::number(timeout.count() / 1000.0);
    const Failure notBack{Failure::Kind::reconnect,
                          QStringLiteral("The firmware was written, but the controller did not come back within %1 "
                                         "s.\n")
                                  .arg(waited)
                              + failureText::replugHint,
                          QStringLiteral("the device did not come back")};
    m_log.write(QStringLiteral("reconnect: waiting up to %1 s for the device").arg(waited));
    // The editor's watchdog, waited on instead of ticking.
    ConnectionWatchdog watchdog(serialManager, appState);
    QObject::connect(&watchdog, &ConnectionWatchdog::attemptFailed, this,
                     [this](const QString &portName, const Failure &failure) {
                         m_log.write(QStringLiteral("reconnect: %1: %2").arg(portName, oneLine(failure.text)));
                     });
    const bool connected = co_await watchdog.waitUntilConnected(timeout, kReconnectLookInterval);
    if (!self)
        co_return notBack;
    if (connected) {
        m_log.write(QStringLiteral("reconnect: %1 reports version \"%2\"")
                        .arg(serialManager.portName().value_or(QString()), appState.deviceInfo().deviceVersion));
        co_return {};
    }
    recordFailure(notBack);
    co_return notBack;
}

void UpdateSequence::setPhase(Phase phase, const QString &message)
{
    m_phase = phase;
    m_status = message;
    m_esptoolLine.clear();
    m_log.write(QStringLiteral("phase %1: %2")
                    .arg(QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(int(phase))), oneLine(message)));
    Q_EMIT changed();
}

void UpdateSequence::setMessage(const QString &message)
{
    m_status = message;
    m_esptoolLine.clear();
    m_log.write(QStringLiteral("message: ") + oneLine(message));
    Q_EMIT changed();
}

void UpdateSequence::fail(const Failure &failure)
{
    recordFailure(failure);
    const bool checking = failure.kind == Failure::Kind::credentials || failure.kind == Failure::Kind::version;
    setPhase(checking ? Phase::checkError : Phase::failure, failure.text);
    endLog();
}

void UpdateSequence::recordFailure(const Failure &failure)
{
    m_failure = failure;
    const QString line = QStringLiteral("failed at step %1: %2").arg(Failure::kindName(failure.kind), failure.cause);
    m_log.write(line);
    qCInfo(logUpdate).noquote() << line;
}

void UpdateSequence::showEsptoolLine(const QString &line)
{
    m_log.write(QStringLiteral("esptool> ") + line);
    m_esptoolLine = line.trimmed();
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

bool UpdateSequence::saveBackup(bool localImage)
{
    // The version in an image at hand is not known before it runs.
    const QString written = localImage ? QStringLiteral("image") : versionText(m_availableVersion);
    Result<UpdateBackup> saved =
        UpdateBackup::save(configurationOf(m_appState), versionText(m_installedVersion), written);
    if (!saved) {
        fail(saved.failure());
        return false;
    }
    m_backup = std::move(saved).value();
    m_log.write(QStringLiteral("backup of the device's settings: ") + m_backup->path);
    Q_EMIT backupSaved(m_backup->path);
    return true;
}

} // namespace qv
