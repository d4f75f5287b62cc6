#include "app/update/update_server_url.h"
#include "channel/message_endpoint.h"
#include "host/demo_ports.h"
#include "host/main_window.h"

#include <QApplication>

#include <cstdio>

// QV_Editor [--demo] [--update-server URL]
int main(int argc, char *argv[])
{
    // Checked before any window system is needed, so that a bad setting is
    // reported the same way everywhere.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString refusal;
    const std::optional<QUrl> updateServer = qv::resolveUpdateServerBaseUrl(arguments, &refusal);
    if (!updateServer) {
        std::fprintf(stderr, "QV_Editor: %s\n", qPrintable(refusal));
        return 2;
    }
    const bool demo = arguments.contains(QStringLiteral("--demo"));

    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("QV_Editor"));

    // The endpoint outlives the window: a call that arrives after the
    // window has gone is still answered.
    qv::MessageEndpoint endpoint;
    qv::MainWindow window(endpoint, demo ? qv::makeDemoPortBackend() : nullptr, *updateServer);
    window.show();
    // Closing the window ends the process (quitOnLastWindowClosed).
    return application.exec();
}
