#pragma once

#include "core/serial/serial_port_backend.h"

#include <QUrl>
#include <QWidget>

#include <memory>

namespace qv {

class AppState;
class MainShell;
class MessageEndpoint;
class ScreenStack;
class SerialManager;

// What the host hands to App when it starts it.
struct AppOptions {
    // The window-control channel's endpoint, shared with the host.
    MessageEndpoint *windowControl = nullptr;
    // Where the serial ports come from; null means the system's ports.
    std::unique_ptr<SerialPortBackend> portBackend;
    // The update server, already checked by resolveUpdateServerBaseUrl.
    QUrl updateServerBaseUrl;
};

// The application root: owns the one SerialManager and the one AppState for
// the whole run and shows the screen stack with MainShell at its bottom.
// Everything is laid out inside this widget; the window belongs to the host.
// Made by appMain, which also keeps it out of the accessibility tree.
class QVEditorApp : public QWidget {
    Q_OBJECT

public:
    QVEditorApp(std::unique_ptr<SerialPortBackend> portBackend, QUrl updateServerBaseUrl, QWidget *parent = nullptr);
    ~QVEditorApp() override;

    SerialManager &serialManager() const { return *m_serialManager; }
    AppState &appState() const { return *m_appState; }
    ScreenStack &screens() const { return *m_screens; }
    MainShell &shell() const { return *m_shell; }
    const QUrl &updateServerBaseUrl() const { return m_updateServerBaseUrl; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window's title: the program's name in the user's language.
    void retranslate();

    QUrl m_updateServerBaseUrl;
    std::unique_ptr<SerialManager> m_serialManager;
    std::unique_ptr<AppState> m_appState;
    ScreenStack *m_screens;
    MainShell *m_shell;
};

// App's entry routine, called by the host once its QApplication exists:
// sets title, theme and locale, attaches the window-control channel, hides
// the interface from accessibility tools and builds the root inside
// container (which it fills).
QVEditorApp *appMain(QWidget *container, AppOptions options);

} // namespace qv
