// How soon QV_Editor connects and lets go of the simulated controller on the
// real libserialport (a umockdev test bed), measured from outside the
// program: from its launch, from a plug-in and from an unplug to the log line
// that says it is done.

#include "bench/bench_table.h"
#include "bench/launched_program.h"
#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/umockdev_launcher.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

using namespace qv::bench;
using namespace qv::testbed;
using namespace std::chrono_literals;

namespace {

const QString editorProgram = QStringLiteral(QV_EDITOR_PROGRAM);
const QString probe = QStringLiteral(QV_FIRST_FRAME_PROBE);
// Both lines are looked up in the editor's output, so they have to follow its log wording;
// otherwise the waits below run to their limit.
const QString connectedLine = QStringLiteral("[CONNECT] result for /dev/ttyACM0: null");
const QString disconnectedLine = QStringLiteral("[TICK] disconnected due to port gone");

constexpr int launches = 7;
constexpr int replugs = 12;
// The messages for unmeasured rows spell this limit out as "10 s", so change them together.
constexpr auto eventLimit = 10s;

const QString launchFigure = QStringLiteral("connect: launch to connected, controller plugged in");
const QString plugFigure = QStringLiteral("connect: plug-in to connected");
const QString unplugFigure = QStringLiteral("connect: unplug to \"disconnected\"");
const QString launchTarget = QStringLiteral("≤ 0.5 s");
const QString plugTarget = QStringLiteral("≤ 0.5 s");
const QString unplugTarget = QStringLiteral("≤ 0.2 s");

QString milliseconds(double seconds)
{
    return QStringLiteral("%1 ms").arg(seconds * 1000.0, 0, 'f', 1);
}

// Takes the times by value because it sorts them, and needs at least one. The median is the figure
// shown, but the slowest time decides the verdict: 300, 310 and 520 ms against a bound of 0.5 s
// show 310 ms and still miss the target.
void printTimes(const QString &figure, std::vector<double> seconds, double bound, const QString &target)
{
    std::sort(seconds.begin(), seconds.end());
    QStringList all;
    for (double value : seconds)
        all.append(QString::number(value * 1000.0, 'f', 0));
    printDetail(QStringLiteral("%1, each in ms: %2").arg(figure, all.join(u' ')));
    const double middle = median(seconds);
    printRow({figure, milliseconds(middle),
              QStringLiteral("slowest of %1: %2").arg(seconds.size()).arg(milliseconds(seconds.back())),
              QStringLiteral("—"), target, seconds.back() <= bound});
}

// Waits a random time, so that the events fall on every phase of the
// editor's two-second tick.
void pause(QRandomGenerator &random)
{
    // The condition never holds, so the wait lasts its full random time, from 500 to 2499 ms, as
    // bounded() leaves out its upper end.
    waitUntil([] { return false; }, std::chrono::milliseconds(random.bounded(500, 2500)));
}

class ConnectBench {
public:
    ConnectBench()
    {
        // The controller is plugged in before any launch, so the launch row measures an editor
        // that finds it already there.
        m_port = m_bed.plug(PortDescriptor::qvController());
        attachDevice(m_port, &m_device);
    }

    // Starts a new editor for each sample, so each time counts from that program's own launch. On
    // a failure it returns false, and main() then leaves out the replug rows.
    bool launchRow()
    {
        std::vector<double> seconds;
        for (int launch = 0; launch < launches; ++launch) {
            LaunchedProgram run(editorProgram, {}, probe);
            // The wait also ends when the program does, so an early exit is reported at once
            // instead of after the full limit. The second check then tells a connection from an
            // exit.
            if (!waitUntil([&] { return run.outputSeconds(connectedLine) || run.hasEnded(); }, eventLimit)
                || !run.outputSeconds(connectedLine)) {
                printUnmeasured(launchFigure, launchTarget,
                                QStringLiteral("not connected within 10 s: ") + run.endText());
                return false;
            }
            seconds.push_back(*run.outputSeconds(connectedLine));
            run.stop();
            // The controller sees the port closed before the next launch.
            waitUntil([&] { return !m_port->isHostOpen(); }, eventLimit);
        }
        printTimes(launchFigure, seconds, 0.5, launchTarget);
        return true;
    }

    // Keeps one editor running through all rounds, unlike the launch row. The two rows are printed
    // only after the last round; a round that times out reports its own figure as unmeasured and
    // drops the times gathered so far.
    void replugRows()
    {
        // The fixed seed gives the same sequence of pauses in each run of the bench, so that runs
        // can be compared.
        QRandomGenerator random(22);
        LaunchedProgram run(editorProgram, {}, probe);
        if (!waitUntil([&] { return run.outputSeconds(connectedLine).has_value(); }, eventLimit)) {
            printUnmeasured(plugFigure, plugTarget, QStringLiteral("not connected after the launch"));
            printUnmeasured(unplugFigure, unplugTarget, QStringLiteral("not connected after the launch"));
            return;
        }
        std::vector<double> plugSeconds;
        std::vector<double> unplugSeconds;
        for (int replug = 0; replug < replugs; ++replug) {
            pause(random);
            // The time is taken before the unplug and handed to outputSeconds, so that a
            // disconnect logged in an earlier round is not taken for this one. Unplugged at 8.00 s
            // and logged at 8.12 s gives 0.12 s.
            const double unplugged = run.secondsRunning();
            m_bed.unplug(m_port);
            if (!waitUntil([&] { return run.outputSeconds(disconnectedLine, unplugged).has_value(); }, eventLimit)) {
                printUnmeasured(unplugFigure, unplugTarget, QStringLiteral("no disconnect within 10 s"));
                return;
            }
            unplugSeconds.push_back(*run.outputSeconds(disconnectedLine, unplugged) - unplugged);

            pause(random);
            const double plugged = run.secondsRunning();
            // A plug-in returns a new port, which must replace m_port because the next round
            // unplugs through it. The same simulated device is attached to it again.
            m_port = m_bed.plug(PortDescriptor::qvController());
            attachDevice(m_port, &m_device);
            if (!waitUntil([&] { return run.outputSeconds(connectedLine, plugged).has_value(); }, eventLimit)) {
                printUnmeasured(plugFigure, plugTarget, QStringLiteral("not connected within 10 s of a plug-in"));
                return;
            }
            plugSeconds.push_back(*run.outputSeconds(connectedLine, plugged) - plugged);
        }
        printTimes(plugFigure, plugSeconds, 0.5, plugTarget);
        printTimes(unplugFigure, unplugSeconds, 0.2, unplugTarget);
    }

private:
    SerialTestBed m_bed;
    qv::sim::SimulatedDevice m_device;
    SimulatedPort *m_port = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    runUnderUmockdev(argc, argv);
    QCoreApplication application(argc, argv);
    // This process itself has no window, but the editor it launches needs the display, so all
    // three figures are reported as unmeasured without one.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        const QString reason = QStringLiteral("no X server in $DISPLAY");
        printUnmeasured(launchFigure, launchTarget, reason);
        printUnmeasured(plugFigure, plugTarget, reason);
        printUnmeasured(unplugFigure, unplugTarget, reason);
        return 1;
    }
    ConnectBench bench;
    if (bench.launchRow())
        bench.replugRows();
    return 0;
}
