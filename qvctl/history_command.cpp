#include "qvctl/commands.h"

#include "core/configuration/configuration_history.h"
#include "core/models/preset_model.h"
#include "core/terminal_text.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/restore_to_controller.h"
#include "qvctl/text_contexts.h"

namespace qv::ctl {

namespace {

// ISO 8601 in every language: one order and one set of digits, that sorts.
QString shownTime(const HistorySnapshot &snapshot)
{
    return snapshot.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Newest first, numbered from 1 as "history restore" takes them.
QString listing(const QString &controller, const QList<HistorySnapshot> &snapshots)
{
    const int width = int(QString::number(snapshots.size()).size());
    //: %1 is the controller, as "QV Studio" (QV-12)
    QString text = QvctlHistory::tr("history of %1, newest first:\n").arg(terminalSafe(controller));
    for (qsizetype i = 0; i < snapshots.size(); ++i) {
        text += QStringLiteral("%1  %2  %3\n")
                    .arg(i + 1, width)
                    .arg(shownTime(snapshots.at(i)),
                         terminalSafe(historySummary(snapshots.at(i), kControllerFirstPreset).translated()));
    }
    return text;
}

} // namespace

QCoro::Task<ExitCode> runHistory(CommandLine commandLine)
{
    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    const Configuration current = configurationOf(session.appState());
    const ConfigurationHistory history(current.deviceName, current.deviceModel);
    const QList<HistorySnapshot> snapshots = history.snapshots();
    const QString controller = QStringLiteral("\"%1\" (%2)").arg(current.deviceName, current.deviceModel);

    QString refusal;
    if (snapshots.isEmpty()) {
        //: %1 is the controller, as "QV Studio" (QV-12), %2 the folder of the history
        refusal = QvctlHistory::tr("no history of %1 in %2; the editor keeps a snapshot each time it connects the "
                                   "controller")
                      .arg(controller, history.directory());
    } else if (!commandLine.historySnapshot) {
        co_await session.disconnect();
        printOut(listing(controller, snapshots));
        co_return ExitCode::success;
    } else if (*commandLine.historySnapshot > snapshots.size()) {
        //: %1 is the number asked for, %2 the controller, as "QV Studio" (QV-12), %n how many snapshots there are
        refusal = QvctlHistory::tr("there is no snapshot %1: the history of %2 has %n, numbered from 1, the newest "
                                   "(see \"qvctl history\")",
                                   nullptr, int(snapshots.size()))
                      .arg(QString::number(*commandLine.historySnapshot), controller);
    } else {
        const qsizetype number = *commandLine.historySnapshot;
        const HistorySnapshot &snapshot = snapshots.at(number - 1);
        if (snapshot.configuration) {
            //: %1 is the snapshot's number, %2 its time
            const QString source =
                QvctlHistory::tr("snapshot %1 of %2").arg(QString::number(number), shownTime(snapshot));
            co_return co_await restoreToController(session, *snapshot.configuration, source, commandLine.dryRun);
        }
        //: %1 is the snapshot's number, %2 its time, %3 its file, %4 what is wrong with it
        refusal = QvctlHistory::tr("snapshot %1 of %2 is damaged (%3): %4; nothing was written")
                      .arg(QString::number(number), shownTime(snapshot), snapshot.path,
                           snapshot.configuration.failure().text.translated());
    }
    co_await session.disconnect();
    printError(terminalSafe(refusal));
    co_return ExitCode::badFile;
}

} // namespace qv::ctl
