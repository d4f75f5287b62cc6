// Keeps a simulated controller connected through the real libserialport for a
// chosen time, with reports, edits and random unplugs, and prints figures.
// With --editor, the editor runs as its own process against the controller
// and its resident memory is sampled.

#include "tests/support/serial_test_bed/umockdev_launcher.h"
#include "tools/serial_soak/editor_soak_run.h"
#include "tools/serial_soak/soak_run.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>

// Chooses between two runs: with --editor an EditorSoakRun watches a separate process, without it
// a SoakRun exercises the serial path inside this one. Each option is checked before a run is
// built, and a value out of range ends the program with status 2.
int main(int argc, char **argv)
{
    qv::testbed::runUnderUmockdev(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qv_serial_soak"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Soak test of the serial path on a simulated USB controller."));
    parser.addHelpOption();
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("Run for <n> minutes (default 1)."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed (default: the time)."),
                                  QStringLiteral("n"));
    const QCommandLineOption editor(
        QStringLiteral("editor"),
        QStringLiteral("Run the editor <program> against the controller and sample its memory."),
        QStringLiteral("program"));
    const QCommandLineOption connectedSeconds(
        QStringLiteral("connected-seconds"),
        QStringLiteral("With --editor: unplug <n> seconds after each connection (default 2)."), QStringLiteral("n"),
        QStringLiteral("2"));
    const QCommandLineOption sampleSeconds(
        QStringLiteral("sample-seconds"),
        QStringLiteral("With --editor: sample its memory every <n> seconds (default 30)."), QStringLiteral("n"),
        QStringLiteral("30"));
    const QCommandLineOption reportsPerSecond(
        QStringLiteral("reports-per-second"),
        QStringLiteral("With --editor: report lines the controller sends a second while connected (default 2)."),
        QStringLiteral("n"), QStringLiteral("2"));
    parser.addOptions({minutes, seed, editor, connectedSeconds, sampleSeconds, reportsPerSecond});
    parser.process(app);

    bool minutesOk = false;
    const double runMinutes = parser.value(minutes).toDouble(&minutesOk);
    // Fractions are allowed, so 0.5 is a run of 30 seconds. The upper limit also keeps the later
    // sum in milliseconds within an int: 1440 minutes are 86,400,000 ms.
    if (!minutesOk || runMinutes <= 0 || runMinutes > 24 * 60) {
        std::fprintf(stderr, "--minutes wants a number of minutes between 0 and 1440\n");
        return 2;
    }
    if (parser.isSet(editor)) {
        // Each number has its own flag, because toInt() returns 0 for text it cannot read and only
        // the flag tells that from a typed 0. These options are read only here, so without
        // --editor they have no effect.
        bool connectedOk = false;
        bool sampleOk = false;
        bool reportsOk = false;
        const int connected = parser.value(connectedSeconds).toInt(&connectedOk);
        const int sample = parser.value(sampleSeconds).toInt(&sampleOk);
        const int reports = parser.value(reportsPerSecond).toInt(&reportsOk);
        if (!connectedOk || !sampleOk || connected < 1 || sample < 1) {
            std::fprintf(stderr,
                         "--connected-seconds and --sample-seconds want a whole number of seconds, at least 1\n");
            return 2;
        }
        if (!reportsOk || reports < 1 || reports > 1000) {
            std::fprintf(stderr, "--reports-per-second wants a whole number between 1 and 1000\n");
            return 2;
        }
        std::printf("[SOAK] editor %s, %.1f minutes\n", qPrintable(parser.value(editor)), runMinutes);
        // The cast cuts off any part of a second: 1.5 minutes become 90 seconds.
        qv::testbed::EditorSoakRun run(parser.value(editor), int(runMinutes * 60), connected, sample, reports);
        QObject::connect(&run, &qv::testbed::EditorSoakRun::finished, &app, &QCoreApplication::quit);
        // The start waits for the event loop, since a quit() that came before exec() would be lost
        // and the program would then never end.
        QTimer::singleShot(0, &run, &qv::testbed::EditorSoakRun::start);
        app.exec();
        // quit() makes exec() return 0, so the outcome has to come from the run itself.
        return run.exitCode();
    }

    // The seed is printed below, also when it comes from the clock, so that the same sequence of
    // random numbers can be asked for again with --seed.
    const quint32 runSeed = parser.isSet(seed) ? parser.value(seed).toUInt() : quint32(std::time(nullptr));
    std::printf("[SOAK] seed %u, %.1f minutes\n", runSeed, runMinutes);

    // The run is a local of main and so outlives exec(), which the edit coroutine in SoakRun
    // relies on. It is also destroyed before app, which its timers need while they live.
    qv::testbed::SoakRun run(int(runMinutes * 60), runSeed);
    QObject::connect(&run, &qv::testbed::SoakRun::finished, &app, &QCoreApplication::quit);
    QTimer::singleShot(0, &run, &qv::testbed::SoakRun::start);
    return app.exec();
}
