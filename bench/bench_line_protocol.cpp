// Report lines applied per second by AppState::applyDeviceCommand on one
// thread, for a mix of all nineteen reports, with the cost of each kind.
// Rates are per second of the thread's CPU time, and of the wall clock.

#include "bench/bench_table.h"
#include "bench/report_lines.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QCoreApplication>
#include <QLocale>

using namespace qv;
using namespace qv::bench;

namespace {

constexpr int samples = 15;

struct Rate {
    double perCpuSecond;
    double perWallSecond;
};

// Only the applying is timed; the lines are built by the callers beforehand.
Stopwatch::Lap applyAll(AppState &state, const QStringList &lines)
{
    const Stopwatch stopwatch;
    for (const QString &line : lines)
        state.applyDeviceCommand(line);
    return stopwatch.lap();
}

// Gives the median rate over the timed passes, separately for CPU and wall time, so the two
// numbers may come from different passes.
Rate medianLinesPerSecond(AppState &state, const QStringList &lines)
{
    // An untimed pass comes first, so that each timed one starts from the state these same lines
    // left behind and one-time costs stay out.
    applyAll(state, lines);
    std::vector<double> cpuRates;
    std::vector<double> wallRates;
    for (int i = 0; i < samples; ++i) {
        const Stopwatch::Lap lap = applyAll(state, lines);
        cpuRates.push_back(double(lines.size()) / lap.cpuSeconds);
        wallRates.push_back(double(lines.size()) / lap.wallSeconds);
    }
    return {median(cpuRates), median(wallRates)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    SerialManager manager;
    AppState state(manager);
    // A fixed locale groups the digits the same way on any system, as in the target text.
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    const QStringList mix = realisticReportMix(2000);
    const Rate rate = medianLinesPerSecond(state, mix);

    static const char *const kinds[] = {"BV",   "B",      "P",      "PN",       "PS",       "PV", "T",
                                        "TO",   "K",      "CANCEL", "TCANCEL",  "NAME",     "PR", "HMode",
                                        "HKey", "HScale", "HStats", "HIndexes", "HChannels"};
    // The index pairs each name with the line at the same place in reportLinesOfEachKind, so the
    // order of kinds and the count of 19 have to match that list.
    for (int kind = 0; kind < 19; ++kind) {
        QStringList lines;
        // Each round supplies one line of the kind, giving 500 lines that can differ from round to
        // round.
        for (int round = 0; round < 500; ++round)
            lines.append(reportLinesOfEachKind(round).at(kind));
        printDetail(QStringLiteral("line protocol: %1 %2 ns per line")
                        .arg(QLatin1String(kinds[kind]), -10)
                        .arg(1e9 / medianLinesPerSecond(state, lines).perCpuSecond, 0, 'f', 0));
    }
    printDetail(
        QStringLiteral("line protocol: unmatched  %1 ns per line")
            .arg(1e9 / medianLinesPerSecond(state, QStringList(10000, unmatchedLine())).perCpuSecond, 0, 'f', 0));

    // A million lines a second leaves 1 µs of CPU time per line. The wall rate is shown but not
    // judged.
    constexpr double target = 1'000'000;
    printRow({QStringLiteral("report lines applied per second, mix of the nineteen, one thread"),
              QStringLiteral("%1 lines/s CPU (%2 wall)")
                  .arg(english.toString(qint64(rate.perCpuSecond)), english.toString(qint64(rate.perWallSecond))),
              QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("≥ 1,000,000 lines/s"),
              rate.perCpuSecond >= target});
    return 0;
}
