/*
 * Draws one phase of the firmware update at a time and decides nothing itself. display() sets the
 * spinner, title, version rows, message and buttons from the phase it is given, while
 * showWriteProgress() handles the percentage and its bar separately, so a caller has to use both.
 * Clicks leave as closeClicked() or updateClicked(). The version rows are the one part built late,
 * when `confirm` is first displayed.
 */
#include "app/update/update_phase_view.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/spinner.h"
#include "app/update/update_dialog.h"
#include "core/update/version_text.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QLabel *centredLabel(QWidget *parent, int pixelSize, QFont::Weight weight)
{
    auto *label = new QLabel(parent);
    label->setFont(theme::font(pixelSize, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString UpdatePhaseView::titleOf(Phase phase)
{
    // There is no default, so a compiler that checks switches over enums can point out a phase
    // without a title.
    switch (phase) {
    // The busy phases have no title; display() then hides the label, and the spinner stands alone
    // above the message.
    case Phase::checking:
    case Phase::flashing: return QString();
    //: The controller's firmware is the newest
    case Phase::upToDate: return tr("Up to Date");
    //: The check for a newer firmware failed
    case Phase::checkError: return tr("Check Failed");
    case Phase::confirm: return tr("Update Available");
    case Phase::success: return tr("Update Complete");
    case Phase::failure: return tr("Update Failed");
    }
    // Reached only with a value outside the enum.
    return QString();
}

UpdatePhaseView::UpdatePhaseView(QWidget *parent)
    : QFrame(parent)
    , m_spinner(new Spinner(this))
    , m_title(centredLabel(this, 17, QFont::DemiBold))
    , m_rows(new QWidget(this))
    , m_messageLabel(centredLabel(this, 13, QFont::Normal))
    , m_writeProgress(centredLabel(this, 13, QFont::Normal))
    , m_writeBar(new QProgressBar(this))
    , m_closeButton(DialogButtonRow::outlinedButton(tr("Close"), this))
    , m_confirmButtons(new DialogButtonRow(this))
{
    setObjectName(QStringLiteral("updatePhaseView"));
    setFixedWidth(kMaximumWidth);
    // Selecting by object name keeps the background and the rounded corners to this frame; a bare
    // QFrame rule would also reach the labels, which are QFrames too.
    setStyleSheet(QStringLiteral("#updatePhaseView { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));
    //: The button that installs the newer firmware
    m_confirmButtons->saveButton()->setText(tr("Update"));
    m_messageLabel->setStyleSheet(QStringLiteral("color: %1;").arg(theme::dimText().name(QColor::HexArgb)));
    m_writeProgress->setStyleSheet(QStringLiteral("color: white;"));
    // The bar takes the percentage as it is, without scaling.
    m_writeBar->setRange(0, 100);
    m_writeBar->setTextVisible(false);
    m_writeBar->setFixedHeight(6);
    // A scale of numbers: it fills from the left in every language.
    m_writeBar->setLayoutDirection(Qt::LeftToRight);
    m_writeBar->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 3px; }")
            .arg(QColor::fromRgb(theme::mutedGrey).name(), QColor::fromRgb(theme::accentAmber).name()));
    // Hides the text and the bar until there is a percentage to show.
    showWriteProgress(std::nullopt);
    // Stays empty for now: display() adds the rows when it knows the versions, and takes a layout
    // without entries as the sign that this is still to be done.
    auto *rowsLayout = new QVBoxLayout(m_rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(8);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    layout->addWidget(m_title);
    layout->addWidget(m_rows);
    layout->addWidget(m_messageLabel);
    // A layout of its own, because the text and its bar belong closer together (6 pixels) than the
    // other parts (14).
    auto *writeLayout = new QVBoxLayout;
    writeLayout->setSpacing(6);
    writeLayout->addWidget(m_writeProgress);
    writeLayout->addWidget(m_writeBar);
    layout->addLayout(writeLayout);
    layout->addSpacing(4);
    layout->addWidget(m_closeButton);
    layout->addWidget(m_confirmButtons);

    connect(m_closeButton, &QPushButton::clicked, this, &UpdatePhaseView::closeClicked);
    // "Cancel" and "Close" share one signal, since both just leave the dialog.
    connect(m_confirmButtons, &DialogButtonRow::cancelClicked, this, &UpdatePhaseView::closeClicked);
    connect(m_confirmButtons, &DialogButtonRow::saveClicked, this, &UpdatePhaseView::updateClicked);
}

void UpdatePhaseView::display(Phase phase, const QString &message, double installedVersion, double availableVersion)
{
    const bool busy = phase == Phase::checking || phase == Phase::flashing;
    m_spinner->setVisible(busy);

    const QString title = titleOf(phase);
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    // QColor::fromRgb() ignores the alpha, and name() writes six digits: 0xFFFFFFFF becomes
    // #ffffff.
    const QRgb titleColour = phase == Phase::failure ? theme::activeRed : 0xFFFFFFFF;
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgb(titleColour).name()));

    // The versions are known once the phase is `confirm`, which no phase leads back to.
    if (phase == Phase::confirm && m_rows->layout()->count() == 0) {
        //: The firmware version on the controller now
        m_rows->layout()->addWidget(UpdateDialog::infoRow(tr("Installed"), versionText(installedVersion)));
        //: The newer firmware version that the update server offers
        m_rows->layout()->addWidget(
            UpdateDialog::infoRow(tr("Available"), versionText(availableVersion), QColor::fromRgb(theme::accentAmber)));
    }
    // Outside `confirm` the rows are hidden, not removed, so versionLabels() still finds them
    // afterwards.
    m_rows->setVisible(phase == Phase::confirm);

    // Three phases have a fixed text here and ignore `message`; the others, flashing, success and
    // both kinds of failure, show what the caller passed.
    switch (phase) {
    case Phase::checking: m_messageLabel->setText(tr("Checking for updates...")); break;
    case Phase::upToDate: m_messageLabel->setText(tr("Your device is running the latest firmware.")); break;
    case Phase::confirm:
        //: "Update" names the button as it is written
        m_messageLabel->setText(tr("Click Update to install it on your device."));
        break;
    default: m_messageLabel->setText(message); break;
    }

    // At most one of the two is visible: neither in `checking` and `flashing`, the pair of buttons
    // in `confirm`, and "Close" in the phases that end the update.
    m_closeButton->setVisible(!busy && phase != Phase::confirm);
    m_confirmButtons->setVisible(phase == Phase::confirm);
}

void UpdatePhaseView::showWriteProgress(std::optional<int> percent)
{
    // No value and 0 are different cases: nullopt hides both widgets, while 0 shows "0 %" above an
    // empty bar.
    m_writeProgress->setVisible(percent.has_value());
    m_writeBar->setVisible(percent.has_value());
    if (!percent)
        return;
    // The digits 0 to 9 in every language, as esptool and the controller write them.
    //: What the update has written to the controller so far; %1 is a whole percentage
    m_writeProgress->setText(tr("Writing the firmware: %1 %").arg(QString::number(*percent)));
    // QProgressBar ignores a value outside its range, so a percentage above 100 would leave the
    // bar where it was.
    m_writeBar->setValue(*percent);
}

QList<QLabel *> UpdatePhaseView::versionLabels() const
{
    // Empty until `confirm` has been displayed; from then on the installed version comes first and
    // the available one second, in the order the rows were added.
    return m_rows->findChildren<QLabel *>(QStringLiteral("value"));
}

} // namespace qv
