#pragma once

#include "core/failure.h"
#include "core/update/update_backup.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace qv {

class AppState;
class SerialManager;
class UpdateLog;

// The firmware update's work on the device: esptool's check, the backup of
// its settings, the hand-over from its application to its boot loader,
// esptool's write and the reconnect afterwards; and the write on a device
// that already waits in its boot loader, the way back after a write that
// stopped. A write that fails is named by how far it got. Each step goes to
// the update's log.
class UpdateInstall : public QObject {
    Q_OBJECT

public:
    // All three outlive the install.
    UpdateInstall(SerialManager &serialManager, AppState &appState, UpdateLog &log, QObject *parent = nullptr);

    // Whether esptool runs; a failure of kind esptool.
    QCoro::Task<Result<void>> checkEsptool();
    // Saves the device's settings before anything touches it; a failure of kind backup.
    Result<UpdateBackup> saveBackup(const QString &installedVersion, const QString &writtenVersion);
    // Takes the device on `port` from the application, restarts it into its
    // boot loader and writes `image` there. A failure of the step that
    // failed: disconnect, bootMode, flash or interruptedWrite.
    QCoro::Task<Result<void>> handOverAndWrite(QByteArray image, QString port);
    // Writes `image` on a device that already waits in its boot loader on
    // `bootPort`; a failure of kind flash or interruptedWrite.
    QCoro::Task<Result<void>> writeInBootLoader(QByteArray image, QString bootPort);
    // Connects the restarted device again and reads its configuration; a
    // failure of kind reconnect when it did not come back within `timeout`.
    QCoro::Task<Result<void>> reconnect(std::chrono::milliseconds timeout);

Q_SIGNALS:
    // A step began that the user is told of.
    void stepStarted(const qv::ShownText &message);
    // A line of esptool's output while it writes.
    void esptoolLine(const QString &line);

private:
    // How the install reached the boot loader.
    enum class Entry { touch, waitingBootLoader };

    QCoro::Task<Result<void>> write(QByteArray image, QString bootPort, Entry entry);
    // What the user is told of a write that failed, by how far it got.
    Failure writeFailure(const Failure &flashFailure, const QString &bootPort, Entry entry) const;

    SerialManager &m_serialManager;
    AppState &m_appState;
    UpdateLog &m_log;
    // From `esptool version`; picks the write's command names.
    std::optional<int> m_esptoolMajorVersion;
    // esptool has said that it changes the flash.
    bool m_writeBegan = false;
};

} // namespace qv
