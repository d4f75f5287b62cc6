/*
 * Leads one update through its phases and turns the outcomes into a phase, a message, a log entry
 * and the changed() signal. check() compares versions and stops at confirm, from where install()
 * goes on; installImage() and installInBootLoader() start with an image at hand. runInstall()
 * joins the steps of UpdateCheck and UpdateInstall in an order that leaves the device alone until
 * esptool, image and backup are ready. The first start sets m_started, so an object serves a
 * single update.
 */
#include "core/update/update_sequence.h"

#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/decimal_text.h"
#include "core/update/esptool_output.h"
#include "core/update/failure_texts.h"
#include "core/update/update_check.h"
#include "core/update/update_install.h"
#include "core/update/version_text.h"

#include <QMetaEnum>
#include <QPointer>

namespace qv {

namespace {

const ShownText kDownloading =
    ShownText("qv::UpdateSequence", QT_TRANSLATE_NOOP("qv::UpdateSequence", "Downloading firmware..."));
const ShownText kUpdating = ShownText(
    "qv::UpdateSequence", QT_TRANSLATE_NOOP("qv::UpdateSequence", "Updating... do not disconnect your device"));
const ShownText kSucceeded =
    ShownText("qv::UpdateSequence",
              QT_TRANSLATE_NOOP("qv::UpdateSequence",
                                "Update successfully installed.\nYour device will reconnect automatically."));

// A line break, such as the one in kSucceeded, would split a log entry in two.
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
    , m_check(new UpdateCheck(updateServerBaseUrl, m_log, this))
    , m_install(new UpdateInstall(serialManager, appState, m_log, this))
{
    m_log.write(
        QStringLiteral("update server %1")
            .arg(updateServerBaseUrl.isEmpty() ? QStringLiteral("(none set)") : updateServerBaseUrl.toDisplayString()));
    // The install's steps change the message within the flashing phase, not the phase.
    connect(m_install, &UpdateInstall::stepStarted, this, &UpdateSequence::setMessage);
    connect(m_install, &UpdateInstall::esptoolLine, this, &UpdateSequence::showEsptoolLine);
}

UpdateSequence::~UpdateSequence() = default;

ShownText UpdateSequence::message() const
{
    ShownText message = m_status;
    if (!m_esptoolLine.isEmpty())
        message.addLine(ShownText::verbatim(m_esptoolLine));
    return message;
}

bool UpdateSequence::deviceTouched() const
{
    // The steps from the switch into the boot loader on.
    if (!m_failure)
        return false;
    // A failed disconnect is not among them, as it comes before the switch. Reconnect is, although
    // the phase is success by then: reconnect() records its failure without changing the phase.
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
    m_log.write(QStringLiteral("check: model \"%1\", installed version \"%2\" (read as %3)")
                    .arg(info.deviceModel, info.deviceVersion, shortestDecimalText(m_installedVersion)));

    const Result<double> latest = co_await m_check->latestVersion(info.deviceModel);
    if (!self)
        co_return;
    if (!latest) {
        fail(latest.failure());
        co_return;
    }
    // Set also when the device is up to date; m_availableVersion below is set only when there is
    // something to offer. With 1.2 installed, a latest of 1.2 ends as upToDate and 1.3 goes on to
    // confirm.
    m_latestVersion = *latest;
    // A version that is not a number on either side compares as newer.
    if (*latest <= m_installedVersion) {
        setPhase(Phase::upToDate, ShownText());
        endLog();
        co_return;
    }
    m_availableVersion = *latest;
    setPhase(Phase::confirm, ShownText());
}

QCoro::Task<> UpdateSequence::install()
{
    // runInstall() leaves the confirm phase before its first wait, so a second call while the
    // first runs does nothing.
    if (m_phase != Phase::confirm)
        co_return;
    co_await runInstall(std::nullopt);
}

QCoro::Task<> UpdateSequence::installImage(QByteArray image, QString source)
{
    if (m_started)
        co_return;
    m_started = true;
    // No versions are compared here: the image is installed even if it is older than what runs.
    // The installed version is read only for the backup's name.
    m_installedVersion = readVersionText(m_appState.deviceInfo().deviceVersion);
    m_log.write(QStringLiteral("install of a local image: %1, %2 bytes").arg(source).arg(image.size()));
    co_await runInstall(std::move(image));
}

// Goes without the backup and the hand-over, which start from a device that runs its application.
QCoro::Task<> UpdateSequence::installInBootLoader(QString bootPort, QByteArray image, QString source)
{
    if (m_started)
        co_return;
    m_started = true;
    QPointer self(this);
    m_log.write(QStringLiteral("install on the boot loader waiting on %1: %2, %3 bytes")
                    .arg(bootPort, source)
                    .arg(image.size()));
    setPhase(Phase::flashing, kUpdating);
    // False means that the failure is already shown or that this object is gone, so there is
    // nothing left to do but return.
    if (!co_await esptoolWorks())
        co_return;
    if (const Result<void> chip = UpdateCheck::checkChip(image, UpdateCheck::ImageOrigin::file); !chip) {
        fail(chip.failure());
        co_return;
    }
    const Result<void> written = co_await m_install->writeInBootLoader(image, bootPort);
    if (!self)
        co_return;
    if (!written)
        fail(written.failure());
    else
        succeed();
}

QCoro::Task<> UpdateSequence::runInstall(std::optional<QByteArray> localImage)
{
    QPointer self(this);
    const QString model = m_appState.deviceInfo().deviceModel;
    // Copied now, as the hand-over closes the connection before it uses the port's name.
    const std::optional<QString> port = m_serialManager.portName();
    m_log.write(QStringLiteral("install: model \"%1\", version %2, port %3")
                    .arg(model, localImage ? QStringLiteral("of the image") : shortestDecimalText(m_availableVersion),
                         port.value_or(QStringLiteral("none"))));
    if (!port) {
        fail(Failure{Failure::Kind::device, failureText::noDevice, QStringLiteral("no device port")});
        co_return;
    }
    setPhase(Phase::flashing, localImage ? ShownText() : kDownloading);

    // Before the download and long before the device is touched: without a
    // working esptool the device would be left in its boot loader.
    if (!co_await esptoolWorks())
        co_return;

    QByteArray image;
    if (localImage) {
        // Moving the bytes out leaves the optional engaged, so has_value() below still tells a
        // local image from a download.
        image = std::move(*localImage);
        // A downloaded image has had this check in UpdateCheck::download().
        if (const Result<void> chip = UpdateCheck::checkChip(image, UpdateCheck::ImageOrigin::file); !chip) {
            fail(chip.failure());
            co_return;
        }
    } else {
        Result<QByteArray> downloaded = co_await m_check->download(model, m_availableVersion);
        if (!self)
            co_return;
        if (!downloaded) {
            fail(downloaded.failure());
            co_return;
        }
        image = std::move(downloaded).value();
    }
    // Comes before the hand-over, so that without a backup the install stops while the device
    // still runs as before.
    if (!saveBackup(localImage.has_value()))
        co_return;

    const Result<void> written = co_await m_install->handOverAndWrite(image, *port);
    if (!self)
        co_return;
    if (!written)
        fail(written.failure());
    else
        succeed();
}

QCoro::Task<bool> UpdateSequence::esptoolWorks()
{
    QPointer self(this);
    const Result<void> esptool = co_await m_install->checkEsptool();
    if (!self)
        co_return false;
    if (!esptool)
        fail(esptool.failure());
    co_return esptool.succeeded();
}

bool UpdateSequence::saveBackup(bool localImage)
{
    // The version in an image at hand is not known before it runs.
    const QString written = localImage ? QStringLiteral("image") : versionText(m_availableVersion);
    Result<UpdateBackup> saved = m_install->saveBackup(versionText(m_installedVersion), written);
    if (!saved) {
        fail(saved.failure());
        return false;
    }
    m_backup = std::move(saved).value();
    Q_EMIT backupSaved(m_backup->path);
    return true;
}

QCoro::Task<Result<void>> UpdateSequence::reconnect(std::chrono::milliseconds timeout)
{
    QPointer self(this);
    const Result<void> back = co_await m_install->reconnect(timeout);
    // recordFailure() and not fail(): the write itself succeeded, so the phase stays as it is
    // while the failure is logged and deviceTouched() turns true.
    if (self && !back)
        recordFailure(back.failure());
    co_return back;
}

void UpdateSequence::succeed()
{
    setPhase(Phase::success, kSucceeded);
    endLog();
}

void UpdateSequence::setPhase(Phase phase, const ShownText &message)
{
    m_phase = phase;
    m_status = message;
    // A line from the last step would otherwise stay under the new message.
    m_esptoolLine.clear();
    m_log.write(
        QStringLiteral("phase %1: %2")
            .arg(QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(int(phase))), oneLine(message.english())));
    // Emitted last, so that receivers read the new phase and message together.
    Q_EMIT changed();
}

void UpdateSequence::setMessage(const ShownText &message)
{
    m_status = message;
    m_esptoolLine.clear();
    m_log.write(QStringLiteral("message: ") + oneLine(message.english()));
    Q_EMIT changed();
}

void UpdateSequence::fail(const Failure &failure)
{
    // Recorded before the phase changes, so that m_failure is set when changed() goes out and
    // deviceTouched() already answers for it.
    recordFailure(failure);
    // These two kinds come from latestVersion(), before anything is installed; other kinds end in
    // the failure phase.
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
    // Read from the raw line, not from the shown one; a line without a progress value gives no
    // signal.
    if (const std::optional<int> percent = esptoolWriteProgress(line))
        Q_EMIT progress(*percent);
}

void UpdateSequence::endLog()
{
    // Only tells where the log is and leaves it open: a failed reconnect after the end is still
    // written to it.
    const QString path = m_log.path();
    if (path.isEmpty())
        qCInfo(logUpdate) << "ended; no update log could be written";
    else
        qCInfo(logUpdate).noquote() << QStringLiteral("ended; update log: ") + path;
}

} // namespace qv
