// Shows a whole firmware update without hardware: a simulated QV controller
// on the real libserialport (umockdev), a local update database and HTTPS
// server with a test image, the stand-in esptool, and the editor, which
// checks for the update, installs it and reconnects the restarted
// controller. Usage: qv_watch_update [--installed VERSION] [--available VERSION]
// [--without-esptool]

#include "core/interrupt_watcher.h"
#include "tests/support/serial_test_bed/umockdev_launcher.h"
#include "tools/watch_update/update_rehearsal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>

#include <cstdio>

namespace {

// The status after Ctrl-C or SIGTERM, as a shell reports a program ended by Ctrl-C.
constexpr int kStopped = 130;

} // namespace

int main(int argc, char *argv[])
{
    qv::testbed::runUnderUmockdev(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QV_Editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Watch a whole firmware update on a simulated QV controller."));
    parser.addHelpOption();
    const QCommandLineOption installed(QStringLiteral("installed"), QStringLiteral("Firmware on the controller."),
                                       QStringLiteral("version"), QStringLiteral("1.2"));
    const QCommandLineOption available(QStringLiteral("available"), QStringLiteral("Firmware on the update server."),
                                       QStringLiteral("version"), QStringLiteral("1.3"));
    const QCommandLineOption withoutEsptool(QStringLiteral("without-esptool"),
                                            QStringLiteral("No esptool: the update stops before the controller is "
                                                           "touched."));
    parser.addOptions({installed, available, withoutEsptool});
    parser.process(application);

    // Ctrl-C and SIGTERM end the program as closing the window does: the
    // database server is stopped and the temporary folders are removed.
    qv::ctl::InterruptWatcher stopRequests;
    QObject::connect(&stopRequests, &qv::ctl::InterruptWatcher::interrupted, &application,
                     [] { QCoreApplication::exit(kStopped); });

    QWidget window;
    window.setWindowTitle(QStringLiteral("QV Editor (simulated update)"));
    window.resize(1200, 700);
    UpdateRehearsal rehearsal(parser.value(installed), parser.value(available),
                              parser.isSet(withoutEsptool) ? UpdateRehearsal::Esptool::none
                                                           : UpdateRehearsal::Esptool::standIn);
    if (const QString error = rehearsal.start(&window); !error.isEmpty()) {
        std::fprintf(stderr, "qv_watch_update: %s\n", qPrintable(error));
        return 1;
    }
    window.show();
    return application.exec();
}
