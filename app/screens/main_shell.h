#pragma once

#include "app/screens/content_view.h"
#include "core/configuration/configuration.h"
#include "core/configuration/history_keeper.h"
#include "core/connection/connection_watchdog.h"
#include "core/serial/tty_hotplug_monitor.h"

#include <QCoroTask>

#include <QUrl>
#include <QWidget>

class QAction;
class QStackedWidget;

namespace qv {

class AppState;
class ConfigurationActions;
class PageCanvas;
class ScreenStack;
class SerialManager;
class TopToolbar;
class UndoActions;

// The home screen: the toolbar, a thin rule, and the page area with the
// stretched 1050 × 560 canvas. Runs the connection watchdog from its first
// showing to exit, with a first decision right after its first frame. A
// configuration file dropped on it opens in the preview.
class MainShell : public QWidget {
    Q_OBJECT

public:
    // Screens are pushed on stack; dialogs are shown over dialogHost. The
    // update dialog asks updateServerBaseUrl.
    MainShell(SerialManager &serialManager, AppState &appState, ScreenStack &stack, QWidget *dialogHost,
              QUrl updateServerBaseUrl, QWidget *parent = nullptr);

    ContentView view() const { return m_view; }
    void selectView(ContentView view);

    TopToolbar *toolbar() const { return m_toolbar; }
    // "History…": the connected controller's kept configurations. Its key
    // works wherever the focus is in the shell.
    QAction *historyAction() const { return m_historyAction; }
    ConfigurationActions *configurationActions() const { return m_configurationActions; }
    // Undo and Redo, whose keys work wherever the focus is in the shell.
    UndoActions *undoActions() const { return m_undoActions; }
    PageCanvas *canvas() const { return m_canvas; }
    // The page's widget; the Harmony page is built on the first call for it.
    QWidget *page(ContentView view);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // A configuration file dragged over the page is the shell's too.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void openConnectScreen();
    void openHistory();
    // The toolbar's menu, made from every action that has no button of its
    // own; their shortcuts work wherever the focus is in the window.
    void buildMenu();

    SerialManager &m_serialManager;
    AppState &m_appState;
    ScreenStack &m_stack;
    QWidget *m_dialogHost;
    QUrl m_updateServerBaseUrl;
    ContentView m_view = ContentView::home;
    TopToolbar *m_toolbar;
    ConfigurationActions *m_configurationActions;
    QStackedWidget *m_pages;
    PageCanvas *m_canvas;
    QAction *m_historyAction;
    UndoActions *m_undoActions;
    ConnectionWatchdog m_watchdog;
    TtyHotplugMonitor m_hotplug;
    HistoryKeeper m_historyKeeper;
    bool m_shown = false;
    bool m_firstFramePainted = false;
};

} // namespace qv
