// The Home page under the X server of $DISPLAY, with the simulated
// controller behind the serial ports: the time from one report to the
// finished repaint of the window, and the event loop's longest stall, the
// repaints and the resident memory while the controller floods reports.

#include "app/main.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_canvas.h"
#include "bench/bench_table.h"
#include "bench/report_lines.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace qv;
using namespace qv::bench;
using namespace std::chrono_literals;

namespace {

// The port is plugged in and later connected under this one name.
const QString portName = QStringLiteral("bench-qv-usb");
constexpr int repaintSamples = 200;
// The run count, flood length and report rate are also written out in the figure names and the
// "median of 3" texts, which have to change with them.
constexpr int floodRuns = 3;
constexpr auto floodLength = 5s;
constexpr double reportsPerSecond = 10'000;
constexpr double frameMs = 1000.0 / 60.0;

const QString repaintFigure = QStringLiteral("Home page: one report to the finished repaint");
const QString stallFigure = QStringLiteral("Home page: longest event-loop stall, 10,000 reports/s for 5 s");
const QString repaintsFigure = QStringLiteral("Home page: canvas repaints during that flood");
const QString memoryFigure = QStringLiteral("Home page: resident memory over three floods");

// When the window last finished a repaint that drew the page's canvas: the
// window's update request is let through first, then stamped.
class RepaintClock : public QObject {
public:
    RepaintClock(QWidget *window, QWidget *canvasViewport)
        : m_window(window)
    {
        // Two widgets share one filter: the window supplies the update requests, the viewport the
        // paints to count. eventFilter() tells them apart by the watched object.
        window->installEventFilter(this);
        canvasViewport->installEventFilter(this);
    }

    Clock::time_point lastRepaintStart() const { return m_lastRepaintStart; }
    Clock::time_point lastRepaintDone() const { return m_lastRepaintDone; }
    qint64 canvasPaints() const { return m_canvasPaints; }

protected:
    // To learn when a repaint is over, the filter sends the window's update request on itself:
    // sendEvent returns only after the window has handled it, painting included. Returning true
    // then keeps the original from being delivered a second time.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched != m_window) {
            ++m_canvasPaints;
            return false;
        }
        // m_isPassing is set while the request is being sent on; without it the filter would catch
        // its own event and recurse without end.
        if (event->type() != QEvent::UpdateRequest || watched != m_window || m_isPassing)
            return false;
        const qint64 paintsBefore = m_canvasPaints;
        const Clock::time_point start = Clock::now();
        m_isPassing = true;
        QCoreApplication::sendEvent(m_window, event);
        m_isPassing = false;
        // An update request that painted other parts of the window but not the canvas leaves both
        // stamps alone, so it can't pass for the answer to a report.
        if (m_canvasPaints > paintsBefore) {
            m_lastRepaintStart = start;
            m_lastRepaintDone = Clock::now();
        }
        return true;
    }

private:
    QWidget *m_window;
    Clock::time_point m_lastRepaintStart{};
    Clock::time_point m_lastRepaintDone{};
    qint64 m_canvasPaints = 0;
    bool m_isPassing = false;
};

void runEventLoopFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds, checking every millisecond.
bool runEventLoopUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limit, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    check.start(1ms);
    // A condition that already holds returns without entering the loop. Otherwise either timer may
    // end it, so the condition is asked once more to tell success from a timeout.
    if (!done())
        loop.exec();
    return done();
}

// Reads the VmRSS line of the process status: "VmRSS:   51200 kB" loses its six-character label,
// is trimmed and cut at the space, which gives 51200. Returns 0 when the file can't be opened or
// has no such line.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Picks a sample without interpolating: for 200 samples and 0.95 it is index 190 of the sorted
// copy. The bound on the index keeps a fraction of 1.0 inside the vector, and an empty one gives
// 0.
double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    return samples.at(std::min(samples.size() - 1, std::size_t(fraction * double(samples.size()))));
}

QString milliseconds(double ms)
{
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', 2);
}

// Hosts the real application in a plain window. The device is shared with the port backend, which
// moves into the application, so the bench keeps its own handle for sending reports.
struct Editor {
    std::shared_ptr<sim::SimulatedDevice> device = std::make_shared<sim::SimulatedDevice>();
    QWidget window;
    QVEditorApp *app = nullptr;

    Editor()
    {
        auto ports = std::make_unique<sim::SimulatedPortBackend>();
        // Plugging in comes before appMain, which takes ownership of the backend; afterwards the
        // bench has no pointer to it.
        ports->plug({sim::SimulatedPortBackend::qvUsbPortInfo(portName), device});
        window.resize(1200, 700);
        app = appMain(&window, AppOptions{nullptr, std::move(ports), QUrl()});
        window.show();
    }
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Each sample: a quiet moment, then one report that changes a key: its
// value, or every other time whether it is on, which redraws the whole key.
void repaintRow(Editor &editor, RepaintClock &clock)
{
    Clock::time_point applied{};
    // Ends the connection with this row: the floods after it must not write to `applied`.
    QObject rowScope;
    QObject::connect(&editor.app->appState(), &AppState::changed, &rowScope, [&] { applied = Clock::now(); });
    std::vector<double> samples, toApplied, toRepaintStart;
    for (int i = 0; i < repaintSamples; ++i) {
        // The pause lets repaints from the previous sample finish, so that they aren't credited to
        // the next report.
        runEventLoopFor(30ms);
        const Clock::time_point sent = Clock::now();
        // Even rounds send a value, odd ones a "B" report, for keys 0 to 11 in turn. Round 0 sends
        // "BV 0 -100" and round 12 "BV 0 -88", so a key never gets the same value twice running
        // and each value report has something to redraw.
        editor.device->sendReport(i % 2 == 0 ? QStringLiteral("BV %1 %2").arg(i % 12).arg(i - 100)
                                             : QStringLiteral("B %1").arg(i % 12));
        // The stamp is compared with the send time because it still holds the previous sample's
        // repaint until a new one finishes.
        if (!runEventLoopUntil([&] { return clock.lastRepaintDone() > sent; }, 1s)) {
            printUnmeasured(repaintFigure, QStringLiteral("≤ 2 ms"), QStringLiteral("no repaint within 1 s"));
            return;
        }
        samples.push_back(millisecondsBetween(sent, clock.lastRepaintDone()));
        toApplied.push_back(millisecondsBetween(sent, applied));
        toRepaintStart.push_back(millisecondsBetween(sent, clock.lastRepaintStart()));
    }
    // The median is judged against the target; the percentile and the longest time are printed as
    // detail only.
    const double typical = median(samples);
    printDetail(QStringLiteral("report to repaint: 95th percentile %1, longest %2; medians from the report: "
                               "applied %3, repaint started %4")
                    .arg(milliseconds(percentile(samples, 0.95)),
                         milliseconds(*std::max_element(samples.begin(), samples.end())),
                         milliseconds(median(toApplied)), milliseconds(median(toRepaintStart))));
    printRow({repaintFigure, milliseconds(typical) + QStringLiteral(" (median)"), QStringLiteral("—"),
              QStringLiteral("—"), QStringLiteral("≤ 2 ms"), typical <= 2.0});
}

struct Flood {
    double longestStallMs = 0;
    double stall99Ms = 0;
    qint64 canvasPaints = 0;
    qint64 reportsSent = 0;
    double seconds = 0;
};

// The controller sends its reports as the USB link does, in one chunk per
// millisecond; the same 1 ms timer notes how long the event loop left it
// waiting, which is the stall.
Flood flood(Editor &editor, RepaintClock &clock, const QStringList &mix)
{
    Flood result;
    std::vector<double> gapsMs;
    const qint64 paintsBefore = clock.canvasPaints();
    const Clock::time_point start = Clock::now();
    Clock::time_point lastTick = start;
    qsizetype next = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        // The gap is noted before the end of the flood is checked, so a stall that runs past the
        // end still counts.
        gapsMs.push_back(std::chrono::duration<double, std::milli>(now - lastTick).count());
        lastTick = now;
        const double elapsed = std::chrono::duration<double>(now - start).count();
        if (elapsed >= std::chrono::duration<double>(floodLength).count()) {
            loop.quit();
            return;
        }
        // The number due follows from the elapsed time, not from the number of ticks, so the rate
        // holds through late ticks: 3 ms in, 30 reports are due, and after a stall of 20 ms the
        // next chunk carries about 200 to catch up.
        const auto due = qint64(elapsed * reportsPerSecond);
        QByteArray chunk;
        for (; result.reportsSent < due; ++result.reportsSent) {
            chunk += mix.at(next).toUtf8() + "\r\n";
            next = (next + 1) % mix.size();
        }
        if (!chunk.isEmpty())
            editor.device->sendRaw(chunk);
    });
    tick.start(1ms);
    loop.exec();
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The clock counts from its creation, so the paints before this flood are subtracted.
    result.canvasPaints = clock.canvasPaints() - paintsBefore;
    // The timer's own period is no stall.
    result.longestStallMs = std::max(0.0, *std::max_element(gapsMs.begin(), gapsMs.end()) - 1.0);
    // A gap of 1.4 ms counts as a stall of 0.4 ms, and a tick that came early, after 0.9 ms, as
    // none.
    result.stall99Ms = std::max(0.0, percentile(gapsMs, 0.99) - 1.0);
    return result;
}

void floodRows(Editor &editor, RepaintClock &clock)
{
    const QStringList mix = realisticReportMix(500);
    std::vector<double> longestStalls;
    std::vector<double> paintsPerFrame;
    std::vector<qint64> residentAfter;
    const qint64 residentBefore = residentKiB();
    for (int run = 0; run < floodRuns; ++run) {
        const Flood result = flood(editor, clock, mix);
        // Reports and repaints still pending from the flood get time to finish before the memory
        // is read.
        runEventLoopFor(200ms);
        residentAfter.push_back(residentKiB());
        longestStalls.push_back(result.longestStallMs);
        // Frames are the number a 60 Hz screen would show in that time: 5 s make 300, so 240
        // repaints are 0.8 per frame.
        const double frames = result.seconds * 1000.0 / frameMs;
        paintsPerFrame.push_back(double(result.canvasPaints) / frames);
        printDetail(QStringLiteral("flood %1: %2 reports in %3 s, longest stall %4, 99th percentile %5, "
                                   "%6 canvas repaints, resident %7 MB")
                        .arg(run + 1)
                        .arg(result.reportsSent)
                        .arg(result.seconds, 0, 'f', 2)
                        .arg(milliseconds(result.longestStallMs), milliseconds(result.stall99Ms))
                        .arg(result.canvasPaints)
                        .arg(double(residentAfter.back()) / 1024.0, 0, 'f', 1));
    }
    // With three floods the median drops a single outlier, so one disturbed run doesn't decide the
    // verdict.
    const double stall = median(longestStalls);
    printRow({stallFigure, milliseconds(stall) + QStringLiteral(" (median of 3)"),
              QStringLiteral("one frame at 60 Hz, %1").arg(milliseconds(frameMs)),
              QStringLiteral("%1×").arg(stall / frameMs, 0, 'f', 2), QStringLiteral("< 16 ms"), stall < 16.0});
    const double perFrame = median(paintsPerFrame);
    printRow({repaintsFigure, QStringLiteral("%1 per frame (median of 3)").arg(perFrame, 0, 'f', 2),
              QStringLiteral("one frame at 60 Hz"), QStringLiteral("%1×").arg(perFrame, 0, 'f', 2),
              QStringLiteral("≤ 1 per frame"), perFrame <= 1.0});
    // Growth from the end of the first flood to the end of the last: what
    // the first one allocates once (caches, pools) is not growth.
    const double growthMB = double(residentAfter.back() - residentAfter.front()) / 1024.0;
    // Dividing KiB by 1024 gives the MB shown. Only a growth of zero or more gets a "+" put before
    // it, since a negative number brings its own sign.
    printRow({memoryFigure, QStringLiteral("%1 MB after the 3rd").arg(double(residentAfter.back()) / 1024.0, 0, 'f', 1),
              QStringLiteral("%1 MB after the 1st (%2 MB before)")
                  .arg(double(residentAfter.front()) / 1024.0, 0, 'f', 1)
                  .arg(double(residentBefore) / 1024.0, 0, 'f', 1),
              QStringLiteral("%1 MB").arg(growthMB, 0, 'f', 1, QLatin1Char(' ')).prepend(growthMB >= 0 ? "+" : ""),
              QStringLiteral("no growth (≤ +1 MB)"), growthMB <= 1.0});
}

} // namespace

int main(int argc, char *argv[])
{
    // The check comes before the QApplication, because Qt's xcb platform aborts the process when
    // it can't reach a display, and no row would be printed.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        const QString reason = QStringLiteral("no X server in $DISPLAY");
        printUnmeasured(repaintFigure, QStringLiteral("≤ 2 ms"), reason);
        printUnmeasured(stallFigure, QStringLiteral("< 16 ms"), reason);
        printUnmeasured(repaintsFigure, QStringLiteral("≤ 1 per frame"), reason);
        printUnmeasured(memoryFigure, QStringLiteral("no growth (≤ +1 MB)"), reason);
        return 1;
    }
    // Qt picks its platform while the QApplication is constructed, so the variable has to be set
    // before that; it also overrides a value from the environment.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    Editor editor;
    RepaintClock clock(&editor.window, editor.app->shell().canvas()->viewport());

    // waitFor runs the event loop until the connection attempt ends, so the window stays alive
    // meanwhile.
    const Result<void> connected =
        QCoro::waitFor(editor.app->serialManager().connect(portName, &editor.app->appState()));
    if (!connected) {
        printUnmeasured(repaintFigure, QStringLiteral("≤ 2 ms"), connected.failure().text.english());
        return 1;
    }
    // The repaints that follow the connection settle before the first sample is taken.
    runEventLoopFor(500ms);
    repaintRow(editor, clock);
    floodRows(editor, clock);
    return 0;
}
