#pragma once

#include "core/configuration/configuration_comparison.h"
#include "core/update/update_backup.h"

#include <QCoroTask>
#include <QFrame>

class QLabel;
class QPushButton;
class QScrollArea;

namespace qv {

class AppState;
class DialogButtonRow;
class Spinner;
class UpdateSequence;

// After a firmware update: the settings of the controller, back on its new
// firmware, that differ from the backup taken before the update, with the
// offer to write the backup back ("Restore") or to leave them ("Keep"). The
// restore writes only what differs, through the usual edits, and then shows
// what it did in the words of `qvctl restore`.
class BackupRestoreDialog : public QFrame {
    Q_OBJECT

public:
    enum class Stage { offer, restoring, restored, notTaken, failed };
    Q_ENUM(Stage)

    static constexpr int kWidth = 440;

    BackupRestoreDialog(AppState &appState, UpdateBackup backup, const ConfigurationComparison &comparison,
                        QWidget *parent = nullptr);

    // Shows the dialog modally over host, where a click outside does nothing,
    // and returns it; it deletes itself when closed.
    static BackupRestoreDialog *open(QWidget *host, AppState &appState, UpdateBackup backup,
                                     const ConfigurationComparison &comparison);

    // Once `sequence` has installed an update and the controller is
    // connected again, compares its settings with the sequence's backup and,
    // when they differ, opens the dialog over host. Keeps watching after the
    // update dialog has closed; gives up with host.
    static void offerAfterUpdate(QWidget *host, UpdateSequence &sequence, AppState &appState);

    // A close request from outside the buttons: "Keep" while offering,
    // refused while restoring.
    void requestBack();

    Stage stage() const { return m_stage; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_message; }
    // One line for each setting that differs, as shown.
    QStringList shownDifferences() const;
    // "Keep" (left) and "Restore" (right).
    DialogButtonRow *choiceButtons() const { return m_choice; }
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void changed();
    void finished();

private:
    QCoro::Task<> restore();
    void setStage(Stage stage, const QString &title, const QString &message);

    AppState &m_appState;
    UpdateBackup m_backup;
    Stage m_stage = Stage::offer;

    Spinner *m_spinner;
    QLabel *m_title;
    QLabel *m_message;
    QScrollArea *m_scroll;
    QWidget *m_differences;
    QLabel *m_path;
    DialogButtonRow *m_choice;
    QPushButton *m_close;
};

} // namespace qv
