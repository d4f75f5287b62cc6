#include "core/update/update_sequence.h"

#include "core/configuration/configuration.h"
#include "core/connection/connection_watchdog.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/boot_mode.h"
#include "core/update/decimal_text.h"
#include "core/update/esptool_output.h"
#include "core/update/failure_texts.h"
#include "core/update/flash_write_start.h"
#include "core/update/flasher.h"
#include "core/update/kept_image.h"
#include "core/update/update_server_service.h"
#include "core/update/version_text.h"

#include <QCoroFuture>
#include <QMetaEnum>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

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

// An unexpected error (an exception) while the device is handed over, before
// the write, in the words of the switch into the boot loader.
Failure unexpectedFailure(Failure::Kind step, const QString &cause)
{
    return Failure{step, failureText::noBootPort, cause};
}

// Why the image could not be kept, or none.
std::optional<QString> keepImage(QByteArray image, QString model, double version)
{
    QString why;
    if (KeptImage::keep(image, model, version, &why))
        return std::nullopt;
    return why;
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
    case Failure::Kind::interruptedWrite:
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

QCoro::Task<> UpdateSequence::installInBootLoader(QString bootPort, QByteArray image, QString source)
{
    if (m_started)
        co_return;
    m_started = true;
    QPointer self(this);
    SerialManager &serialManager = m_serialManager;
    m_log.write(QStringLiteral("install on the boot loader waiting on %1: %2, %3 bytes")
                    .arg(bootPort, source)
                    .arg(image.size()));
    setPhase(Phase::flashing, kUpdating);
    if (!co_await esptoolWorks())
        co_return;
    if (!imageMatchesChip(image, false))
        co_return;

    const UpdateInProgress updateInProgress(serialManager);
    QString cause;
    try {
        co_await write(image, bootPort, Entry::waitingBootLoader);
        co_return;
    } catch (const std::exception &error) {
        cause = QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what());
    } catch (...) {
        cause = QStringLiteral("unexpected error");
    }
    if (self)
        fail(writeFailure(Failure{Failure::Kind::flash, QString(), cause}, bootPort, Entry::waitingBootLoader));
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
    if (!co_await esptoolWorks())
        co_return;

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
    if (!imageMatchesChip(image, !localImage))
        co_return;
    if (!localImage) {
        co_await keepDownloadedImage(image, model);
        if (!self)
            co_return;
    }
    if (!saveBackup(localImage.has_value()) || !self)
        co_return;

    const UpdateInProgress updateInProgress(serialManager);
    // The step under way, whose failure an unexpected error becomes; once
    // the write starts, its failure is chosen by how far it got.
    Failure::Kind step = Failure::Kind::disconnect;
    QString bootPortName;
    QString cause;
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
        bootPortName = *bootPort;
        co_await write(image, *bootPort, Entry::touch);
        co_return;
    } catch (const std::exception &error) {
        cause = QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what());
    } catch (...) {
        cause = QStringLiteral("unexpected error");
    }
    if (!self)
        co_return;
    if (bootPortName.isEmpty())
        fail(unexpectedFailure(step, cause));
    else
        fail(writeFailure(
            Failure{Failure::Kind::flash, failureText::flashFailed + u'\n' + failureText::replugHint, cause},
            bootPortName, Entry::touch));
}

QCoro::Task<bool> UpdateSequence::esptoolWorks()
{
    QPointer self(this);
    const Result<Flasher::Esptool> esptool = co_await Flasher::checkEsptool();
    if (!self)
        co_return false;
    if (!esptool) {
        fail(esptool.failure());
        co_return false;
    }
    m_log.write(QStringLiteral("esptool: ") + esptool->description);
    m_esptoolMajorVersion = esptool->majorVersion;
    co_return true;
}

bool UpdateSequence::imageMatchesChip(const QByteArray &image, bool downloaded)
{
    if (Flasher::matchesChip(image))
        return true;
    fail(Failure{Failure::Kind::chipCheck, downloaded ? failureText::wrongChip : failureText::wrongChipFile,
                 QStringLiteral("image header: not for the ESP32-S3")});
    return false;
}

QCoro::Task<> UpdateSequence::keepDownloadedImage(QByteArray image, QString model)
{
    QPointer self(this);
    // A multi-megabyte file flushed to disk would stall the window.
    QFuture<std::optional<QString>> kept = QtConcurrent::run(keepImage, image, model, m_availableVersion);
    co_await kept;
    if (!self)
        co_return;
    if (const std::optional<QString> why = kept.result())
        m_log.write(QStringLiteral("could not keep the image: ") + *why);
    else
        m_log.write(QStringLiteral("image kept in ") + KeptImage::folder());
}

QCoro::Task<> UpdateSequence::write(QByteArray image, QString bootPort, Entry entry)
{
    QPointer self(this);
    setMessage(kUpdating);
    m_writeBegan = false;
    const Flasher::LineCallback onLine = [self](const QString &line) {
        if (!self)
            return;
        self->m_writeBegan = self->m_writeBegan || marksFlashWriteStart(line);
        self->showEsptoolLine(line);
    };
    const Result<void> written = co_await Flasher::flash(image, onLine, bootPort, m_esptoolMajorVersion);
    if (!self)
        co_return;
    if (!written) {
        fail(writeFailure(written.failure(), bootPort, entry));
        co_return;
    }
    m_log.write(QStringLiteral("esptool: done"));
    setPhase(Phase::success, kSucceeded);
    endLog();
}

Failure UpdateSequence::writeFailure(const Failure &flashFailure, const QString &bootPort, Entry entry) const
{
    if (m_writeBegan)
        return Failure{Failure::Kind::interruptedWrite, failureText::interruptedWrite, flashFailure.cause};
    if (entry == Entry::waitingBootLoader)
        return Failure{Failure::Kind::flash, failureText::bootLoaderSilent.arg(bootPort), flashFailure.cause};
    return flashFailure;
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
        const DeviceInfo info = appState.deviceInfo();
        m_log.write(QStringLiteral("reconnect: %1 reports version \"%2\"")
                        .arg(serialManager.portName().value_or(QString()), info.deviceVersion));
        if (KeptImage::discardIfRunning(info.deviceModel, info.deviceVersion))
            m_log.write(QStringLiteral("the kept image is no longer needed: discarded"));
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
    // esptool 5 starts each bar with "\r" after the last one's line break:
    // the blank line between them would blank the message for a moment.
    const QString shown = esptoolLineForDisplay(line);
    if (shown.isEmpty())
        return;
    m_esptoolLine = shown;
    Q_EMIT changed();
    if (const std::optional<int> percent = esptoolWriteProgress(line))
        Q_EMIT progress(*percent);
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
