/*
 * Builds the main window: sets its size, hands the endpoint, port backend and server address to
 * appMain, then serves the window-control channel for it.
 */
#include "host/main_window.h"

#include "app/main.h"
#include "channel/message_endpoint.h"
#include "channel/window_control_channel.h"
#include "host/window_control_handler.h"

#include <QPointer>

namespace qv {

MainWindow::MainWindow(MessageEndpoint &endpoint, std::unique_ptr<SerialPortBackend> portBackend,
                       QUrl updateServerBaseUrl, QWidget *parent)
    : QWidget(parent)
{
    // The window keeps the size it was made with; App fills it.
    resize(1200, 700);
    // Taken before appMain and put back after it, so a size set in there does not stick.
    const QRect frame = geometry();
    appMain(this, AppOptions{&endpoint, std::move(portBackend), std::move(updateServerBaseUrl)});
    setGeometry(frame);

    QPointer<QWidget> window(this);
    // Calls can come after the window has gone; the QPointer is null by then, where a captured
    // this would dangle.
    endpoint.setHandler(QString(windowControlChannel::name),
                        [window](const MethodCall &call) { return handleWindowControlCall(call, window); });
}

} // namespace qv
