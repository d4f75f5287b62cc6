// Start-up time, resident memory and idle CPU of QV_Editor under the X
// server of $DISPLAY, each beside an empty Qt Widgets window built by the
// same build and launched the same way in the same run; start-up also beside
// a window that shows one line of text.

#include "bench/bench_table.h"
#include "bench/launched_program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <memory>
#include <tuple>

using namespace qv::bench;
using namespace std::chrono_literals;

namespace {

// The QV_ macros must expand to string literals, as QStringLiteral takes nothing else. The Program
// constants below copy these strings while the file's globals are initialised, so these must stay
// declared above them.
const QString editorProgram = QStringLiteral(QV_EDITOR_PROGRAM);
const QString emptyWindowProgram = QStringLiteral(QV_EMPTY_WINDOW_PROGRAM);
const QString textWindowProgram = QStringLiteral(QV_TEXT_WINDOW_PROGRAM);
const QString probe = QStringLiteral(QV_FIRST_FRAME_PROBE);
const QString demoConnected = QStringLiteral("[CONNECT] result for demo-qv-usb: null");

// Warm-up rounds launch the programs like the others but their times are dropped: 2 + 15 rounds of
// three programs make at least 51 launches, of which 45 give samples.
constexpr int warmUpRounds = 2;
constexpr int startupRounds = 15;
constexpr int memoryPairs = 5;
constexpr int idleRunsEach = 3;
// The memory figure's name and a message in settledResidentKiB spell out these 3 s, and
// startupRows spells out the 30 s and 3 launches below, so texts and values have to change
// together.
constexpr auto settleAfterFirstFrame = 3s;
constexpr auto idleWindow = 20s;
constexpr auto frameLimit = 30s;
constexpr int launchAttempts = 3;

const QString startupFigure = QStringLiteral("start-up: launch to first frame, Xvfb");
const QString startupTextFigure = QStringLiteral("start-up: launch to first frame, Xvfb, against text");
const QString memoryFigure = QStringLiteral("resident memory 3 s after start-up, connected (--demo)");
const QString idleScanningFigure = QStringLiteral("idle CPU, Home page, watchdog scanning ports");
const QString idleConnectedFigure = QStringLiteral("idle CPU, Home page, watchdog, connected (--demo)");

struct Program {
    QString path;
    QStringList arguments;
};

const Program editor{editorProgram, {}};
const Program demoEditor{editorProgram, {QStringLiteral("--demo")}};
const Program emptyWindow{emptyWindowProgram, {}};
const Program textWindow{textWindowProgram, {}};

// Launches program and waits for its first frame. A run that dies before
// it (under Xvfb one now and then does) is noted and launched again; null
// when no run drew a frame.
std::unique_ptr<LaunchedProgram> launchToFirstFrame(const Program &program)
{
    for (int attempt = 1; attempt <= launchAttempts; ++attempt) {
        auto run = std::make_unique<LaunchedProgram>(program.path, program.arguments, probe);
        // The run's output is read only while waitUntil turns the event loop, so the first-frame
        // stamp arrives in here. Watching hasEnded() too lets a run that dies early be retried at
        // once rather than after 30 s.
        waitUntil([&] { return run->firstFrameSeconds() || run->hasEnded(); }, frameLimit);
        if (run->firstFrameSeconds())
            return run;
        printDetail(QStringLiteral("no first frame from %1, attempt %2 of %3: %4")
                        .arg(QFileInfo(program.path).fileName())
                        .arg(attempt)
                        .arg(launchAttempts)
                        .arg(run->endText()));
        // A run still alive has used up the whole 30 s, so it is not tried again; leaving the
        // function destroys it, which kills the process.
        if (!run->hasEnded())
            return nullptr;
    }
    return nullptr;
}

// Waits until the program has shown its first frame settleAfterFirstFrame ago.
void waitForSettling(LaunchedProgram &run)
{
    // Needs a run whose first frame has come, as the value is dereferenced here. Both times count
    // from the launch: with a first frame at 0.4 s the wait lasts until 3.4 s.
    const double settled = *run.firstFrameSeconds() + std::chrono::duration<double>(settleAfterFirstFrame).count();
    waitUntil([&] { return run.secondsRunning() >= settled; }, frameLimit);
}

QString milliseconds(double seconds)
{
    return QStringLiteral("%1 ms").arg(seconds * 1000.0, 0, 'f', 1);
}

QString megabytes(double kib)
{
    // MB here is a million bytes, while the input is in units of 1024: 50000 KiB gives 51.2 MB.
    return QStringLiteral("%1 MB").arg(kib * 1024.0 / 1e6, 0, 'f', 1);
}

struct StartupSamples {
    std::vector<double> firstFrame;
    std::vector<double> application;
};

bool measureStartup(const Program &program, StartupSamples &samples, bool keep)
{
    // run owns the process, so each program is killed on return, before the next one is launched.
    const auto run = launchToFirstFrame(program);
    if (!run)
        return false;
    if (keep) {
        samples.firstFrame.push_back(*run->firstFrameSeconds());
        samples.application.push_back(run->applicationSeconds().value_or(0.0));
    }
    return true;
}

void startupRows()
{
    // The positions matter: samples runs parallel to this list, and the medians below take 0 as
    // the editor, 1 as the empty window and 2 as the text window.
    const std::vector<const Program *> programs{&editor, &emptyWindow, &textWindow};
    std::vector<StartupSamples> samples(programs.size());
    // In turns, the order rotated each round, so that drift in the machine's
    // load falls on all alike.
    for (int round = 0; round < warmUpRounds + startupRounds; ++round) {
        const bool keep = round >= warmUpRounds;
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            // Round 0 runs 0, 1, 2, round 1 runs 1, 2, 0 and round 2 runs 2, 0, 1; over the 15
            // kept rounds each program has each place five times.
            const std::size_t which = (turn + std::size_t(round)) % programs.size();
            if (!measureStartup(*programs[which], samples[which], keep)) {
                const QString reason = QStringLiteral("no first frame in 3 launches, or none within 30 s");
                printUnmeasured(startupFigure, QStringLiteral("≤ 1.2×"), reason);
                printUnmeasured(startupTextFigure, QStringLiteral("≤ 1.3×"), reason);
                return;
            }
        }
    }
    const double editorSeconds = median(samples[0].firstFrame);
    const double emptySeconds = median(samples[1].firstFrame);
    const double textSeconds = median(samples[2].firstFrame);
    const auto application = [&](std::size_t which) { return median(samples[which].application); };
    printDetail(QStringLiteral("start-up: launch to application object: editor %1, empty window %2, text window %3")
                    .arg(milliseconds(application(0)), milliseconds(application(1)), milliseconds(application(2))));
    // Differences of medians, not medians of per-run differences, so the two parts add up to the
    // median first-frame time.
    printDetail(
        QStringLiteral("start-up: application object to first frame: editor %1, empty window %2, text window %3")
            .arg(milliseconds(editorSeconds - application(0)), milliseconds(emptySeconds - application(1)),
                 milliseconds(textSeconds - application(2))));
    for (const auto &[figure, reference, referenceSeconds, bound] :
         {std::tuple{startupFigure, QStringLiteral("empty window "), emptySeconds, 1.2},
          std::tuple{startupTextFigure, QStringLiteral("text window "), textSeconds, 1.3}}) {
        // The unrounded ratio is judged: 230 ms against 200 ms is 1.15× and met at 1.2, while
        // 1.204 prints as 1.20× and is not met.
        const double ratio = editorSeconds / referenceSeconds;
        printRow({figure, milliseconds(editorSeconds), reference + milliseconds(referenceSeconds),
                  QStringLiteral("%1×").arg(ratio, 0, 'f', 2), QStringLiteral("≤ %1×").arg(bound, 0, 'f', 1),
                  ratio <= bound});
    }
}

std::optional<qint64> settledResidentKiB(const Program &program, bool connects)
{
    const auto run = launchToFirstFrame(program);
    if (!run)
        return std::nullopt;
    waitForSettling(*run);
    // Checked once without further waiting, because the figure is defined for a fixed moment after
    // the first frame.
    if (connects && !run->outputSeconds(demoConnected)) {
        printDetail(QStringLiteral("memory: the editor had not connected the simulated controller 3 s after start-up"));
        return std::nullopt;
    }
    return run->residentKiB();
}

void memoryRow()
{
    std::vector<double> editorKiB;
    std::vector<double> emptyKiB;
    for (int pair = 0; pair < memoryPairs; ++pair) {
        // The editor's run is destroyed inside the call, so the empty window is measured without
        // it; alternating the two spreads drift over both.
        const std::optional<qint64> editorResident = settledResidentKiB(demoEditor, true);
        const std::optional<qint64> emptyResident = settledResidentKiB(emptyWindow, false);
        if (!editorResident || !emptyResident) {
            printUnmeasured(memoryFigure, QStringLiteral("≤ 1.3× + 20 MB"),
                            QStringLiteral("no first frame, or not connected"));
            return;
        }
        editorKiB.push_back(double(*editorResident));
        emptyKiB.push_back(double(*emptyResident));
    }
    const double editorResident = median(editorKiB);
    const double emptyResident = median(emptyKiB);
    // 20 MB is 19531.25 KiB. With an empty window of 40000 KiB the limit is 52000 + 19531.25 =
    // 71531.25 KiB, printed as 73.2 MB. The ratio column is for reading only; this sum decides.
    const double allowedKiB = 1.3 * emptyResident + 20e6 / 1024.0;
    printRow({memoryFigure, megabytes(editorResident), QStringLiteral("empty window ") + megabytes(emptyResident),
              QStringLiteral("%1×").arg(editorResident / emptyResident, 0, 'f', 2),
              QStringLiteral("≤ 1.3× + 20 MB (%1)").arg(megabytes(allowedKiB)), editorResident <= allowedKiB});
}

// Percent of one core used by each run over the idle window.
std::vector<double> idlePercents(const std::vector<std::unique_ptr<LaunchedProgram>> &runs)
{
    std::vector<double> before;
    for (const auto &run : runs)
        before.push_back(run->cpuSeconds().value_or(0.0));
    const Clock::time_point start = Clock::now();
    // The condition never holds, so this waits the full 20 s while the event loop goes on reading
    // the programs' output.
    waitUntil([] { return false; }, idleWindow);
    // Measured, as the wait ends on a timer tick and can overrun. 0.05 s of CPU time over 20 s
    // gives 0.25 %.
    const double elapsed = secondsSince(start);
    std::vector<double> percents;
    for (std::size_t i = 0; i < runs.size(); ++i)
        percents.push_back((runs[i]->cpuSeconds().value_or(before[i]) - before[i]) / elapsed * 100.0);
    return percents;
}

void idleRows()
{
    // Idle programs hardly compete, so all runs share one idle window.
    std::vector<std::unique_ptr<LaunchedProgram>> scanning, connected, empty;
    for (int i = 0; i < idleRunsEach; ++i) {
        // Three rounds start nine programs, and the vectors keep them all running; on an early
        // return their destruction kills them.
        for (auto [group, program] :
             {std::pair{&scanning, &editor}, std::pair{&connected, &demoEditor}, std::pair{&empty, &emptyWindow}}) {
            auto run = launchToFirstFrame(*program);
            if (!run) {
                printUnmeasured(idleScanningFigure, QStringLiteral("< 0.5 % of one core"),
                                QStringLiteral("no first frame"));
                printUnmeasured(idleConnectedFigure, QStringLiteral("< 0.5 % of one core"),
                                QStringLiteral("no first frame"));
                return;
            }
            group->push_back(std::move(run));
        }
    }
    for (auto *group : {&scanning, &connected, &empty}) {
        for (const auto &run : *group)
            waitForSettling(*run);
    }
    for (const auto &run : connected) {
        if (!waitUntil([&] { return run->outputSeconds(demoConnected).has_value(); }, frameLimit)) {
            printUnmeasured(idleConnectedFigure, QStringLiteral("< 0.5 % of one core"),
                            QStringLiteral("not connected"));
            return;
        }
    }

    // The order fixes the positions groupMedian relies on: 0 to 2 scanning, 3 to 5 connected, 6 to
    // 8 empty. Moving leaves null pointers in the three groups, so they must not be used
    // afterwards.
    std::vector<std::unique_ptr<LaunchedProgram>> all;
    for (auto *group : {&scanning, &connected, &empty}) {
        for (auto &run : *group)
            all.push_back(std::move(run));
    }
    const std::vector<double> percents = idlePercents(all);
    const auto groupMedian = [&](int group) {
        return median(std::vector<double>(percents.begin() + group * idleRunsEach,
                                          percents.begin() + (group + 1) * idleRunsEach));
    };
    const double emptyPercent = groupMedian(2);
    const QString reference = QStringLiteral("empty window %1 %").arg(emptyPercent, 0, 'f', 2);
    // The target is absolute: the empty window is printed beside it but does not enter the
    // verdict, and exactly 0.5 % is not met.
    for (const auto &[figure, group] : {std::pair{idleScanningFigure, 0}, std::pair{idleConnectedFigure, 1}}) {
        const double percent = groupMedian(group);
        printRow({figure, QStringLiteral("%1 %").arg(percent, 0, 'f', 2), reference, QStringLiteral("—"),
                  QStringLiteral("< 0.5 % of one core"), percent < 0.5});
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the first launch, as QProcess signals, timers and event loops depend on
    // it.
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        const QString reason = QStringLiteral("no X server in $DISPLAY");
        printUnmeasured(startupFigure, QStringLiteral("≤ 1.2×"), reason);
        printUnmeasured(startupTextFigure, QStringLiteral("≤ 1.3×"), reason);
        printUnmeasured(memoryFigure, QStringLiteral("≤ 1.3× + 20 MB"), reason);
        printUnmeasured(idleScanningFigure, QStringLiteral("< 0.5 % of one core"), reason);
        printUnmeasured(idleConnectedFigure, QStringLiteral("< 0.5 % of one core"), reason);
        return 1;
    }
    startupRows();
    memoryRow();
    idleRows();
    return 0;
}
