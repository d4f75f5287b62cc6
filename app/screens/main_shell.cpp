/*
 * Joins the toolbar, the page area, the serial link and the app state by signals. Requests from
 * the toolbar end in a page change, a dialog over the dialog host or a screen pushed on the stack.
 * The first show selects the home page and starts the watchdog; the first paint then queues the
 * watchdog's first tick. File drags come in through the shell's own handlers and through an event
 * filter on the canvas viewport, and both use the same test for a configuration file.
 */
#include "app/screens/main_shell.h"

#include "app/configuration/configuration_actions.h"
#include "app/configuration/configuration_preview_dialog.h"
#include "app/screens/connect_screen.h"
#include "app/screens/harmony_page.h"
#include "app/screens/home_page.h"
#include "app/screens/page_canvas.h"
#include "app/screens/screen_stack.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/theme.h"
#include "app/undo/undo_actions.h"
#include "app/screens/device_name_dialog.h"
#include "app/history/history_dialog.h"
#include "app/language/language_menu.h"
#include "app/tuning/scale_file_drop.h"
#include "app/update/update_dialog.h"
#include "core/configuration/configuration_history.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qv {

MainShell::MainShell(SerialManager &serialManager, AppState &appState, ScreenStack &stack, QWidget *dialogHost,
                     QUrl updateServerBaseUrl, QWidget *parent)
    : QWidget(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_stack(stack)
    , m_dialogHost(dialogHost)
    , m_updateServerBaseUrl(std::move(updateServerBaseUrl))
    , m_toolbar(new TopToolbar(serialManager, appState, this))
    , m_configurationActions(new ConfigurationActions(serialManager, appState, dialogHost, this))
    , m_pages(new QStackedWidget)
    , m_canvas(nullptr)
    , m_historyAction(new QAction(QStringLiteral("History…"), this))
    , m_undoActions(new UndoActions(appState, this))
    , m_watchdog(serialManager, appState)
    , m_historyKeeper(serialManager, appState, HistoryKeeper::kIdleInterval, ConfigurationHistory::defaultDirectory())
{
    // The Harmony page is built when it is first shown: start-up draws only Home.
    m_pages->addWidget(new HomePage(appState, dialogHost));
    // The canvas takes ownership of the page stack, which was made without a parent because a
    // graphics scene embeds only top-level widgets. Home is already in it by now.
    m_canvas = new PageCanvas(m_pages, this);
    // With a frame interval of 17 ms, a change 5 ms after another starts a hold, and the canvas
    // repaints once when it ends.
    connect(&m_appState, &AppState::changed, m_canvas, &PageCanvas::noteStateChange);
    connect(&m_hotplug, &TtyHotplugMonitor::ttyChanged, &m_watchdog, &ConnectionWatchdog::noteDeviceEvent);

    auto *rule = new QWidget(this);
    rule->setFixedHeight(1);
    // A plain child widget paints no background of its own; without this the palette colour set
    // below would not show.
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, theme::rule());
    rule->setPalette(rulePalette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(rule);
    // Only the canvas has a stretch factor, so it takes all the height that the toolbar and the
    // rule leave.
    layout->addWidget(m_canvas, 1);

    connect(m_toolbar, &TopToolbar::pageSelected, this, &MainShell::selectView);
    connect(m_toolbar, &TopToolbar::connectScreenRequested, this, &MainShell::openConnectScreen);
    connect(m_toolbar, &TopToolbar::deviceNameDialogRequested, this,
            [this](const QString &currentName) { DeviceNameDialog::open(m_dialogHost, m_appState, currentName); });
    connect(m_toolbar, &TopToolbar::updateDialogRequested, this,
            [this] { UpdateDialog::open(m_dialogHost, m_serialManager, m_appState, m_updateServerBaseUrl); });

    // Wherever the focus is in the shell; not in a dialog over it, whose
    // text fields take the same keys for their own text.
    for (QAction *action : m_undoActions->actions())
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    // Not in a dialog over the shell: the key belongs to that dialog then.
    m_historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_historyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_historyAction, &QAction::triggered, this, &MainShell::openHistory);
    // The history belongs to the controller that the state knows and the link reaches.
    const auto updateHistoryAction = [this] {
        // Link and state report their changes separately, so either signal rechecks both
        // conditions. The direct call below sets the state for the time before the first signal.
        // Disabling the action also silences its shortcut.
        m_historyAction->setEnabled(m_serialManager.isConnected() && m_appState.isConnected());
    };
    connect(&m_serialManager, &SerialManager::changed, m_historyAction, updateHistoryAction);
    connect(&m_appState, &AppState::changed, m_historyAction, updateHistoryAction);
    updateHistoryAction();
    buildMenu();
    // Configuration files may be dropped anywhere; the page's view sees
    // them first, and takes only scale files itself.
    setAcceptDrops(true);
    // Drag events over a graphics view are delivered to its viewport, so a filter on the view
    // itself would miss them.
    m_canvas->viewport()->installEventFilter(this);
}

void MainShell::buildMenu()
{
    // The order of these lists is the order of the menu entries.
    const QList<QAction *> actions =
        m_configurationActions->actions() + m_undoActions->actions() + QList<QAction *>{m_historyAction};
    // A shortcut with a widget context works only through a widget that holds the action, so the
    // shell must hold them as well as the menu. The language entry goes into the menu alone.
    addActions(actions);
    m_toolbar->menuButton()->setMenuActions(actions + QList<QAction *>{(new LanguageMenu(this))->menuAction()});
}

void MainShell::selectView(ContentView view)
{
    m_view = view;
    m_pages->setCurrentWidget(page(view));
    m_toolbar->setView(view);
}

// The index stands for the page: 0 is Home, added in the constructor, and 1 is Harmony. A count
// below 2 therefore means that Harmony has yet to be built, and another page added before it would
// break the lookup.
QWidget *MainShell::page(ContentView view)
{
    if (view == ContentView::home)
        return m_pages->widget(0);
    if (m_pages->count() < 2)
        m_pages->addWidget(new HarmonyPage(m_appState));
    return m_pages->widget(1);
}

void MainShell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again. Later ones must neither turn the
    // user's page back to Home nor start the watchdog a second time.
    if (m_shown)
        return;
    m_shown = true;
    selectView(ContentView::home);
    m_watchdog.start();
}

void MainShell::paintEvent(QPaintEvent *)
{
    // The first decision comes right after the first frame, which it would
    // only delay: it lists the ports, and may open one.
    if (!m_firstFramePainted) {
        // Set before the call is queued, so that later paints queue no further tick from here.
        m_firstFramePainted = true;
        QMetaObject::invokeMethod(&m_watchdog, &ConnectionWatchdog::tick, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(theme::pageBackground));
    // Runs from left to right: the page colour at both edges, the panel grey in the middle.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0.0, QColor::fromRgb(theme::pageBackground));
    gradient.setColorAt(0.5, QColor::fromRgb(theme::panelGrey));
    gradient.setColorAt(1.0, QColor::fromRgb(theme::pageBackground));
    painter.fillRect(rect(), gradient);
}

void MainShell::openHistory()
{
    if (!m_historyAction->isEnabled())
        return;
    // The name and model read here choose which history is opened, so they are taken from the
    // state at each opening.
    const Configuration current = configurationOf(m_appState);
    const ConfigurationHistory history(current.deviceName, current.deviceModel);
    // A controller named "Stage" of model "M1" is shown as "Stage · M1"; without a name only "M1"
    // is left, with no stray separator.
    const QString controller = current.deviceName.isEmpty()
                                   ? current.deviceModel
                                   : current.deviceName + QStringLiteral(" · ") + current.deviceModel;
    HistoryDialog *dialog = HistoryDialog::open(m_dialogHost, controller, history.snapshots());
    // Choosing a snapshot does not apply it here; it goes to the preview dialog with the text of
    // when it was taken.
    connect(dialog, &HistoryDialog::restoreRequested, this,
            [this](const Configuration &configuration, const QString &taken) {
                // The preview's title line, then the undo menu's "Undo restore of …".
                ConfigurationPreviewDialog::open(m_dialogHost, m_appState, QStringLiteral("Snapshot of %1").arg(taken),
                                                 QStringLiteral("the snapshot of %1").arg(taken), configuration);
            });
}

namespace {

// The one local file that a drag carries, if that is what it carries. A
// scale file is the keys' to take, never a configuration.
QString droppedFile(const QMimeData *data)
{
    // Null data counts as no files. Two files, a web address or a scale file give an empty path,
    // which the callers read as "not for the shell".
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile() || !ScaleFileDrop::scaleFilePath(data).isEmpty())
        return {};
    return urls.constFirst().toLocalFile();
}

} // namespace

void MainShell::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepting the enter event is what lets the later drop arrive; an unaccepted drag passes the
    // shell by.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainShell::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    m_configurationActions->open(path);
}

bool MainShell::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the event from the view, and false lets the page have it, as a scale
    // file needs. Moves are answered as well as the enter, or the view would decide on them
    // itself.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // The enter and move events both derive from QDropEvent, so this one cast holds for
        // either.
        if (droppedFile(static_cast<QDropEvent *>(event)->mimeData()).isEmpty())
            return false;
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop:
        if (droppedFile(static_cast<QDropEvent *>(event)->mimeData()).isEmpty())
            return false;
        dropEvent(static_cast<QDropEvent *>(event));
        return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

void MainShell::openConnectScreen()
{
    auto *screen = new ConnectScreen(m_serialManager, m_appState);
    // The stack is the context object, so the connection ends with the stack or the screen,
    // whichever goes first.
    connect(screen, &ConnectScreen::closeRequested, &m_stack, [this, screen] { m_stack.remove(screen); });
    m_stack.push(screen);
}

} // namespace qv
