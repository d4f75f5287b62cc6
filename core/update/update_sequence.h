#pragma once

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
class UpdateServerService;

// A firmware update from the version check to the written image: asks the
// update server whether a newer version exists for the connected model; on
// install it checks esptool, downloads and checks the image, takes the device
// from the application, restarts it into its boot loader and writes the image
// with esptool. It reports its phase, its message and esptool's progress; the
// update dialog and `qvctl update` show them. Every step goes to an update log.
class UpdateSequence : public QObject {
    Q_OBJECT

public:
    enum class Phase { checking, upToDate, checkError, confirm, flashing, success, failure };
    Q_ENUM(Phase)

    // The steps, in the order in which they run; a failure names its own.
    enum class Step {
        credentials,
        version,
        device,
        esptool,
        download,
        chipCheck,
        disconnect,
        bootMode,
        flash,
        reconnect
    };
    Q_ENUM(Step)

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
    // After a success: connects the restarted device again and reads its
    // configuration; false when it did not come back within `timeout`. The
    // editor's watchdog does this by itself.
    QCoro::Task<bool> reconnect(std::chrono::milliseconds timeout);

    Phase phase() const { return m_phase; }
    const QString &message() const { return m_message; }
    double installedVersion() const { return m_installedVersion; }
    // Set when the phase becomes `confirm`.
    double availableVersion() const { return m_availableVersion; }
    // The server's newest version once the check has read it, also when it is not newer.
    std::optional<double> latestVersion() const { return m_latestVersion; }
    // The step that failed, once the phase is `checkError` or `failure`.
    std::optional<Step> failedStep() const { return m_failedStep; }
    // Whether the device was switched away from its application: a failure
    // after that leaves it to be unplugged and plugged in again.
    bool deviceTouched() const { return m_deviceTouched; }
    QString logPath() const { return m_log.path(); }
    void writeLog(const QString &text) { m_log.write(text); }

    static QString stepName(Step step);

    // Added to every failure after the device left its application.
    static const QString kReplugHint;

Q_SIGNALS:
    // The phase or the message changed.
    void changed();
    // esptool's progress in percent, as it prints it while writing.
    void progress(int percent);

private:
    QCoro::Task<> runInstall(std::optional<QByteArray> image);
    void setPhase(Phase phase, const QString &message);
    void setMessage(const QString &message);
    void fail(Step step, const QString &message, const QString &detail);
    void showEsptoolLine(const QString &line);
    // The sequence has reached a phase it does not leave by itself.
    void endLog();

    SerialManager &m_serialManager;
    AppState &m_appState;
    UpdateServerService *m_service;
    UpdateLog m_log;

    Phase m_phase = Phase::checking;
    QString m_message;
    double m_installedVersion = 0;
    double m_availableVersion = 0;
    std::optional<double> m_latestVersion;
    std::optional<Step> m_failedStep;
    bool m_started = false;
    bool m_deviceTouched = false;
};

} // namespace qv
