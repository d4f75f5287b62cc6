#include "channel/message_endpoint.h"
#include "host/demo_ports.h"
#include "host/main_window.h"

#include <QApplication>

// QV_Editor [--demo]. Other options are App's to read.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("QV_Editor"));

    const bool demo = application.arguments().contains(QStringLiteral("--demo"));

    // The endpoint outlives the window: a call that arrives after the
    // window has gone is still answered.
    qv::MessageEndpoint endpoint;
    qv::MainWindow window(endpoint, demo ? qv::makeDemoPortBackend() : nullptr);
    window.show();
    // Closing the window ends the process (quitOnLastWindowClosed).
    return application.exec();
}
