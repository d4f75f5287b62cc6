#pragma once

#include "core/serial/serial_port_info.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace qv {

class AppState;
class BootLoaderPanel;
class SerialManager;
class Spinner;
class SwitchButton;

// The manual port chooser, pushed full-screen over the main shell: lists the
// device-looking ports (or every port), connects to the one tapped, closes
// on success and shows the failure text otherwise. Above the list, the
// boot-loader panel offers a way back to a controller left in update mode.
class ConnectScreen : public QWidget {
    Q_OBJECT

public:
    ConnectScreen(SerialManager &serialManager, AppState &appState, QWidget *parent = nullptr);

    const QList<SerialPortInfo> &ports() const { return m_ports; }
    bool isBusy() const { return m_busy; }
    const std::optional<QString> &errorText() const { return m_errorText; }
    bool showAll() const { return m_showAll; }

    void refreshPorts();

    QToolButton *backButton() const { return m_backButton; }
    QToolButton *refreshButton() const { return m_refreshButton; }
    SwitchButton *showAllSwitch() const { return m_switch; }
    // The row of the port at index, or null.
    QWidget *portRow(int index) const;
    QLabel *emptyLabel() const { return m_emptyLabel; }
    QWidget *busyLayer() const { return m_busyLayer; }
    QLabel *errorPanel() const { return m_errorPanel; }
    BootLoaderPanel *bootLoaderPanel() const { return m_bootLoaderPanel; }

Q_SIGNALS:
    // The back arrow or a successful attempt; whoever pushed the screen
    // removes it.
    void closeRequested();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    // The back arrow points the way the screen reads; the switch keeps its
    // wider margin at the row's end. Layouts mirror no margins themselves.
    void followLayoutDirection();
    QCoro::Task<void> connectTo(QString portName);
    void setShowAll(bool on);
    void close();
    void redraw();
    void placeOverlays();

    SerialManager &m_serialManager;
    AppState &m_appState;
    QList<SerialPortInfo> m_ports;
    bool m_busy = false;
    std::optional<QString> m_errorText;
    bool m_showAll = false;
    bool m_closed = false;
    bool m_firstFrameSeen = false;

    QToolButton *m_backButton;
    QToolButton *m_refreshButton;
    SwitchButton *m_switch;
    QLabel *m_title;
    QWidget *m_body;
    QLabel *m_switchTitle;
    QLabel *m_switchSubtitle;
    QStackedWidget *m_listArea;
    QWidget *m_rows;
    QVBoxLayout *m_rowsLayout;
    QLabel *m_emptyLabel;
    QWidget *m_busyLayer;
    Spinner *m_spinner;
    QLabel *m_errorPanel;
    BootLoaderPanel *m_bootLoaderPanel;
    QHBoxLayout *m_switchRow = nullptr;
};

} // namespace qv
