#include "app/screens/top_toolbar.h"

#include "app/native/window_control.h"
#include "app/screens/nav_button.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/theme.h"
#include "app/widgets/icons.h"
#include "app/widgets/isolated_text.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <array>
#include <utility>

namespace qv {

namespace {

// Each page and size button keeps 3 of space on either side.
void addPadded(QHBoxLayout *layout, QWidget *widget)
{
    layout->addSpacing(3);
    layout->addWidget(widget);
    layout->addSpacing(3);
}

} // namespace

TopToolbar::TopToolbar(SerialManager &serialManager, AppState &appState, QWidget *parent)
    : QScrollArea(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_row(new QWidget)
    , m_logo(new QLabel(m_row))
    , m_connectButton(new QPushButton(m_row))
    , m_deviceLabel(new QPushButton(m_row))
    , m_checkUpdateButton(new QToolButton(m_row))
    , m_homeButton(new NavButton(icons::home, m_row))
    , m_harmonyButton(new NavButton(icons::musicNote, m_row))
    , m_size50(new NavButton({}, m_row))
    , m_size75(new NavButton({}, m_row))
    , m_size100(new NavButton({}, m_row))
    , m_refreshButton(new QToolButton(m_row))
    , m_menuButton(new ToolbarMenuButton(m_row))
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the buttons; the row scrolls itself to the one with the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"
                                 "QScrollBar:horizontal { height: 6px; background: transparent; }"
                                 "QScrollBar::handle:horizontal { background: rgba(255,255,255,0.25);"
                                 " border-radius: 3px; min-width: 24px; }"
                                 "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"));
    viewport()->setAutoFillBackground(false);

    m_logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/logo.png")).scaledToHeight(30, Qt::SmoothTransformation));

    m_connectButton->setFont(theme::font(14, QFont::DemiBold));
    m_connectButton->setCursor(Qt::PointingHandCursor);
    m_connectButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 6px 14px; }"
                       "QPushButton:hover { background: %3; }")
            .arg(QColor::fromRgb(theme::pageBackground).name(), QColor::fromRgb(theme::seedColour).name(),
                 QColor::fromRgb(theme::seedColour).lighter(110).name()));

    m_deviceLabel->setFont(theme::font(16));
    m_deviceLabel->setFlat(true);
    m_deviceLabel->setStyleSheet(
        QStringLiteral("QPushButton, QPushButton:disabled { color: %1; background: transparent;"
                       " border: none; padding: 4px 4px; text-align: left; }")
            .arg(theme::dimText().name(QColor::HexArgb)));

    // The disabled look comes from the icon's disabled mode and the sheet's
    // :disabled rule.
    m_checkUpdateButton->setFont(theme::font(13, QFont::DemiBold));
    m_checkUpdateButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_checkUpdateButton->setIconSize(QSize(16, 16));
    m_checkUpdateButton->setCursor(Qt::PointingHandCursor);
    m_checkUpdateButton->setIcon(icons::update(theme::dimText(), QColor::fromRgb(theme::mutedGrey), 16));
    m_checkUpdateButton->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: transparent; border: none;"
                       " padding: 5px 4px; }"
                       "QToolButton:disabled { color: %2; }"
                       "QToolButton:hover { background: rgba(255,255,255,0.06);"
                       " border-radius: 6px; }")
            .arg(theme::dimText().name(QColor::HexArgb), QColor::fromRgb(theme::mutedGrey).name(QColor::HexArgb)));

    m_refreshButton->setIconSize(QSize(26, 26));
    m_refreshButton->setIcon(icons::refresh(theme::dimText(), QColor::fromRgb(theme::mutedGrey), 26));
    m_refreshButton->setCursor(Qt::PointingHandCursor);
    m_refreshButton->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; padding: 2px; }"
                                                  "QToolButton:hover { background: rgba(255,255,255,0.06);"
                                                  " border-radius: 6px; }"));

    auto *layout = new QHBoxLayout(m_row);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(0);
    layout->addWidget(m_logo);
    layout->addSpacing(12);
    layout->addWidget(m_connectButton);
    layout->addSpacing(20);
    layout->addWidget(m_deviceLabel);
    layout->addSpacing(12);
    layout->addWidget(m_checkUpdateButton);
    layout->addStretch(1);
    addPadded(layout, m_homeButton);
    addPadded(layout, m_harmonyButton);
    layout->addSpacing(24);
    addPadded(layout, m_size50);
    addPadded(layout, m_size75);
    addPadded(layout, m_size100);
    layout->addSpacing(12);
    layout->addWidget(m_refreshButton);
    // Close to the refresh button: at half of a 1920-wide screen the row
    // has no room to spare.
    layout->addSpacing(4);
    layout->addWidget(m_menuButton);
    setWidget(m_row);
    // setWidget turns the fill on; the shell's gradient must show through.
    m_row->setAutoFillBackground(false);

    QObject::connect(m_connectButton, &QPushButton::clicked, this, &TopToolbar::onConnectClicked);
    QObject::connect(m_deviceLabel, &QPushButton::clicked, this, [this] {
        if (m_serialManager.isConnected())
            Q_EMIT deviceNameDialogRequested(m_appState.deviceInfo().deviceName);
    });
    QObject::connect(m_checkUpdateButton, &QToolButton::clicked, this, &TopToolbar::updateDialogRequested);
    QObject::connect(m_homeButton, &QToolButton::clicked, this, [this] { Q_EMIT pageSelected(ContentView::home); });
    QObject::connect(m_harmonyButton, &QToolButton::clicked, this,
                     [this] { Q_EMIT pageSelected(ContentView::harmony); });
    QObject::connect(m_size50, &QToolButton::clicked, this, [this] { selectSize(0.5); });
    QObject::connect(m_size75, &QToolButton::clicked, this, [this] { selectSize(0.75); });
    QObject::connect(m_size100, &QToolButton::clicked, this, [this] { selectSize(1.0); });
    QObject::connect(m_refreshButton, &QToolButton::clicked, this, [this] { m_appState.refreshKey1(); });

    QObject::connect(&m_serialManager, &SerialManager::changed, this, &TopToolbar::refresh);
    QObject::connect(&m_appState, &AppState::changed, this, &TopToolbar::refresh);
    retranslate();
}

void TopToolbar::retranslate()
{
    //: Looks for a newer firmware for the controller
    m_checkUpdateButton->setText(tr("Check for Update"));
    //: The page with the keys and presets
    m_homeButton->setText(tr("Home"));
    //: The page of the harmony voices
    m_harmonyButton->setText(tr("Harmony"));
    const std::array<std::pair<NavButton *, int>, 3> sizes{{{m_size50, 50}, {m_size75, 75}, {m_size100, 100}}};
    for (const auto &[button, percent] : sizes)
        //: A window size in percent of the screen; %1 is the number
        button->setText(tr("%1%").arg(QLocale().toString(percent)));
    // The link's texts are redone with the rest of the state.
    m_shownLink.reset();
    refresh();
}

void TopToolbar::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TopToolbar::setView(ContentView view)
{
    m_view = view;
    refresh();
}

NavButton *TopToolbar::sizeButton(double fraction) const
{
    if (fraction == 0.5)
        return m_size50;
    if (fraction == 0.75)
        return m_size75;
    if (fraction == 1.0)
        return m_size100;
    return nullptr;
}

void TopToolbar::refresh()
{
    // Called on every change of the device state, which may come in floods:
    // texts, cursors and the row's size are redone only when their inputs
    // change.
    const bool linked = m_serialManager.isConnected();
    const bool linkChanged = m_shownLink != linked;
    if (linkChanged)
        showLink(linked);

    // A button takes "&" for a shortcut marker; the device's name is shown as
    // it is, in its own direction.
    const QString name = QString(m_appState.deviceInfo().deviceName).replace(u'&', QStringLiteral("&&"));
    const QString deviceText = !linked ? tr("Not Connected") : name.isEmpty() ? tr("Connected") : isolated(name);
    const bool deviceTextChanged = m_deviceLabel->text() != deviceText;
    m_deviceLabel->setText(deviceText);

    m_homeButton->setMarked(m_view == ContentView::home);
    m_harmonyButton->setMarked(m_view == ContentView::harmony);
    m_size50->setMarked(m_selectedSize == 0.5);
    m_size75->setMarked(m_selectedSize == 0.75);
    m_size100->setMarked(m_selectedSize == 1.0);

    // The refresh button follows AppState's flag, which a toolbar
    // disconnect leaves set.
    const bool stateConnected = m_appState.isConnected();
    if (m_shownStateConnected != stateConnected) {
        m_shownStateConnected = stateConnected;
        m_refreshButton->setEnabled(stateConnected);
    }

    // A new device name can make the row scroll, or stop it scrolling.
    if (linkChanged || deviceTextChanged) {
        fitWidth();
        fitHeight();
    }
}

void TopToolbar::showLink(bool linked)
{
    m_shownLink = linked;
    m_connectButton->setText(linked ? tr("Disconnect") : tr("Connect"));
    m_deviceLabel->setEnabled(linked);
    m_deviceLabel->setCursor(linked ? Qt::PointingHandCursor : Qt::ArrowCursor);

    m_checkUpdateButton->setEnabled(linked);
}

void TopToolbar::selectSize(double fraction)
{
    m_selectedSize = fraction;
    refresh();
    WindowControl::resizeToPercent(fraction);
}

void TopToolbar::onConnectClicked()
{
    if (m_serialManager.isConnected())
        m_serialManager.disconnectDevice();
    else
        Q_EMIT connectScreenRequested();
}

void TopToolbar::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitWidth();
    fitHeight();
}

void TopToolbar::fitWidth()
{
    // Short of room, as a longer language is at half of the screen, the
    // update button keeps its icon and gives its words to its tooltip.
    m_checkUpdateButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_checkUpdateButton->setToolTip(QString());
    if (m_row->sizeHint().width() > width()) {
        m_checkUpdateButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_checkUpdateButton->setToolTip(m_checkUpdateButton->text());
    }
}

void TopToolbar::fitHeight()
{
    // Room for the scroll bar only when the row is wider than the toolbar.
    const int rowHeight = m_row->sizeHint().height();
    const bool scrolls = m_row->sizeHint().width() > width();
    setFixedHeight(rowHeight + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
}

} // namespace qv
