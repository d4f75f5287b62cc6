/*
 * Waits for a finished firmware update, compares the controller's settings with the backup taken
 * before it, and offers to write the backup back. offerAfterUpdate() holds its own copy of the
 * backup until the controller is connected again, and open() then puts the dialog into a modal
 * overlay. From there setStage() drives what is visible: the offer leads to the restoring stage
 * and that to one of three end stages, none of which leads back. restore() is a coroutine, so the
 * dialog may be destroyed while it is suspended. Each way out of the dialog emits finished(),
 * which closes the overlay.
 */
#include "app/update/backup_restore_dialog.h"

#include "app/language/sentence_start.h"
#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/modal_overlay.h"
#include "app/widgets/spinner.h"
#include "core/configuration/configuration_restore.h"
#include "core/configuration/restore_report.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/update_sequence.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace qv {

namespace {

// An upper limit in pixels, not a fixed height: a longer list scrolls, and the buttons below it
// stay in reach.
constexpr int kListHeight = 170;

// Names and paths come from the device and the system: never markup.
QLabel *plainLabel(QWidget *parent, int pixelSize, QFont::Weight weight, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(pixelSize, weight));
    label->setWordWrap(true);
    // HexArgb writes the alpha as well (#AARRGGBB), so a translucent colour keeps its
    // transparency.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    return label;
}

// One label per setting, so that a long one that wraps stays apart from the next.
QWidget *differenceList(QWidget *parent, const ConfigurationComparison &comparison)
{
    auto *list = new QWidget(parent);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    for (const SettingComparison &setting : comparison.differences()) {
        // shownDifferences() takes each QLabel below this widget for a setting, so a label added
        // here for anything else would turn up in its result.
        QLabel *line = plainLabel(list, 12, QFont::Normal, Qt::white);
        line->setText(comparisonLine(setting, kEditorFirstPreset).translated());
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(line);
    }
    // The scroll area stretches the list to fill its viewport; the stretch takes the spare height,
    // so that a few lines stay together at the top.
    layout->addStretch(1);
    return list;
}

QString sentence(const QString &text)
{
    // Only a "." counts as an ending: "All settings written" gains one, "All settings written."
    // stays as it is.
    return text.endsWith(u'.') ? asSentenceStart(text) : asSentenceStart(text) + u'.';
}

} // namespace

// The comparison is only read here, to build the labels, and is not kept. m_scroll has to stay
// declared before m_differences in the class, because the list is created with the scroll area as
// its parent.
BackupRestoreDialog::BackupRestoreDialog(AppState &appState, UpdateBackup backup,
                                         const ConfigurationComparison &comparison, QWidget *parent)
    : QFrame(parent)
    , m_appState(appState)
    , m_backup(std::move(backup))
    , m_spinner(new Spinner(this))
    , m_title(plainLabel(this, 17, QFont::DemiBold, Qt::white))
    , m_message(plainLabel(this, 13, QFont::Normal, theme::dimText()))
    , m_scroll(new QScrollArea(this))
    , m_differences(differenceList(m_scroll, comparison))
    , m_path(plainLabel(this, 11, QFont::Normal, theme::dimText()))
    , m_choice(new DialogButtonRow(this))
    , m_close(DialogButtonRow::outlinedButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("backupRestoreDialog"));
    setFixedWidth(kWidth);
    setStyleSheet(QStringLiteral("#backupRestoreDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));
    m_title->setAlignment(Qt::AlignCenter);
    m_message->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_differences);
    // The list follows the width of the viewport, which makes its labels wrap; without this, and
    // with the horizontal bar off, the end of a long line could not be reached.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setMaximumHeight(kListHeight);
    // The selector goes from the area through its viewport to the list and ends there, so the
    // labels, one level deeper, keep their own style.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; "
                                           "border-radius: 6px; }")
                                .arg(QColor::fromRgb(theme::pageBackground).name()));
    // A path has no blanks to break at: let it break after each folder.
    //: %1 is the path of the backup file
    m_path->setText(tr("Backup: %1").arg(isolated(QString(m_backup.path).replace(u'/', QStringLiteral("/\u200B")))));
    // The zero-width spaces went into a copy; m_backup.path stays a usable path for the file name
    // and the log line in restore().
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //: Leaves the controller's settings as they are after the update
    m_choice->cancelButton()->setText(tr("Keep"));
    //: Writes the backup's settings back to the controller
    m_choice->saveButton()->setText(tr("Restore"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    layout->addWidget(m_title);
    layout->addWidget(m_message);
    layout->addWidget(m_scroll);
    layout->addWidget(m_path);
    layout->addSpacing(4);
    layout->addWidget(m_choice);
    layout->addWidget(m_close);

    connect(m_choice, &DialogButtonRow::cancelClicked, this, &BackupRestoreDialog::finished);
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle.
    connect(m_choice, &DialogButtonRow::saveClicked, this, [this] { restore(); });
    connect(m_close, &QPushButton::clicked, this, &BackupRestoreDialog::finished);

    setStage(Stage::offer, tr("Settings Changed"),
             //: The second sentence names the "Restore" button
             tr("After the update, these settings of your device differ from the backup saved before it (now → "
                "backup). Restore writes the backup's settings back."));
}

BackupRestoreDialog *BackupRestoreDialog::open(QWidget *host, AppState &appState, UpdateBackup backup,
                                               const ConfigurationComparison &comparison)
{
    auto *dialog = new BackupRestoreDialog(appState, std::move(backup), comparison);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::ignored);
    // "Keep", "Close" and an accepted back request all arrive here as finished(). The overlay's
    // own back request takes the detour through requestBack(), which can refuse it.
    connect(dialog, &BackupRestoreDialog::finished, overlay, &ModalOverlay::close);
    connect(overlay, &ModalOverlay::backRequested, dialog, &BackupRestoreDialog::requestBack);
    return dialog;
}

void BackupRestoreDialog::offerAfterUpdate(QWidget *host, UpdateSequence &sequence, AppState &appState)
{
    // Lives on the host, since the update dialog may be closed before the
    // controller is back; one look, at the first connection after the update.
    auto *watch = new QObject(host);
    // Shared by the lambdas below, and their only state: empty until the update has succeeded,
    // then the backup to compare with. As a copy it survives the sequence.
    auto backup = std::make_shared<std::optional<UpdateBackup>>();
    connect(&sequence, &UpdateSequence::changed, watch, [watch, backup, &sequence, &appState, host] {
        // The first test lets only one success through, so that later changes of the sequence do
        // not connect to AppState a second time.
        if (*backup || sequence.phase() != UpdateSequence::Phase::success || !sequence.backup())
            return;
        *backup = sequence.backup();
        connect(
            &appState, &AppState::changed, watch, [watch, backup, &appState, host] {
                if (!appState.isConnected())
                    return;
                const UpdateBackup saved = **backup;
                AppState &state = appState;
                QWidget *const dialogHost = host;
                // The connection goes, and what it captured with it: only the copies are used after this.
                watch->deleteLater();
                // deleteLater() acts only once the event loop runs again. Disconnecting now keeps
                // another changed() before that from opening a second dialog.
                QObject::disconnect(&appState, nullptr, watch, nullptr);
                // The present settings go first and the backup second, the order of "now → backup"
                // in the dialog's text.
                const ConfigurationComparison comparison =
                    compareConfigurations(configurationOf(state), saved.configuration);
                const qsizetype differing = comparison.differences().size();
                qCInfo(logUpdate).noquote()
                    << (differing == 0
                            ? QStringLiteral("the settings match the backup %1").arg(saved.path)
                            : QStringLiteral("%1 settings differ from the backup %2").arg(differing).arg(saved.path));
                if (differing > 0)
                    open(dialogHost, state, saved, comparison);
            });
    });
    // An update that never reached success leaves nothing to watch for.
    connect(&sequence, &QObject::destroyed, watch, [watch, backup] {
        // With a backup in hand the watch stays, although the sequence is gone, and goes on
        // waiting for the controller.
        if (!*backup)
            watch->deleteLater();
    });
}

QStringList BackupRestoreDialog::shownDifferences() const
{
    // Read from the labels instead of compared anew, so the result also holds after the offer,
    // when the list is hidden.
    QStringList lines;
    for (const QLabel *line : m_differences->findChildren<QLabel *>())
        lines.append(line->text());
    return lines;
}

void BackupRestoreDialog::requestBack()
{
    // Closing now would take away the dialog before it can tell how the restore ended. In the end
    // stages a back request does the same as "Close".
    if (m_stage == Stage::restoring)
        return;
    Q_EMIT finished();
}

QCoro::Task<> BackupRestoreDialog::restore()
{
    // The stage changes before the first co_await, so a second click on "Restore" ends here and
    // two restores never run at once from this dialog.
    if (m_stage != Stage::offer)
        co_return;
    // Lives in the coroutine's frame and turns null when the dialog is destroyed during the wait;
    // after the co_await no member may be touched before it is checked.
    QPointer self(this);
    // Taken before the wait, since the connection may be a different one by the time the report is
    // written.
    const QString portName = m_appState.serialManager().portName().value_or(QString());
    setStage(Stage::restoring, QString(), tr("Restoring settings..."));
    const Result<RestoreOutcome> restored =
        co_await restoreConfiguration(m_appState, m_backup.configuration, QFileInfo(m_backup.path).fileName());
    if (!self)
        co_return;
    // A failure here means there is no outcome to report on. A restore that ran, but whose
    // settings did not all take, ends as notTaken further down.
    if (!restored) {
        setStage(Stage::failed, tr("Restore Failed"), restored.failure().text.translated());
        co_return;
    }
    const RestoreReport report = restoreReport(
        *restored, ShownText("qv::BackupRestoreDialog", QT_TRANSLATE_NOOP("qv::BackupRestoreDialog", "the backup")),
        portName, kEditorFirstPreset);
    // The same report serves twice: in English for the log, translated for the dialog.
    qCInfo(logUpdate).noquote() << QStringLiteral("restore of %1: %2").arg(m_backup.path, report.text.english());
    if (report.allTook)
        setStage(Stage::restored, tr("Settings Restored"), sentence(report.text.translated()));
    else
        setStage(Stage::notTaken, tr("Restore Incomplete"), sentence(report.text.translated()));
}

// Changes the stage together with all that depends on it, so that the two cannot drift apart. An
// empty title hides its label, as while restoring.
void BackupRestoreDialog::setStage(Stage stage, const QString &title, const QString &message)
{
    m_stage = stage;
    const bool offering = stage == Stage::offer;
    m_spinner->setVisible(stage == Stage::restoring);
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    const bool bad = stage == Stage::notTaken || stage == Stage::failed;
    m_title->setStyleSheet(
        QStringLiteral("color: %1;").arg(QColor::fromRgb(bad ? theme::activeRed : 0xFFFFFFFF).name()));
    m_message->setText(message);
    m_scroll->setVisible(offering);
    m_path->setVisible(offering);
    m_choice->setVisible(offering);
    // Shown in the three end stages only. While restoring, neither this button nor the choice is
    // visible, so no button can close the dialog.
    m_close->setVisible(stage != Stage::offer && stage != Stage::restoring);
    // Last, so that listeners find the new stage fully drawn.
    Q_EMIT changed();
}

} // namespace qv
