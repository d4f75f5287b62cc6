/*
 * Shows the serial ports as rows and connects to the one clicked, with a panel for boot-loader
 * installs above the list. The fields for ports, switch, busy state and error text are the truth;
 * handlers change them and redraw() carries them over to the widgets. refreshPorts() rebuilds the
 * rows, first on the turn after the screen is shown, later on request. connectTo() runs as a
 * coroutine, so the screen may be closed or destroyed while it waits. A connection, a finished
 * install and the back button all end in close(), which asks the owner to remove the screen.
 */
#include "app/screens/connect_screen.h"

#include "app/screens/port_row.h"
#include "app/theme.h"
#include "app/update/boot_loader_panel.h"
#include "app/widgets/icons.h"
#include "app/widgets/spinner.h"
#include "app/widgets/switch_button.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QEvent>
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

namespace qv {

namespace {

QToolButton *iconButton(const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    // The hover radius of 20 is half of the icon's 24 plus twice the padding of 8, which makes the
    // highlight round.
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

// Builds the widgets and connections but lists no ports yet; that waits for the first show. The
// back button starts with an empty icon because its arrow depends on the layout direction.
ConnectScreen::ConnectScreen(SerialManager &serialManager, AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_backButton(iconButton(QIcon(), this))
    , m_refreshButton(iconButton(icons::refresh(Qt::white, QColor::fromRgb(theme::mutedGrey), 24), this))
    , m_switch(new SwitchButton(this))
    , m_title(new QLabel(this))
    , m_body(new QWidget(this))
    , m_switchTitle(new QLabel(m_body))
    , m_switchSubtitle(new QLabel(m_body))
    , m_listArea(new QStackedWidget(m_body))
    , m_rows(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_rows))
    , m_emptyLabel(new QLabel(m_listArea))
    , m_busyLayer(new QWidget(m_body))
    , m_spinner(new Spinner(m_busyLayer))
    , m_errorPanel(new QLabel(m_body))
    , m_bootLoaderPanel(new BootLoaderPanel(serialManager, appState, m_body))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(theme::pageBackground));
    setPalette(palette);
    // Title bar.
    m_title->setFont(theme::font(20));
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(8, 6, 8, 6);
    titleBar->setSpacing(8);
    titleBar->addWidget(m_backButton);
    titleBar->addWidget(m_title, 1);
    titleBar->addWidget(m_refreshButton);

    // Switch row.
    m_switchTitle->setFont(theme::font(15));
    m_switchTitle->setStyleSheet(QStringLiteral("color: white;"));
    m_switchSubtitle->setFont(theme::font(13));
    m_switchSubtitle->setStyleSheet(QStringLiteral("color: %1;").arg(theme::secondaryText().name(QColor::HexArgb)));
    auto *switchTexts = new QVBoxLayout;
    switchTexts->setSpacing(2);
    switchTexts->addWidget(m_switchTitle);
    switchTexts->addWidget(m_switchSubtitle);
    m_switchRow = new QHBoxLayout;
    m_switchRow->addLayout(switchTexts, 1);
    m_switchRow->addWidget(m_switch);
    // This needs the switch row created just above, as it sets its margins.
    followLayoutDirection();

    // List area: the rows, or the empty-list text.
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // The stretch stays the last item and holds the rows at the top; refreshPorts() counts on it
    // being there.
    m_rowsLayout->addStretch(1);
    auto *scroll = new QScrollArea(m_listArea);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the rows' widget, which was made without a parent.
    scroll->setWidget(m_rows);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    m_rows->setAutoFillBackground(false);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setTextFormat(Qt::PlainText);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setFont(theme::font(15));
    m_emptyLabel->setStyleSheet(QStringLiteral("color: %1;").arg(theme::dimText().name(QColor::HexArgb)));
    // The order fixes the page numbers that redraw() uses: 0 for the rows, 1 for the text.
    m_listArea->addWidget(scroll);
    m_listArea->addWidget(m_emptyLabel);

    auto *panelRow = new QHBoxLayout;
    panelRow->setContentsMargins(16, 12, 16, 4);
    panelRow->addWidget(m_bootLoaderPanel);

    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addLayout(m_switchRow);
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
    // The busy layer and the error panel are in no layout, so they must be placed again whenever
    // the body changes size.
    m_body->installEventFilter(this);

    connect(m_backButton, &QToolButton::clicked, this, &ConnectScreen::close);
    connect(m_refreshButton, &QToolButton::clicked, this, [this] {
        if (!m_busy)
            refreshPorts();
    });
    connect(m_switch, &SwitchButton::toggled, this, &ConnectScreen::setShowAll);
    // The panel reports its failures through the same error text as a failed connection.
    connect(m_bootLoaderPanel, &BootLoaderPanel::failed, this, [this](const QString &text) {
        m_errorText = text;
        redraw();
    });
    connect(m_bootLoaderPanel, &BootLoaderPanel::installStarted, this, [this] {
        m_errorText.reset();
        redraw();
    });
    connect(m_bootLoaderPanel, &BootLoaderPanel::installed, this, &ConnectScreen::close);
    connect(m_bootLoaderPanel, &BootLoaderPanel::installEnded, this, &ConnectScreen::refreshPorts);

    // Comes last because it ends in redraw(), which touches nearly every widget made above.
    retranslate();
}

void ConnectScreen::retranslate()
{
    m_title->setText(tr("Connect to Device"));
    m_switchTitle->setText(tr("Show all serial ports"));
    //: QV-USB is the name the controllers give their USB port; keep it as it is
    m_switchSubtitle->setText(tr("Off shows only QV-USB devices"));
    // The empty list's text goes with the state.
    redraw();
}

void ConnectScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        followLayoutDirection();
}

QWidget *ConnectScreen::portRow(int index) const
{
    // The check against m_ports keeps the trailing stretch from being taken for a row; an index
    // out of range gives null.
    QLayoutItem *item = index >= 0 && index < m_ports.size() ? m_rowsLayout->itemAt(index) : nullptr;
    return item ? item->widget() : nullptr;
}

void ConnectScreen::refreshPorts()
{
    const QList<SerialPortInfo> all = m_serialManager.listPorts();
    m_ports = m_showAll ? all : SerialManager::filterQvUsbPorts(all);
    // The boot-loader panel gets the unfiltered list, whatever the switch says.
    m_bootLoaderPanel->refresh(all);

    // With three rows the count is 4, so three items go and the stretch remains. takeAt() releases
    // just the layout item, hence the separate delete of its widget.
    while (m_rowsLayout->count() > 1) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_ports.size(); ++i) {
        auto *row = new PortRow(m_ports.at(i), m_rows);
        // The click handler keeps its own copy of the name, so it does not depend on an index into
        // m_ports.
        const QString name = m_ports.at(i).name;
        connect(row, &PortRow::clicked, this, [this, name] {
            if (!m_busy)
                connectTo(name);
        });
        m_rowsLayout->insertWidget(i, row);
    }
    // Gives the new rows their enabled state and picks the page. An error text survives a refresh;
    // starting a connection or an install clears it.
    redraw();
}

void ConnectScreen::followLayoutDirection()
{
    m_backButton->setIcon(icons::back(Qt::white, 24, layoutDirection()));
    const bool rightToLeft = isRightToLeft();
    // Layouts mirror their items but not their margins, so the sides are swapped by hand: 16 at
    // the texts' end and 24 at the switch's end in both directions.
    m_switchRow->setContentsMargins(rightToLeft ? 24 : 16, 8, rightToLeft ? 16 : 24, 8);
}

void ConnectScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the screen again later does not list the ports anew.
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

// The name is taken by value, because a reference might not outlive the wait.
QCoro::Task<void> ConnectScreen::connectTo(QString portName)
{
    QPointer<ConnectScreen> self(this);
    // Set before the first wait, so a second click on a row finds the screen busy and is ignored.
    m_busy = true;
    m_errorText.reset();
    redraw();

    // The manager and the state belong to the root and outlive this screen.
    SerialManager &serialManager = m_serialManager;
    // The wait may end after this screen is gone, so from here on no member may be touched before
    // self has been checked.
    const Result<void> connected = co_await serialManager.connect(portName, &m_appState);

    // An attempt that outlives the screen is no longer its business.
    if (!self || self->m_closed)
        co_return;
    if (connected) {
        // The busy state is left on, which keeps the controls disabled until the owner removes the
        // screen.
        close();
        co_return;
    }
    m_busy = false;
    m_errorText = connected.failure().text.translated();
    redraw();
}

void ConnectScreen::setShowAll(bool on)
{
    if (m_busy) {
        // Puts the switch back to the state in force; with its signals on, that would call this
        // method again.
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(m_showAll);
        return;
    }
    m_showAll = on;
    // Shows the new switch state with the old rows first; refreshPorts() then lists the ports and
    // draws again.
    redraw();
    refreshPorts();
}

void ConnectScreen::close()
{
    // The back button and a finishing connection can both get here, but the signal goes out once.
    if (m_closed)
        return;
    m_closed = true;
    Q_EMIT closeRequested();
}

// Changes no state and can be called after any change to it. The back button is left out on
// purpose of the busy rule: it stays enabled, so a connection attempt can be left.
void ConnectScreen::redraw()
{
    const bool hasPorts = !m_ports.isEmpty();
    m_listArea->setCurrentIndex(hasPorts ? 0 : 1);
    if (m_showAll)
        m_emptyLabel->setText(tr("No serial ports found.\nPlug in the QV-USB device and tap refresh."));
    else if (m_bootLoaderPanel->isWaiting())
        m_emptyLabel->clear(); // the panel above says it all
    else
        //: "Show all serial ports" is the switch above the list: write it as you wrote that text
        m_emptyLabel->setText(tr("No QV-USB device found.\nPlug it in and tap refresh, or switch on "
                                 "\"Show all serial ports\"."));

    {
        // Without the blocker a change made here would come back through setShowAll() and list the
        // ports again.
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(m_showAll);
    }
    m_switch->setEnabled(!m_busy);
    m_refreshButton->setEnabled(!m_busy);
    for (int i = 0; i < m_ports.size(); ++i) {
        if (QWidget *row = portRow(i))
            row->setEnabled(!m_busy);
    }

    // Keeps an install from being started from the panel during a connection attempt.
    m_bootLoaderPanel->installButton()->setEnabled(!m_busy);

    m_busyLayer->setVisible(m_busy);
    m_errorPanel->setText(m_errorText.value_or(QString()));
    m_errorPanel->setVisible(m_errorText.has_value());
    // Comes after the new text is set, as the error panel's height depends on it.
    placeOverlays();
}

void ConnectScreen::placeOverlays()
{
    m_busyLayer->setGeometry(m_body->rect());
    // Centres the spinner: a layer 400 wide puts it at (400 - 48) / 2 = 176.
    m_spinner->move((m_busyLayer->width() - m_spinner->width()) / 2, (m_busyLayer->height() - m_spinner->height()) / 2);
    m_busyLayer->raise();

    // Leaves 16 on either side: a body 400 wide gives a panel of 368, and one narrower than 32
    // gives 0 instead of a negative width.
    const int panelWidth = qMax(0, m_body->width() - 32);
    const int panelHeight = m_errorPanel->heightForWidth(panelWidth);
    // The panel sits 16 above the bottom and grows upwards: in a body 600 high, a text 44 high
    // starts at 600 - 16 - 44 = 540. A negative height counts as 0.
    m_errorPanel->setGeometry(16, m_body->height() - 16 - qMax(panelHeight, 0), panelWidth, qMax(panelHeight, 0));
    // Raised after the busy layer, so the error lies on top if both are visible.
    m_errorPanel->raise();
}

} // namespace qv
