#include "app/update/boot_loader_panel.h"

#include "app/theme.h"
#include "app/update/update_dialog.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/isolated_text.h"
#include "core/serial/port_matching.h"
#include "core/serial/serial_manager.h"
#include "core/update/firmware_file.h"
#include "core/update/kept_image.h"
#include "core/update/version_text.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

BootLoaderPanel::BootLoaderPanel(SerialManager &serialManager, AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_text(new QLabel(this))
    , m_installButton(DialogButtonRow::filledButton(QString(), this))
{
    setObjectName(QStringLiteral("bootLoaderPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#bootLoaderPanel { background: %1; border-radius: 8px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));
    // Port names come from the system: never markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setFont(theme::font(14));
    m_text->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(m_text);
    layout->addWidget(m_installButton, 0, Qt::AlignRight);

    connect(m_installButton, &QPushButton::clicked, this, &BootLoaderPanel::installOnBootLoader);
    redraw();
}

void BootLoaderPanel::refresh(const QList<SerialPortInfo> &ports)
{
    m_waitingBootLoader.reset();
    m_kept.reset();
    if (!m_serialManager.updateInProgress()) {
        const auto bootLoader = std::find_if(ports.begin(), ports.end(), looksLikeBootLoader);
        if (bootLoader != ports.end())
            m_waitingBootLoader = bootLoader->name;
    }
    if (m_waitingBootLoader) {
        if (const Result<KeptImage> kept = KeptImage::load())
            m_kept = KeptImageLabel{kept->model, versionText(kept->version)};
    }
    redraw();
}

void BootLoaderPanel::installOnBootLoader()
{
    if (!m_waitingBootLoader)
        return;
    if (!m_kept) {
        chooseImageFile();
        return;
    }
    // Checked again just before the write: the file may have changed since.
    const Result<KeptImage> kept = KeptImage::load();
    if (!kept) {
        m_kept.reset();
        redraw();
        //: %1 says what is wrong with the kept image
        Q_EMIT failed(tr("The kept firmware image can no longer be used (%1).\nChoose a firmware file instead.")
                          .arg(kept.failure().text.translated()));
        return;
    }
    install(
        kept->image,
        QStringLiteral("the image kept from the last download, %1 %2").arg(kept->model, versionText(kept->version)));
}

void BootLoaderPanel::chooseImageFile()
{
    // The patterns are the file dialog's, not words.
    auto *dialog = new QFileDialog(this, tr("Choose Firmware File"), QDir::homePath(),
                                   QStringLiteral("%1 (*.bin);;%2 (*)").arg(tr("Firmware images"), tr("All files")));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        if (!m_waitingBootLoader)
            return;
        const Result<QByteArray> image = readFirmwareFile(path);
        if (!image) {
            Q_EMIT failed(image.failure().text.translated());
            return;
        }
        install(*image, path);
    });
    dialog->open();
}

void BootLoaderPanel::install(const QByteArray &image, const QString &source)
{
    Q_EMIT installStarted();
    QPointer<UpdateDialog> dialog =
        UpdateDialog::openBootLoaderInstall(this, m_serialManager, m_appState, *m_waitingBootLoader, image, source);
    // Back on its firmware, the controller is the watchdog's to connect.
    connect(dialog, &UpdateDialog::finished, this, [this, dialog] {
        if (dialog && dialog->phase() == UpdateDialog::Phase::success)
            Q_EMIT installed();
        else
            Q_EMIT installEnded();
    });
}

void BootLoaderPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        redraw();
}

void BootLoaderPanel::redraw()
{
    setVisible(m_waitingBootLoader.has_value());
    if (!m_waitingBootLoader)
        return;
    // Each state in whole paragraphs: "it" in the second is the device of the first.
    const QString &port = *m_waitingBootLoader;
    if (m_kept) {
        //: A button; %1 is a firmware version, such as V1.3
        m_installButton->setText(tr("Install %1").arg(m_kept->version));
        //: %1 is the name of a serial port, such as /dev/ttyACM1; "Install %2" names the button as it is written,
        //: %2 is a firmware version and %3 the controller's model
        m_text->setText(tr("A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after "
                           "an update that stopped partway, so it stays in update mode at every plug-in.\n"
                           "\"Install %2\" writes the firmware kept from the last download (%3 %2) to it.")
                            .arg(isolated(port), m_kept->version, m_kept->model));
    } else {
        m_installButton->setText(tr("Choose Firmware File"));
        //: %1 is the name of a serial port, such as /dev/ttyACM1; "Choose Firmware File" names the button as it is
        //: written
        m_text->setText(tr("A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after "
                           "an update that stopped partway, so it stays in update mode at every plug-in.\n"
                           "No firmware from an earlier download is kept: \"Choose Firmware File\" writes a "
                           "firmware image file of yours to it.")
                            .arg(isolated(port)));
    }
}

} // namespace qv
