#pragma once

#include <QString>

#include <chrono>
#include <vector>

namespace qv::bench {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> samples);

// Seconds since start, as a double.
double secondsSince(Clock::time_point start);

// Wall-clock time and the calling thread's CPU time since it was started.
// On a shared machine other programs stretch the first; the second counts
// only the work of the thread measured.
class Stopwatch {
public:
    struct Lap {
        double wallSeconds = 0.0;
        double cpuSeconds = 0.0;
        Lap &operator+=(const Lap &other);
    };

    Stopwatch();
    Lap lap() const;

private:
    Clock::time_point m_wallStart;
    double m_cpuStart;
};

// One row of the benchmark table. Rows go to standard output as
// tab-separated fields after the word "row"; scripts/bench.sh lays them out.
struct Row {
    QString figure;
    QString measured;
    QString reference = QStringLiteral("—");
    QString ratio = QStringLiteral("—");
    QString target;
    bool met = false;
};

void printRow(const Row &row);
// A row that could not be measured, with the reason in place of the figure.
void printUnmeasured(const QString &figure, const QString &target, const QString &reason);
// A line of detail for people reading the run; goes to standard error.
void printDetail(const QString &text);

} // namespace qv::bench
