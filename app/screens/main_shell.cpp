#include "app/screens/main_shell.h"

#include "app/screens/connect_screen.h"
#include "app/screens/harmony_page.h"
#include "app/screens/home_page.h"
#include "app/screens/page_canvas.h"
#include "app/screens/screen_stack.h"
#include "app/screens/top_toolbar.h"
#include "app/theme.h"
#include "app/widgets/device_name_dialog.h"
#include "app/widgets/history_dialog.h"
#include "app/widgets/restore_confirmation_dialog.h"
#include "app/widgets/update_dialog.h"
#include "core/configuration/configuration_comparison.h"
#include "core/configuration/configuration_history.h"
#include "core/configuration/configuration_restore.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QAction>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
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
    , m_pages(new QStackedWidget)
    , m_canvas(nullptr)
    , m_historyAction(new QAction(QStringLiteral("History…"), this))
    , m_watchdog(serialManager, appState)
    , m_historyKeeper(serialManager, appState, HistoryKeeper::kIdleInterval, ConfigurationHistory::defaultDirectory())
{
    // The Harmony page is built when it is first shown: start-up draws only Home.
    m_pages->addWidget(new HomePage(appState, dialogHost));
    m_canvas = new PageCanvas(m_pages, this);
    connect(&m_appState, &AppState::changed, m_canvas, &PageCanvas::noteStateChange);
    connect(&m_hotplug, &TtyHotplugMonitor::ttyChanged, &m_watchdog, &ConnectionWatchdog::noteDeviceEvent);

    auto *rule = new QWidget(this);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, theme::rule());
    rule->setPalette(rulePalette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(rule);
    layout->addWidget(m_canvas, 1);

    connect(m_toolbar, &TopToolbar::pageSelected, this, &MainShell::selectView);
    connect(m_toolbar, &TopToolbar::connectScreenRequested, this, &MainShell::openConnectScreen);
    connect(m_toolbar, &TopToolbar::deviceNameDialogRequested, this,
            [this](const QString &currentName) { DeviceNameDialog::open(m_dialogHost, m_appState, currentName); });
    connect(m_toolbar, &TopToolbar::updateDialogRequested, this,
            [this] { UpdateDialog::open(m_dialogHost, m_serialManager, m_appState, m_updateServerBaseUrl); });

    // Not in a dialog over the shell: the key belongs to that dialog then.
    m_historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_historyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_historyAction);
    connect(m_historyAction, &QAction::triggered, this, &MainShell::openHistory);
    // The history belongs to the controller that the state knows and the link reaches.
    const auto updateHistoryAction = [this] {
        m_historyAction->setEnabled(m_serialManager.isConnected() && m_appState.isConnected());
    };
    connect(&m_serialManager, &SerialManager::changed, m_historyAction, updateHistoryAction);
    connect(&m_appState, &AppState::changed, m_historyAction, updateHistoryAction);
    updateHistoryAction();
}

void MainShell::selectView(ContentView view)
{
    m_view = view;
    m_pages->setCurrentWidget(page(view));
    m_toolbar->setView(view);
}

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
        m_firstFramePainted = true;
        QMetaObject::invokeMethod(&m_watchdog, &ConnectionWatchdog::tick, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(theme::pageBackground));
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
    const Configuration current = configurationOf(m_appState);
    const ConfigurationHistory history(current.deviceName, current.deviceModel);
    const QString controller = current.deviceName.isEmpty()
                                   ? current.deviceModel
                                   : current.deviceName + QStringLiteral(" · ") + current.deviceModel;
    HistoryDialog *dialog = HistoryDialog::open(m_dialogHost, controller, history.snapshots());
    connect(dialog, &HistoryDialog::restoreRequested, this, &MainShell::openConfigurationPreview);
}

void MainShell::openConfigurationPreview(const Configuration &configuration)
{
    const ConfigurationComparison comparison = compareConfigurations(configurationOf(m_appState), configuration);
    RestoreConfirmationDialog *dialog = RestoreConfirmationDialog::open(m_dialogHost, comparison);
    connect(dialog, &RestoreConfirmationDialog::confirmed, this,
            [this, configuration] { writeConfiguration(configuration); });
}

QCoro::Task<> MainShell::writeConfiguration(Configuration configuration)
{
    QPointer self(this);
    const Result<RestoreOutcome> restored = co_await restoreConfiguration(m_appState, std::move(configuration));
    if (!self)
        co_return;
    if (!restored) {
        qCInfo(logHistory).noquote() << QStringLiteral("restore failed: ") + restored.failure().cause;
        co_return;
    }
    QStringList notTaken;
    for (const SettingComparison &setting : restored->notTaken)
        notTaken.append(notTakenLine(setting, 1));
    qCInfo(logHistory).noquote() << QStringLiteral("restored: ") + comparisonSummary(restored->comparison, 1)
                                        + (notTaken.isEmpty() ? QString()
                                                              : QStringLiteral("; did not take: ")
                                                                    + notTaken.join(QStringLiteral("; ")));
}

void MainShell::openConnectScreen()
{
    auto *screen = new ConnectScreen(m_serialManager, m_appState);
    connect(screen, &ConnectScreen::closeRequested, &m_stack, [this, screen] { m_stack.remove(screen); });
    m_stack.push(screen);
}

} // namespace qv
