// Bytes per second through SerialManager's receive step: received chunks
// cut into lines, broadcast, and applied to AppState as reports. Rates are
// per second of the UI thread's CPU time, and of the wall clock.

#include "bench/bench_table.h"
#include "bench/report_lines.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QCoreApplication>
#include <QCoroTask>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

using namespace qv;
using namespace qv::bench;

namespace {

constexpr int samples = 9;
// At full speed the link brings up to about a kilobyte per 1 ms USB frame,
// which the reader thread takes as one chunk; slower traffic comes in
// smaller chunks, down to one 64-byte USB packet.
constexpr int frameBytes = 1024;
constexpr double linkBytesPerSecond = 1'000'000;

// Sends the receive step's "[RX]" log lines to /dev/null while it lives,
// so that the figure does not depend on the terminal.
class SilencedStandardOutput {
public:
    SilencedStandardOutput()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        close(devNull);
    }
    ~SilencedStandardOutput()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    SilencedStandardOutput(const SilencedStandardOutput &) = delete;
    SilencedStandardOutput &operator=(const SilencedStandardOutput &) = delete;

private:
    int m_saved;
};

struct Link {
    std::shared_ptr<sim::SimulatedDevice> device = std::make_shared<sim::SimulatedDevice>();
    std::unique_ptr<SerialManager> manager;
    std::unique_ptr<AppState> state;
    qint64 linesSeen = 0;

    Link()
    {
        auto ports = std::make_unique<sim::SimulatedPortBackend>();
        ports->plug({sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("bench-qv-usb")), device});
        manager = std::make_unique<SerialManager>(std::move(ports));
        state = std::make_unique<AppState>(*manager);
        QObject::connect(manager.get(), &SerialManager::lines, [this] { ++linesSeen; });
    }
};

// Time the event loop spent from chunks to the last of their lines
// reaching the listeners of lines. The chunks are handed over a few at a
// time, as a reader thread does, and the handing over is not counted.
Stopwatch::Lap receiveAll(Link &link, const QList<QByteArray> &chunks, qint64 lineCount)
{
    constexpr qsizetype chunksPerTurn = 16;
    const qint64 expected = link.linesSeen + lineCount;
    Stopwatch::Lap spent;
    for (qsizetype first = 0; first < chunks.size(); first += chunksPerTurn) {
        for (qsizetype i = first; i < std::min(first + chunksPerTurn, chunks.size()); ++i)
            link.device->sendRaw(chunks[i]);
        const Stopwatch turn;
        QCoreApplication::processEvents();
        spent += turn.lap();
    }
    const Stopwatch rest;
    while (link.linesSeen < expected)
        QCoreApplication::processEvents();
    spent += rest.lap();
    return spent;
}

QList<QByteArray> cut(const QByteArray &stream, int chunkBytes)
{
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < stream.size(); at += chunkBytes)
        chunks.append(stream.mid(at, chunkBytes));
    return chunks;
}

struct Rate {
    double perCpuSecond;
    double perWallSecond;
};

Rate medianBytesPerSecond(Link &link, const QByteArray &stream, qint64 lineCount, int chunkBytes)
{
    const QList<QByteArray> chunks = cut(stream, chunkBytes);
    SilencedStandardOutput silenced;
    receiveAll(link, chunks, lineCount);
    std::vector<double> cpuRates;
    std::vector<double> wallRates;
    for (int i = 0; i < samples; ++i) {
        const Stopwatch::Lap lap = receiveAll(link, chunks, lineCount);
        cpuRates.push_back(double(stream.size()) / lap.cpuSeconds);
        wallRates.push_back(double(stream.size()) / lap.wallSeconds);
    }
    return {median(cpuRates), median(wallRates)};
}

QString megabytesPerSecond(const Rate &rate)
{
    return QStringLiteral("%1 MB/s CPU (%2 wall)")
        .arg(rate.perCpuSecond / 1e6, 0, 'f', 1)
        .arg(rate.perWallSecond / 1e6, 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    Link link;
    std::optional<Result<void>> connected;
    {
        SilencedStandardOutput silenced;
        connected = QCoro::waitFor(link.manager->connect(QStringLiteral("bench-qv-usb"), link.state.get()));
    }
    const QString figure = QStringLiteral("receive step, 1 KB chunks to applied reports");
    if (!*connected) {
        printUnmeasured(figure, QStringLiteral("≥ 20× the link"), connected->failure().text.english());
        return 1;
    }

    const QStringList lines = realisticReportMix(5000);
    const QByteArray stream = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    printDetail(QStringLiteral("receive step: %1 report lines, %2 bytes per run").arg(lines.size()).arg(stream.size()));

    for (int chunkBytes : {64, 4096}) {
        printDetail(QStringLiteral("receive step: %1-byte chunks %2")
                        .arg(chunkBytes, 4)
                        .arg(megabytesPerSecond(medianBytesPerSecond(link, stream, lines.size(), chunkBytes))));
    }
    const Rate rate = medianBytesPerSecond(link, stream, lines.size(), frameBytes);
    const double ratio = rate.perCpuSecond / linkBytesPerSecond;
    printRow({figure, megabytesPerSecond(rate), QStringLiteral("USB full speed, 1.0 MB/s"),
              QStringLiteral("%1×").arg(ratio, 0, 'f', 1), QStringLiteral("≥ 20× the link"), ratio >= 20.0});
    return 0;
}
