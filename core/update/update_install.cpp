/*
 * Does the device's side of an update and answers each step with a Result. The steps share state
 * and an order: checkEsptool() stores the major version that write() passes on, saveBackup() reads
 * the app state, and handOverAndWrite() or writeInBootLoader() then ends in write(). While esptool
 * runs, write() notes in m_writeBegan whether the flash is being changed, and writeFailure() names
 * a failure by that. The coroutines look at a QPointer after a wait, since the object may be
 * deleted meanwhile.
 */
#include "core/update/update_install.h"

#include "core/configuration/configuration.h"
#include "core/connection/connection_watchdog.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/boot_mode.h"
#include "core/update/failure_texts.h"
#include "core/update/flash_write_start.h"
#include "core/update/flasher.h"
#include "core/update/kept_image.h"
#include "core/update/update_log.h"

#include <QPointer>

#include <exception>

namespace qv {

namespace {

const ShownText kRestarting =
    ShownText("qv::UpdateSequence", QT_TRANSLATE_NOOP("qv::UpdateSequence", "Restarting device in update mode..."));
const ShownText kUpdating = ShownText(
    "qv::UpdateSequence", QT_TRANSLATE_NOOP("qv::UpdateSequence", "Updating... do not disconnect your device"));

constexpr std::chrono::milliseconds kReconnectLookInterval{300};

// Set while the update owns the port, so that the watchdog stands still;
// cleared on every way out of the install, an exception's included.
class UpdateInProgress {
public:
    explicit UpdateInProgress(SerialManager &serialManager)
        : m_serialManager(serialManager)
    {
        m_serialManager.setUpdateInProgress(true);
    }
    ~UpdateInProgress() { m_serialManager.setUpdateInProgress(false); }
    // A copy's destructor would clear the flag while the original still needs it.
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

// What a step answers once the update it belongs to is gone; no one reads it.
Failure dropped(Failure::Kind kind)
{
    return Failure{kind, ShownText(), QStringLiteral("the update was dropped meanwhile")};
}

QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

UpdateInstall::UpdateInstall(SerialManager &serialManager, AppState &appState, UpdateLog &log, QObject *parent)
    : QObject(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_log(log)
{
}

QCoro::Task<Result<void>> UpdateInstall::checkEsptool()
{
    QPointer self(this);
    const Result<Flasher::Esptool> esptool = co_await Flasher::checkEsptool();
    if (!self)
        co_return dropped(Failure::Kind::esptool);
    if (!esptool)
        co_return esptool.failure();
    m_log.write(QStringLiteral("esptool: ") + esptool->description);
    m_esptoolMajorVersion = esptool->majorVersion;
    co_return {};
}

// The settings are taken from the app state as it stands at the call, so this belongs before the
// hand-over, which marks the device as disconnected there.
Result<UpdateBackup> UpdateInstall::saveBackup(const QString &installedVersion, const QString &writtenVersion)
{
    Result<UpdateBackup> saved = UpdateBackup::save(configurationOf(m_appState), installedVersion, writtenVersion);
    if (saved)
        m_log.write(QStringLiteral("backup of the device's settings: ") + saved->path);
    return saved;
}

QCoro::Task<Result<void>> UpdateInstall::handOverAndWrite(QByteArray image, QString port)
{
    QPointer self(this);
    // Both outlive this object: the install may still need them once it is gone.
    SerialManager &serialManager = m_serialManager;
    AppState &appState = m_appState;

    const UpdateInProgress updateInProgress(serialManager);
    // The step under way, whose failure an unexpected error becomes; once
    // the write starts, its failure is chosen by how far it got.
    Failure::Kind step = Failure::Kind::disconnect;
    QString bootPortName;
    QString cause;
    try {
        // Listed while the device still runs its application, as enterBootMode() is given the
        // ports from before the switch.
        const QStringList portsBefore = BootMode::portNames();
        m_log.write(QStringLiteral("ports before: ") + portsBefore.join(QStringLiteral(", ")));
        co_await serialManager.disconnectDevice();
        // Done before the look at `self`, through the local reference: the connection is closed
        // even if the install is gone, and the app state must say so.
        appState.setConnected(false);
        if (!self)
            co_return dropped(step);
        m_log.write(QStringLiteral("connection closed"));
        Q_EMIT stepStarted(kRestarting);

        // Moved on before the call, so that an exception in it is reported as bootMode and not as
        // disconnect.
        step = Failure::Kind::bootMode;
        const Result<QString> bootPort = co_await BootMode::enterBootMode(port, portsBefore);
        if (!self)
            co_return dropped(step);
        if (!bootPort)
            co_return bootPort.failure();
        m_log.write(QStringLiteral("boot port: ") + *bootPort);
        bootPortName = *bootPort;
        // Awaited inside the try block: that is where an exception from write() comes out and can
        // still be caught.
        co_return co_await write(image, *bootPort, Entry::touch);
    } catch (const std::exception &error) {
        cause = QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what());
    } catch (...) {
        cause = QStringLiteral("unexpected error");
    }
    // Reached only after an exception, as each other path through the try block returns.
    if (!self)
        co_return dropped(step);
    // The boot port is set only just before the write, so an empty one means that the exception
    // came earlier.
    if (bootPortName.isEmpty())
        co_return unexpectedFailure(step, cause);
    co_return writeFailure(
        Failure{Failure::Kind::flash, ShownText::lines({failureText::flashFailed, failureText::replugHint}), cause},
        bootPortName, Entry::touch);
}

QCoro::Task<Result<void>> UpdateInstall::writeInBootLoader(QByteArray image, QString bootPort)
{
    QPointer self(this);
    // No disconnect and no restart here, but the port is still the update's, so the watchdog has
    // to stand still as well.
    const UpdateInProgress updateInProgress(m_serialManager);
    QString cause;
    try {
        co_return co_await write(image, bootPort, Entry::waitingBootLoader);
    } catch (const std::exception &error) {
        cause = QStringLiteral("unexpected error: ") + QString::fromUtf8(error.what());
    } catch (...) {
        cause = QStringLiteral("unexpected error");
    }
    if (!self)
        co_return dropped(Failure::Kind::flash);
    // The empty text is never shown: for this entry writeFailure() puts in a text of its own,
    // whether or not the write began.
    co_return writeFailure(Failure{Failure::Kind::flash, ShownText(), cause}, bootPort, Entry::waitingBootLoader);
}

QCoro::Task<Result<void>> UpdateInstall::write(QByteArray image, QString bootPort, Entry entry)
{
    QPointer self(this);
    Q_EMIT stepStarted(kUpdating);
    // Cleared for each write, or a failure before esptool changes anything would be named after an
    // earlier attempt.
    m_writeBegan = false;
    // Holds the QPointer instead of `this`, so that a line that arrives after the object is gone
    // is dropped.
    const Flasher::LineCallback onLine = [self](const QString &line) {
        if (!self)
            return;
        // Once set it stays set: the lines after the marking one need not match and must not clear
        // it.
        self->m_writeBegan = self->m_writeBegan || marksFlashWriteStart(line);
        Q_EMIT self->esptoolLine(line);
    };
    const Result<void> written = co_await Flasher::flash(image, onLine, bootPort, m_esptoolMajorVersion);
    if (!self)
        co_return dropped(Failure::Kind::flash);
    if (!written)
        co_return writeFailure(written.failure(), bootPort, entry);
    m_log.write(QStringLiteral("esptool: done"));
    co_return {};
}

Failure UpdateInstall::writeFailure(const Failure &flashFailure, const QString &bootPort, Entry entry) const
{
    // Looked at first, since a flash that is partly written matters more than how the boot loader
    // was reached. If esptool fails before that, a waiting boot loader gives the text with its
    // port, and a touched one keeps the Flasher's own failure.
    if (m_writeBegan)
        return Failure{Failure::Kind::interruptedWrite, failureText::interruptedWrite, flashFailure.cause};
    if (entry == Entry::waitingBootLoader)
        return Failure{Failure::Kind::flash, failureText::bootLoaderSilent.arg(bootPort), flashFailure.cause};
    return flashFailure;
}

QCoro::Task<Result<void>> UpdateInstall::reconnect(std::chrono::milliseconds timeout)
{
    QPointer self(this);
    SerialManager &serialManager = m_serialManager;
    AppState &appState = m_appState;
    // Milliseconds as seconds, with a fraction only where there is one: 1500 gives "1.5" and 60000
    // gives "60".
    const QString waited = QString::number(timeout.count() / 1000.0);
    const Failure notBack{
        Failure::Kind::reconnect,
        //: %1 is a number of seconds
        ShownText::lines(
            {ShownText("qv::UpdateInstall",
                       QT_TRANSLATE_NOOP("qv::UpdateInstall", "The firmware was written, but the controller did "
                                                              "not come back within %1 s."))
                 .arg(waited),
             failureText::replugHint}),
        QStringLiteral("the device did not come back")};
    m_log.write(QStringLiteral("reconnect: waiting up to %1 s for the device").arg(waited));
    // The editor's watchdog, waited on instead of ticking.
    ConnectionWatchdog watchdog(serialManager, appState);
    // With `this` as the context the connection ends with the install; the watchdog lives in the
    // coroutine's frame and may go on longer.
    QObject::connect(
        &watchdog, &ConnectionWatchdog::attemptFailed, this, [this](const QString &portName, const Failure &failure) {
            m_log.write(QStringLiteral("reconnect: %1: %2").arg(portName, oneLine(failure.text.english())));
        });
    const bool connected = co_await watchdog.waitUntilConnected(timeout, kReconnectLookInterval);
    if (!self || !connected)
        co_return notBack;
    const DeviceInfo info = appState.deviceInfo();
    m_log.write(QStringLiteral("reconnect: %1 reports version \"%2\"")
                    .arg(serialManager.portName().value_or(QString()), info.deviceVersion));
    if (KeptImage::discardIfRunning(info.deviceModel, info.deviceVersion))
        m_log.write(QStringLiteral("the kept image is no longer needed: discarded"));
    co_return {};
}

} // namespace qv
