/*
 * Connects an UpdateSequence, which does the work, with an UpdatePhaseView, which draws it. Each
 * change of the sequence comes in through render(), and the view's clicks go back as install() or
 * out as finished(). A dialog from open() starts its check when first shown; one from
 * openBootLoaderInstall() is already installing by then. Both are put into a modal overlay by
 * present().
 */
#include "app/update/update_dialog.h"

#include "app/theme.h"
#include "app/update/backup_restore_dialog.h"
#include "app/widgets/modal_overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qv {

UpdateDialog::UpdateDialog(SerialManager &serialManager, AppState &appState, const QUrl &updateServerBaseUrl,
                           QWidget *parent)
    : QWidget(parent)
    , m_sequence(new UpdateSequence(serialManager, appState, updateServerBaseUrl, this))
    , m_view(new UpdatePhaseView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setMaximumWidth(UpdatePhaseView::kMaximumWidth);

    connect(m_view, &UpdatePhaseView::closeClicked, this, &UpdateDialog::finished);
    connect(m_view, &UpdatePhaseView::updateClicked, m_sequence, [this] { m_sequence->install(); });
    connect(m_sequence, &UpdateSequence::changed, this, &UpdateDialog::render);
    connect(m_sequence, &UpdateSequence::progress, this, &UpdateDialog::showWritten);

    m_sequence->writeLog(QStringLiteral("update dialog opened"));
    // The sequence has not signalled anything yet, so the first picture is drawn by hand.
    render();
}

UpdateDialog::~UpdateDialog() = default;

UpdateDialog *UpdateDialog::open(QWidget *host, SerialManager &serialManager, AppState &appState,
                                 const QUrl &updateServerBaseUrl)
{
    auto *dialog = new UpdateDialog(serialManager, appState, updateServerBaseUrl);
    present(host, dialog);
    // Bound to the host and not to the dialog, which may be closed long before the controller is
    // back.
    BackupRestoreDialog::offerAfterUpdate(host, dialog->sequence(), appState);
    return dialog;
}

UpdateDialog *UpdateDialog::openBootLoaderInstall(QWidget *host, SerialManager &serialManager, AppState &appState,
                                                  const QString &bootPort, const QByteArray &image,
                                                  const QString &source)
{
    auto *dialog = new UpdateDialog(serialManager, appState, QUrl());
    // No version check: the controller has no firmware to ask.
    dialog->m_checkStarted = true;
    // m_checkStarted has to be set before present() shows the dialog: the first showEvent() would
    // otherwise call check() on a sequence that is already installing.
    dialog->m_sequence->installInBootLoader(bootPort, image, source);
    present(host, dialog);
    return dialog;
}

void UpdateDialog::present(QWidget *host, UpdateDialog *dialog)
{
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::ignored);
    connect(dialog, &UpdateDialog::finished, overlay, &ModalOverlay::close);
    connect(overlay, &ModalOverlay::backRequested, dialog, &UpdateDialog::requestBack);
}

void UpdateDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_checkStarted)
        return;
    // Show events come again, for instance when a minimised window is restored; the flag keeps the
    // check to one per dialog.
    m_checkStarted = true;
    m_sequence->check();
}

void UpdateDialog::requestBack()
{
    // All other phases may close; in `confirm` that amounts to "Cancel".
    if (phase() == Phase::checking || phase() == Phase::flashing) {
        m_sequence->writeLog(QStringLiteral("close request refused while busy"));
        return;
    }
    Q_EMIT finished();
}

QWidget *UpdateDialog::infoRow(const QString &label, const QString &value, const QColor &valueColor)
{
    // Made without a parent: the layout the caller adds the row to gives it one.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *labelText = new QLabel(label, row);
    labelText->setFont(theme::font(14));
    labelText->setStyleSheet(QStringLiteral("color: %1;").arg(theme::dimText().name(QColor::HexArgb)));
    auto *valueText = new QLabel(value, row);
    valueText->setFont(theme::font(14, QFont::DemiBold));
    valueText->setStyleSheet(QStringLiteral("color: %1;").arg(valueColor.name(QColor::HexArgb)));
    // UpdatePhaseView::versionLabels() finds the labels by this name, so the two must change
    // together.
    valueText->setObjectName(QStringLiteral("value"));
    layout->addWidget(labelText);
    layout->addStretch(1);
    layout->addWidget(valueText);
    return row;
}

void UpdateDialog::showWritten(int percent)
{
    // Kept in a member because render() also runs on changes that bring no percentage, and the
    // last one has to stay on screen.
    m_writtenPercent = percent;
    render();
}

void UpdateDialog::render()
{
    // A percentage belongs to one write. Dropping it outside `flashing` hides the bar as soon as
    // the write ends, and a later write would not start with an old number.
    if (phase() != Phase::flashing)
        m_writtenPercent.reset();
    // esptool speaks English: once it writes, the dialog says how far in its
    // own words, and esptool's lines go to the update log alone.
    const QString shown = m_writtenPercent ? m_sequence->status().translated() : message();
    // display() leaves the write progress alone, so both calls are needed for a complete picture.
    m_view->display(phase(), shown, m_sequence->installedVersion(), m_sequence->availableVersion());
    m_view->showWriteProgress(m_writtenPercent);
    Q_EMIT changed();
}

} // namespace qv
