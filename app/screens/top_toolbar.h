#pragma once

#include "app/screens/content_view.h"

#include <QScrollArea>

#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace qv {

class AppState;
class NavButton;
class SerialManager;
class ToolbarMenuButton;

// The row of controls at the top of the main shell: connect/disconnect, the
// device's name, the update check, the page switch, the window sizes and the
// keyboard-mode refresh, and at its end the menu of the actions that have
// no button of their own. It scrolls sideways when the window is too narrow.
class TopToolbar : public QScrollArea {
    Q_OBJECT

public:
    TopToolbar(SerialManager &serialManager, AppState &appState, QWidget *parent = nullptr);

    void setView(ContentView view);
    std::optional<double> selectedSize() const { return m_selectedSize; }

    QPushButton *connectButton() const { return m_connectButton; }
    QPushButton *deviceLabel() const { return m_deviceLabel; }
    QToolButton *checkUpdateButton() const { return m_checkUpdateButton; }
    NavButton *homeButton() const { return m_homeButton; }
    NavButton *harmonyButton() const { return m_harmonyButton; }
    NavButton *sizeButton(double fraction) const;
    QToolButton *refreshButton() const { return m_refreshButton; }
    ToolbarMenuButton *menuButton() const { return m_menuButton; }

Q_SIGNALS:
    void pageSelected(ContentView view);
    // "Connect" while no link exists.
    void connectScreenRequested();
    void deviceNameDialogRequested(const QString &currentName);
    // "Check for Update"; whoever provides the update dialog opens it.
    void updateDialogRequested();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    void refresh();
    // The connect button, the device label's state and the update button.
    void showLink(bool linked);
    void selectSize(double fraction);
    void onConnectClicked();
    void fitWidth();
    void fitHeight();

    SerialManager &m_serialManager;
    AppState &m_appState;
    std::optional<double> m_selectedSize;
    ContentView m_view = ContentView::home;
    // What the buttons show now; none before the first refresh.
    std::optional<bool> m_shownLink;
    std::optional<bool> m_shownStateConnected;

    QWidget *m_row;
    QLabel *m_logo;
    QPushButton *m_connectButton;
    QPushButton *m_deviceLabel;
    QToolButton *m_checkUpdateButton;
    NavButton *m_homeButton;
    NavButton *m_harmonyButton;
    NavButton *m_size50;
    NavButton *m_size75;
    NavButton *m_size100;
    QToolButton *m_refreshButton;
    ToolbarMenuButton *m_menuButton;
};

} // namespace qv
