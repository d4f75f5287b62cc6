#include "app/update/update_phase_view.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/spinner.h"
#include "app/update/update_dialog.h"
#include "core/update/version_text.h"

#include <QLabel>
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

QString titleOf(UpdatePhaseView::Phase phase)
{
    switch (phase) {
    case UpdatePhaseView::Phase::checking:
    case UpdatePhaseView::Phase::flashing: return QString();
    case UpdatePhaseView::Phase::upToDate: return QStringLiteral("Up to Date");
    case UpdatePhaseView::Phase::checkError: return QStringLiteral("Check Failed");
    case UpdatePhaseView::Phase::confirm: return QStringLiteral("Update Available");
    case UpdatePhaseView::Phase::success: return QStringLiteral("Update Complete");
    case UpdatePhaseView::Phase::failure: return QStringLiteral("Update Failed");
    }
    return QString();
}

} // namespace

UpdatePhaseView::UpdatePhaseView(QWidget *parent)
    : QFrame(parent)
    , m_spinner(new Spinner(this))
    , m_title(centredLabel(this, 17, QFont::DemiBold))
    , m_rows(new QWidget(this))
    , m_messageLabel(centredLabel(this, 13, QFont::Normal))
    , m_closeButton(DialogButtonRow::outlinedButton(QStringLiteral("Close"), this))
    , m_confirmButtons(new DialogButtonRow(this))
{
    setObjectName(QStringLiteral("updatePhaseView"));
    setFixedWidth(kMaximumWidth);
    setStyleSheet(QStringLiteral("#updatePhaseView { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));
    m_confirmButtons->saveButton()->setText(QStringLiteral("Update"));
    m_messageLabel->setStyleSheet(QStringLiteral("color: %1;").arg(theme::dimText().name(QColor::HexArgb)));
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
    layout->addSpacing(4);
    layout->addWidget(m_closeButton);
    layout->addWidget(m_confirmButtons);

    connect(m_closeButton, &QPushButton::clicked, this, &UpdatePhaseView::closeClicked);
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
    const QRgb titleColour = phase == Phase::failure ? theme::activeRed : 0xFFFFFFFF;
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgb(titleColour).name()));

    // The versions are known once the phase is `confirm`, which no phase leads back to.
    if (phase == Phase::confirm && m_rows->layout()->count() == 0) {
        m_rows->layout()->addWidget(UpdateDialog::infoRow(QStringLiteral("Installed"), versionText(installedVersion)));
        m_rows->layout()->addWidget(UpdateDialog::infoRow(QStringLiteral("Available"), versionText(availableVersion),
                                                          QColor::fromRgb(theme::accentAmber)));
    }
    m_rows->setVisible(phase == Phase::confirm);

    switch (phase) {
    case Phase::checking: m_messageLabel->setText(QStringLiteral("Checking for updates...")); break;
    case Phase::upToDate: m_messageLabel->setText(QStringLiteral("Your device is running the latest firmware.")); break;
    case Phase::confirm: m_messageLabel->setText(QStringLiteral("Click Update to install it on your device.")); break;
    default: m_messageLabel->setText(message); break;
    }

    m_closeButton->setVisible(!busy && phase != Phase::confirm);
    m_confirmButtons->setVisible(phase == Phase::confirm);
}

QList<QLabel *> UpdatePhaseView::versionLabels() const
{
    return m_rows->findChildren<QLabel *>(QStringLiteral("value"));
}

} // namespace qv
