#include "qvctl/commands.h"

#include "core/state/app_state.h"
#include "core/terminal_text.h"
#include "qvctl/backup_check.h"
#include "qvctl/backup_file.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"

#include <QFile>

namespace qv::ctl {

namespace {

// The editor's own operations, each sending the command the editor sends.
void writeSettings(AppState &state, const Backup &backup)
{
    state.setDeviceName(backup.deviceName);
    state.setPitchRange(backup.pitchRange);
    for (int i = 0; i < 12; ++i) {
        const BackupPreset &preset = backup.presets[i];
        state.restorePreset(i, preset.name, preset.values, preset.stats);
    }
    state.setHarmonyMode(backup.harmonyMode);
    state.setHarmonyKey(backup.harmonyKeyIndex);
    state.setHarmonyScale(backup.harmonyScaleIndex);
    state.setHarmonyStats(backup.harmonyStats);
    state.setHarmonyNoteIndexes(backup.harmonyNoteIndexes);
    state.setHarmonyChannels(backup.harmonyChannels);
}

// What a restore wrote, for the user who asked for it.
QString writtenSummary(const Backup &backup, const QString &file, const QString &portName)
{
    const QString name = backup.deviceName.trimmed().isEmpty()
                             ? QStringLiteral("device name kept")
                             : QStringLiteral("device name \"%1\"").arg(backup.deviceName.trimmed());
    return QStringLiteral("restored %1 to the controller on %2: %3, presets 0 to 11, pitch range %4, harmony %5; "
                          "the controller reads them back as written\n")
        .arg(file, portName, terminalSafe(name))
        .arg(backup.pitchRange)
        .arg(backup.harmonyMode ? QStringLiteral("on") : QStringLiteral("off"));
}

ExitCode wentAway(const QString &portName)
{
    printError(QStringLiteral("the controller on %1 went away during the restore; some settings may not have been "
                              "written")
                   .arg(portName));
    return ExitCode::deviceGone;
}

} // namespace

QCoro::Task<ExitCode> runRestore(CommandLine commandLine)
{
    QFile file(commandLine.argument);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read %1: %2").arg(commandLine.argument, file.errorString()));
        co_return ExitCode::badFile;
    }
    const BackupReadResult read = readBackupFile(file.readAll());
    if (!read.backup) {
        printError(QStringLiteral("%1: %2; nothing was written").arg(commandLine.argument, read.error));
        co_return ExitCode::badFile;
    }

    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    writeSettings(session.appState(), *read.backup);
    const bool present = session.isDevicePresent();
    const QString portName = session.portName();
    co_await session.disconnect();
    if (!present)
        co_return wentAway(portName);

    // A fresh link asks for the configuration again, which shows what the
    // controller kept.
    DeviceSession check;
    if (const Result<void> readBack = co_await check.connect(portName); !readBack) {
        const Failure &failure = readBack.failure();
        switch (failure.kind) {
        case Failure::Kind::portGone:
        case Failure::Kind::portNotFound:
            // The controller vanished between the writes and the read-back:
            // it went away during the restore.
            co_return wentAway(portName);
        default:
            printError(QStringLiteral("cannot read the configuration back: ") + failure.text);
            co_return exitCodeFor(failure.kind);
        }
    }
    const QStringList notTaken = settingsNotTaken(*read.backup, backupOf(check.appState()));
    co_await check.disconnect();
    if (!notTaken.isEmpty()) {
        printError(QStringLiteral("%1 of the settings did not take: %2")
                       .arg(notTaken.size())
                       .arg(notTaken.join(QStringLiteral("; "))));
        co_return ExitCode::refused;
    }
    printOut(writtenSummary(*read.backup, commandLine.argument, portName));
    co_return ExitCode::success;
}

} // namespace qv::ctl
