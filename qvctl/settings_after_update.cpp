/*
 * Compares the controller's settings with the backup that the update sequence holds, and lets the
 * given question decide whether to write them back. The session must be connected with its state
 * read again, and it is left open for the caller to disconnect. Each way out past the first check
 * also leaves a line in the sequence's log, in English whatever the user's language.
 */
#include "qvctl/settings_after_update.h"

#include "core/configuration/configuration_comparison.h"
#include "core/configuration/configuration_restore.h"
#include "core/models/preset_model.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/terminal_text.h"
#include "core/update/update_sequence.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/restore_outcome.h"
#include "qvctl/text_contexts.h"

#include <QRegularExpression>

namespace qv::ctl {

namespace {

// A word the shell takes as it stands.
QString shellWord(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=+-]+$"));
    if (plain.match(text).hasMatch())
        return text;
    // Inside single quotes only the quote itself needs care: it closes the quoting, adds an
    // escaped quote and opens it again, so it's becomes 'it'\''s'. Empty text also comes here and
    // gives ''.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace

QCoro::Task<ExitCode> checkSettingsAfterUpdate(DeviceSession &session, UpdateSequence &sequence, Question ask,
                                               std::optional<QString> portOption)
{
    // Without a backup there is nothing to compare, which is no failure.
    if (!sequence.backup())
        co_return ExitCode::success;
    const UpdateBackup backup = *sequence.backup();
    const QList<SettingComparison> differences =
        compareConfigurations(configurationOf(session.appState()), backup.configuration).differences();
    if (differences.isEmpty()) {
        sequence.writeLog(QStringLiteral("after the update: the settings match the backup"));
        printOut(QvctlUpdate::tr("The controller's settings match the backup taken before the update.\n"));
        co_return ExitCode::success;
    }

    sequence.writeLog(QStringLiteral("after the update: %1 settings differ from the backup").arg(differences.size()));
    QString text = QvctlUpdate::tr("The controller's settings differ from the backup taken before the update "
                                   "(now → backup):\n");
    for (const SettingComparison &setting : differences)
        text +=
            QStringLiteral("  ") + terminalSafe(comparisonLine(setting, kControllerFirstPreset).translated()) + u'\n';
    printOut(text);

    // Declining counts as success too: the update itself is done.
    if (!ask(QvctlUpdate::tr("Write the backup's settings back to the controller?"))) {
        sequence.writeLog(QStringLiteral("the backup was not restored"));
        // The option carries its own trailing space, so the command reads "qvctl restore FILE"
        // without it.
        const QString port = portOption ? QStringLiteral("--port %1 ").arg(shellWord(*portOption)) : QString();
        //: %1 is a shell command, as: qvctl restore FILE
        printOut(QvctlUpdate::tr("To write them back later: %1\n")
                     .arg(QStringLiteral("qvctl %1restore %2").arg(port, shellWord(backup.path))));
        co_return ExitCode::success;
    }
    // The port in use now comes first, as the controller may be back under another name than the
    // session was opened with.
    const QString portName = session.serialManager().portName().value_or(session.portName());
    const Result<RestoreOutcome> restored =
        co_await restoreConfiguration(session.appState(), backup.configuration, backup.path);
    const ExitCode code = printRestoreOutcome(restored, backup.path, portName);
    sequence.writeLog(QStringLiteral("restore of the backup: exit status %1").arg(int(code)));
    co_return code;
}

} // namespace qv::ctl
