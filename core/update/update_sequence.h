#pragma once

#include "core/failure.h"
#include "core/update/update_backup.h"
#include "core/update/update_log.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace qv {

class AppState;
class SerialManager;
class UpdateCheck;
class UpdateInstall;

// A firmware update as the update dialog and `qvctl update` follow it, from
// the version check to the written image: its phase, its message, esptool's
// progress and how it failed, with the steps run in their order. The
// UpdateCheck asks the update server and fetches the image; the
// UpdateInstall checks esptool, saves the backup, takes the device from the
// application into its boot loader and writes the image. A controller that
// already waits in its boot loader is given an image there directly. Every
// step goes to an update log.
class UpdateSequence : public QObject {
    Q_OBJECT

public:
    enum class Phase { checking, upToDate, checkError, confirm, flashing, success, failure };
    Q_ENUM(Phase)

    UpdateSequence(SerialManager &serialManager, AppState &appState, const QUrl &updateServerBaseUrl,
                   QObject *parent = nullptr);
    ~UpdateSequence() override;

    // The version check; ends in `upToDate`, `checkError` or `confirm`.
    QCoro::Task<> check();
    // The install of the available version; does nothing outside `confirm`.
    QCoro::Task<> install();
    // The install of an image at hand instead of a download; only before
    // anything else has run. `source` names it in the log.
    QCoro::Task<> installImage(QByteArray image, QString source);
    // The install of an image at hand on a device that already waits in its
    // boot loader on `bootPort`: no touch, and no connection to close. Only
    // before anything else has run.
    QCoro::Task<> installInBootLoader(QString bootPort, QByteArray image, QString source);
    // After a success: connects the restarted device again and reads its
    // configuration; a failure of kind `reconnect` when it did not come back
    // within `timeout`. The editor's watchdog does this by itself.
    QCoro::Task<Result<void>> reconnect(std::chrono::milliseconds timeout);

    Phase phase() const { return m_phase; }
    // What the dialog shows: the status, and while esptool writes, its latest
    // line under it without the progress bar.
    ShownText message() const;
    // What the sequence is doing, or how it ended, without esptool's lines.
    const ShownText &status() const { return m_status; }
    double installedVersion() const { return m_installedVersion; }
    // Set when the phase becomes `confirm`.
    double availableVersion() const { return m_availableVersion; }
    // The server's newest version once the check has read it, also when it is not newer.
    std::optional<double> latestVersion() const { return m_latestVersion; }
    // Why the sequence failed, once the phase is `checkError` or `failure`,
    // or once `reconnect` failed. Its kind is the step that failed; its text
    // is the message.
    const std::optional<Failure> &failure() const { return m_failure; }
    // Whether the failure left the device away from its application.
    bool deviceTouched() const;
    // The device's settings as saved just before the install touched it.
    const std::optional<UpdateBackup> &backup() const { return m_backup; }
    QString logPath() const { return m_log.path(); }
    void writeLog(const QString &text) { m_log.write(text); }

Q_SIGNALS:
    // The phase or the message changed.
    void changed();
    // esptool's progress in percent, as it prints it while writing.
    void progress(int percent);
    // The device's settings were saved to `path`, before anything touched it.
    void backupSaved(const QString &path);

private:
    QCoro::Task<> runInstall(std::optional<QByteArray> image);
    // esptool's check; false after a failure.
    QCoro::Task<bool> esptoolWorks();
    // The backup of the device's settings before the touch; false after a failure.
    bool saveBackup(bool localImage);
    void succeed();
    void setPhase(Phase phase, const ShownText &message);
    void setMessage(const ShownText &message);
    void fail(const Failure &failure);
    // Keeps the failure and writes its log line, "failed at step <kind>: <cause>".
    void recordFailure(const Failure &failure);
    void showEsptoolLine(const QString &line);
    // The sequence has reached a phase it does not leave by itself.
    void endLog();

    SerialManager &m_serialManager;
    AppState &m_appState;
    UpdateLog m_log;
    UpdateCheck *m_check;
    UpdateInstall *m_install;

    Phase m_phase = Phase::checking;
    ShownText m_status;
    // esptool's latest line while it writes.
    QString m_esptoolLine;
    double m_installedVersion = 0;
    double m_availableVersion = 0;
    std::optional<double> m_latestVersion;
    std::optional<Failure> m_failure;
    std::optional<UpdateBackup> m_backup;
    bool m_started = false;
};

} // namespace qv
