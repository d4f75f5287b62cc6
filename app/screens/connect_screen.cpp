#include "app/screens/connect_screen.h"

#include "app/screens/port_row.h"
#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/icons.h"
#include "app/widgets/spinner.h"
#include "app/widgets/switch_button.h"
#include "app/widgets/update_dialog.h"
#include "core/serial/port_matching.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/kept_image.h"
#include "core/update/version_text.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

QToolButton *iconButton(const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; padding: 8px; }"
                                         "QToolButton:hover { background: rgba(255,255,255,0.08);"
                                         " border-radius: 20px; }"));
    return button;
}

QWidget *ruleLine(QWidget *parent)
{
    auto *rule = new QWidget(parent);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, theme::rule());
    rule->setPalette(palette);
    return rule;
}

} // namespace

ConnectScreen::ConnectScreen(SerialManager &serialManager, AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_backButton(iconButton(icons::back(Qt::white, 24), this))
    , m_refreshButton(iconButton(icons::refresh(Qt::white, QColor::fromRgb(theme::mutedGrey), 24), this))
    , m_switch(new SwitchButton(this))
    , m_body(new QWidget(this))
    , m_listArea(new QStackedWidget(m_body))
    , m_rows(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_rows))
    , m_emptyLabel(new QLabel(m_listArea))
    , m_busyLayer(new QWidget(m_body))
    , m_spinner(new Spinner(m_busyLayer))
    , m_errorPanel(new QLabel(m_body))
    , m_bootLoaderPanel(new QWidget(m_body))
    , m_bootLoaderText(new QLabel(m_bootLoaderPanel))
    , m_installButton(DialogButtonRow::filledButton(QString(), m_bootLoaderPanel))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(theme::pageBackground));
    setPalette(palette);

    // Title bar.
    auto *title = new QLabel(QStringLiteral("Connect to Device"), this);
    title->setFont(theme::font(20));
    title->setStyleSheet(QStringLiteral("color: white;"));
    auto *titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(8, 6, 8, 6);
    titleBar->setSpacing(8);
    titleBar->addWidget(m_backButton);
    titleBar->addWidget(title, 1);
    titleBar->addWidget(m_refreshButton);

    // Switch row.
    auto *switchTitle = new QLabel(QStringLiteral("Show all serial ports"), m_body);
    switchTitle->setFont(theme::font(15));
    switchTitle->setStyleSheet(QStringLiteral("color: white;"));
    auto *switchSubtitle = new QLabel(QStringLiteral("Off shows only QV-USB devices"), m_body);
    switchSubtitle->setFont(theme::font(13));
    switchSubtitle->setStyleSheet(QStringLiteral("color: %1;").arg(theme::secondaryText().name(QColor::HexArgb)));
    auto *switchTexts = new QVBoxLayout;
    switchTexts->setSpacing(2);
    switchTexts->addWidget(switchTitle);
    switchTexts->addWidget(switchSubtitle);
    auto *switchRow = new QHBoxLayout;
    switchRow->setContentsMargins(16, 8, 24, 8);
    switchRow->addLayout(switchTexts, 1);
    switchRow->addWidget(m_switch);

    // List area: the rows, or the empty-list text.
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->addStretch(1);
    auto *scroll = new QScrollArea(m_listArea);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_rows);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    m_rows->setAutoFillBackground(false);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setTextFormat(Qt::PlainText);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setFont(theme::font(15));
    m_emptyLabel->setStyleSheet(QStringLiteral("color: %1;").arg(theme::dimText().name(QColor::HexArgb)));
    m_listArea->addWidget(scroll);
    m_listArea->addWidget(m_emptyLabel);

    // A controller waiting in its boot loader: what happened and the way back.
    m_bootLoaderPanel->setObjectName(QStringLiteral("bootLoaderPanel"));
    m_bootLoaderPanel->setAttribute(Qt::WA_StyledBackground);
    m_bootLoaderPanel->setStyleSheet(QStringLiteral("#bootLoaderPanel { background: %1; border-radius: 8px; }")
                                         .arg(QColor::fromRgb(theme::panelGrey).name()));
    // Port names come from the system: never markup.
    m_bootLoaderText->setTextFormat(Qt::PlainText);
    m_bootLoaderText->setWordWrap(true);
    m_bootLoaderText->setFont(theme::font(14));
    m_bootLoaderText->setStyleSheet(QStringLiteral("color: white;"));
    auto *panelLayout = new QVBoxLayout(m_bootLoaderPanel);
    panelLayout->setContentsMargins(16, 12, 16, 12);
    panelLayout->setSpacing(10);
    panelLayout->addWidget(m_bootLoaderText);
    panelLayout->addWidget(m_installButton, 0, Qt::AlignRight);
    auto *panelRow = new QHBoxLayout;
    panelRow->setContentsMargins(16, 12, 16, 4);
    panelRow->addWidget(m_bootLoaderPanel);

    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addLayout(switchRow);
    bodyLayout->addWidget(ruleLine(m_body));
    bodyLayout->addLayout(panelRow);
    bodyLayout->addWidget(m_listArea, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(titleBar);
    layout->addWidget(m_body, 1);

    // Overlays over the body: the busy layer, then the error panel.
    m_busyLayer->setAutoFillBackground(true);
    QPalette busyPalette = m_busyLayer->palette();
    busyPalette.setColor(QPalette::Window, theme::withOpacity(0xFF000000, 0.54));
    m_busyLayer->setPalette(busyPalette);
    m_spinner->resize(48, 48);
    // The failure names the port and maybe the program holding it: never markup.
    m_errorPanel->setTextFormat(Qt::PlainText);
    m_errorPanel->setWordWrap(true);
    m_errorPanel->setFont(theme::font(14));
    m_errorPanel->setStyleSheet(QStringLiteral("QLabel { color: white; background: #C62828; border-radius: 8px;"
                                               " padding: 12px; }"));
    m_body->installEventFilter(this);

    connect(m_backButton, &QToolButton::clicked, this, &ConnectScreen::close);
    connect(m_refreshButton, &QToolButton::clicked, this, [this] {
        if (!m_busy)
            refreshPorts();
    });
    connect(m_switch, &SwitchButton::toggled, this, &ConnectScreen::setShowAll);
    connect(m_installButton, &QPushButton::clicked, this, &ConnectScreen::installOnBootLoader);

    redraw();
}

QWidget *ConnectScreen::portRow(int index) const
{
    QLayoutItem *item = index >= 0 && index < m_ports.size() ? m_rowsLayout->itemAt(index) : nullptr;
    return item ? item->widget() : nullptr;
}

void ConnectScreen::refreshPorts()
{
    const QList<SerialPortInfo> all = m_serialManager.listPorts();
    m_ports = m_showAll ? all : SerialManager::filterQvUsbPorts(all);
    m_waitingBootLoader.reset();
    m_kept.reset();
    if (!m_serialManager.updateInProgress()) {
        const auto bootLoader = std::find_if(all.begin(), all.end(), looksLikeBootLoader);
        if (bootLoader != all.end())
            m_waitingBootLoader = bootLoader->name;
    }
    if (m_waitingBootLoader) {
        if (const std::optional<KeptImage> kept = KeptImage::load())
            m_kept = KeptImageLabel{kept->model, versionText(kept->version)};
    }

    while (m_rowsLayout->count() > 1) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_ports.size(); ++i) {
        auto *row = new PortRow(m_ports.at(i), m_rows);
        const QString name = m_ports.at(i).name;
        connect(row, &PortRow::clicked, this, [this, name] {
            if (!m_busy)
                connectTo(name);
        });
        m_rowsLayout->insertWidget(i, row);
    }
    redraw();
}

void ConnectScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    // After the first frame: the list is filled on the next turn.
    QTimer::singleShot(0, this, &ConnectScreen::refreshPorts);
}

bool ConnectScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_body && event->type() == QEvent::Resize)
        placeOverlays();
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<void> ConnectScreen::connectTo(QString portName)
{
    QPointer<ConnectScreen> self(this);
    m_busy = true;
    m_errorText.reset();
    redraw();

    // The manager and the state belong to the root and outlive this screen.
    SerialManager &serialManager = m_serialManager;
    const Result<void> connected = co_await serialManager.connect(portName, &m_appState);

    // An attempt that outlives the screen is no longer its business.
    if (!self || self->m_closed)
        co_return;
    if (connected) {
        close();
        co_return;
    }
    m_busy = false;
    m_errorText = connected.failure().text;
    redraw();
}

void ConnectScreen::installOnBootLoader()
{
    if (m_busy || !m_waitingBootLoader)
        return;
    if (!m_kept) {
        chooseImageFile();
        return;
    }
    // Checked again just before the write: the file may have changed since.
    QString why;
    const std::optional<KeptImage> kept = KeptImage::load(&why);
    if (!kept) {
        refreshPorts();
        m_errorText = QStringLiteral("The kept firmware image can no longer be used (%1).\nChoose a firmware file "
                                     "instead.")
                          .arg(why);
        redraw();
        return;
    }
    install(
        kept->image,
        QStringLiteral("the image kept from the last download, %1 %2").arg(kept->model, versionText(kept->version)));
}

void ConnectScreen::chooseImageFile()
{
    auto *dialog = new QFileDialog(this, QStringLiteral("Choose Firmware File"), QDir::homePath(),
                                   QStringLiteral("Firmware images (*.bin);;All files (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        if (m_closed || !m_waitingBootLoader)
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > KeptImage::kMaximumSize) {
            m_errorText = file.isOpen() ? QStringLiteral("%1 is larger than any firmware image.").arg(path)
                                        : QStringLiteral("Could not read %1: %2").arg(path, file.errorString());
            redraw();
            return;
        }
        install(file.readAll(), path);
    });
    dialog->open();
}

void ConnectScreen::install(const QByteArray &image, const QString &source)
{
    m_errorText.reset();
    redraw();
    QPointer<UpdateDialog> dialog =
        UpdateDialog::openBootLoaderInstall(this, m_serialManager, m_appState, *m_waitingBootLoader, image, source);
    // Back on its firmware, the controller is the watchdog's to connect; otherwise
    // the screen shows where it stands now.
    connect(dialog, &UpdateDialog::finished, this, [this, dialog] {
        if (dialog && dialog->phase() == UpdateDialog::Phase::success)
            close();
        else
            refreshPorts();
    });
}

void ConnectScreen::setShowAll(bool on)
{
    if (m_busy) {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(m_showAll);
        return;
    }
    m_showAll = on;
    redraw();
    refreshPorts();
}

void ConnectScreen::close()
{
    if (m_closed)
        return;
    m_closed = true;
    Q_EMIT closeRequested();
}

void ConnectScreen::redraw()
{
    const bool hasPorts = !m_ports.isEmpty();
    m_listArea->setCurrentIndex(hasPorts ? 0 : 1);
    if (m_showAll)
        m_emptyLabel->setText(QStringLiteral("No serial ports found.\nPlug in the QV-USB device and tap refresh."));
    else if (m_waitingBootLoader)
        m_emptyLabel->clear(); // the panel above says it all
    else
        m_emptyLabel->setText(QStringLiteral("No QV-USB device found.\nPlug it in and tap refresh, or switch on "
                                             "\"Show all serial ports\"."));

    {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(m_showAll);
    }
    m_switch->setEnabled(!m_busy);
    m_refreshButton->setEnabled(!m_busy);
    for (int i = 0; i < m_ports.size(); ++i) {
        if (QWidget *row = portRow(i))
            row->setEnabled(!m_busy);
    }

    m_bootLoaderPanel->setVisible(m_waitingBootLoader.has_value());
    if (m_waitingBootLoader) {
        const QString what =
            QStringLiteral("A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after an "
                           "update that stopped partway, so it stays in update mode at every plug-in.\n")
                .arg(*m_waitingBootLoader);
        if (m_kept) {
            m_installButton->setText(QStringLiteral("Install ") + m_kept->version);
            m_bootLoaderText->setText(what
                                      + QStringLiteral("\"Install %1\" writes the firmware kept from the last "
                                                       "download (%2 %1) to it.")
                                            .arg(m_kept->version, m_kept->model));
        } else {
            m_installButton->setText(QStringLiteral("Choose Firmware File"));
            m_bootLoaderText->setText(what
                                      + QStringLiteral("No firmware from an earlier download is kept: \"Choose "
                                                       "Firmware File\" writes a firmware image file of yours to "
                                                       "it."));
        }
    }
    m_installButton->setEnabled(!m_busy);

    m_busyLayer->setVisible(m_busy);
    m_errorPanel->setText(m_errorText.value_or(QString()));
    m_errorPanel->setVisible(m_errorText.has_value());
    placeOverlays();
}

void ConnectScreen::placeOverlays()
{
    m_busyLayer->setGeometry(m_body->rect());
    m_spinner->move((m_busyLayer->width() - m_spinner->width()) / 2, (m_busyLayer->height() - m_spinner->height()) / 2);
    m_busyLayer->raise();

    const int panelWidth = qMax(0, m_body->width() - 32);
    const int panelHeight = m_errorPanel->heightForWidth(panelWidth);
    m_errorPanel->setGeometry(16, m_body->height() - 16 - qMax(panelHeight, 0), panelWidth, qMax(panelHeight, 0));
    m_errorPanel->raise();
}

} // namespace qv
