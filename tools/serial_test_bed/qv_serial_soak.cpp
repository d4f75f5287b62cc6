// Keeps a simulated controller connected through the real libserialport for a
// chosen time, with reports, edits and random unplugs, and prints figures.

#include "tools/serial_test_bed/soak_run.h"
#include "tools/serial_test_bed/umockdev_launcher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>

// Checks the options, then hands over to a SoakRun and returns what the event loop returns. Bad
// minutes give status 2 before any run is built.
int main(int argc, char **argv)
{
    qv::testbed::runUnderUmockdev(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qv_serial_soak"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Soak test of the serial path on a simulated USB controller."));
    parser.addHelpOption();
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("Run for <n> minutes (default 1)."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed (default: the time)."),
                                  QStringLiteral("n"));
    parser.addOptions({minutes, seed});
    parser.process(app);

    bool minutesOk = false;
    const double runMinutes = parser.value(minutes).toDouble(&minutesOk);
    if (!minutesOk || runMinutes <= 0 || runMinutes > 24 * 60) {
        std::fprintf(stderr, "--minutes wants a number of minutes between 0 and 1440\n");
        return 2;
    }
    // Without --seed the clock picks the seed, and the line printed next is the only record of it.
    const quint32 runSeed = parser.isSet(seed) ? parser.value(seed).toUInt() : quint32(std::time(nullptr));
    std::printf("[SOAK] seed %u, %.1f minutes\n", runSeed, runMinutes);

    // Whole seconds only: 0.25 minutes are 15 seconds.
    qv::testbed::SoakRun run(int(runMinutes * 60), runSeed);
    QObject::connect(&run, &qv::testbed::SoakRun::finished, &app, &QCoreApplication::quit);
    // Queued so that start() runs inside exec(), where the quit() connected above takes effect.
    QTimer::singleShot(0, &run, &qv::testbed::SoakRun::start);
    return app.exec();
}
