/*
 * Takes two pictures of the restore dialog around one real restore. It copies the state's
 * configuration, changes some settings, and opens the dialog with the comparison of the two. The
 * first picture shows the offer; a click on the dialog's button then starts writing, and the
 * second follows once that has ended. A failed step makes the result false but does not stop the
 * later ones.
 */
#include "tools/screenshots/backup_restore_screenshots.h"

#include "app/update/backup_restore_dialog.h"
#include "app/widgets/dialog_button_row.h"
#include "core/configuration/configuration.h"
#include "core/state/app_state.h"
#include "tools/screenshots/event_wait.h"
#include "tools/screenshots/text_check.h"

#include <QPointer>
#include <QPushButton>

bool saveBackupRestoreScreenshots(QWidget *window, QWidget *dialogHost, qv::AppState &state,
                                  const std::function<bool(QWidget *window, const QString &name)> &save)
{
    // What firmware that reset some settings would leave: the backup holds the user's own.
    qv::Configuration backup = qv::configurationOf(state);
    backup.deviceName = QStringLiteral("Stage Left");
    backup.presets[3].name = QStringLiteral("Drums");
    qv::screenshots::textCheck::addContent({backup.deviceName, backup.presets[3].name});
    backup.presets[3].values[0] = 7;
    backup.presets[3].values[5] = -12;
    // Turns 0 into 1 and 1 into 0, so this entry differs from the controller's whichever it holds.
    backup.presets[7].stats[2] = 1 - backup.presets[7].stats[2];
    backup.pitchRange = 9;
    backup.harmonyChannels[3] = 10;
    const qv::ConfigurationComparison comparison = qv::compareConfigurations(qv::configurationOf(state), backup);
    const QString path = QStringLiteral("/home/user/.local/share/QV_Editor/update-backups/"
                                        "2026-12-18_01-02-03_Stage-Left_V1.2-to-V1.3.json");

    bool ok = true;
    // A QPointer, because events are processed below and the dialog may be deleted meanwhile; it
    // then reads as null.
    QPointer dialog = qv::BackupRestoreDialog::open(dialogHost, state, qv::UpdateBackup{path, backup}, comparison);
    ok &= save(window, QStringLiteral("backup_restore_offer.png"));
    dialog->choiceButtons()->saveButton()->click();
    // Waits at most 15 seconds. A dialog that has gone never meets the condition, so that case
    // ends as a failure.
    ok &= processUntil([dialog] { return dialog && dialog->stage() != qv::BackupRestoreDialog::Stage::restoring; },
                       15000);
    settle();
    ok &= save(window, QStringLiteral("backup_restore_done.png"));
    if (dialog)
        dialog->closeButton()->click();
    settle();
    return ok;
}
