/*
 * Reduces samples to a median, takes wall and CPU times, and prints results. A Stopwatch stores
 * both clocks when constructed and lap() subtracts them without resetting, so it must be read on
 * the thread that made it. Table rows go to standard output and details to standard error, which
 * keeps the rows parseable.
 */
#include "bench/bench_table.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace qv::bench {

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    // nth_element reorders the by-value copy only. For 4, 1, 3, 2 the middle is index 2, holding
    // 3; the largest value before it is 2, so the median is 2.5.
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1)
        return *middle;
    const double upper = *middle;
    const double lower = *std::max_element(samples.begin(), middle);
    return (lower + upper) / 2.0;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

namespace {

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

Stopwatch::Lap &Stopwatch::Lap::operator+=(const Lap &other)
{
    wallSeconds += other.wallSeconds;
    cpuSeconds += other.cpuSeconds;
    return *this;
}

Stopwatch::Stopwatch()
    : m_wallStart(Clock::now())
    , m_cpuStart(threadCpuSeconds())
{
}

Stopwatch::Lap Stopwatch::lap() const
{
    return {secondsSince(m_wallStart), threadCpuSeconds() - m_cpuStart};
}

namespace {

void printFields(const QStringList &fields)
{
    // A tab or newline inside a field would shift the columns. Flushing makes each row appear at
    // once even when output is piped.
    std::fputs(("row\t" + fields.join(u'\t') + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

void printRow(const Row &row)
{
    printFields({row.figure, row.measured, row.reference, row.ratio, row.target,
                 row.met ? QStringLiteral("met") : QStringLiteral("NOT MET")});
}

void printUnmeasured(const QString &figure, const QString &target, const QString &reason)
{
    printFields({figure, QStringLiteral("not measured: ") + reason, QStringLiteral("—"), QStringLiteral("—"), target,
                 QStringLiteral("—")});
}

void printDetail(const QString &text)
{
    std::fputs(("  " + text + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

} // namespace qv::bench
