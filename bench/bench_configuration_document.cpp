// Time of AppState::applyDeviceJson on the full document the simulated
// controller sends in reply to "CONFIG", in the thread's CPU time and on
// the wall clock.

#include "bench/bench_table.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace qv;
using namespace qv::bench;

namespace {

constexpr int samples = 15;
// Each sample times a whole batch and divides by its size, so that the cost of reading the clocks
// hardly counts.
constexpr int applicationsPerSample = 2000;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    SerialManager manager;
    AppState state(manager);

    const sim::SimulatedDevice device;
    const QByteArray line = QJsonDocument(device.configDocument()).toJson(QJsonDocument::Compact);
    // The document goes through its text form and back, so the state gets what decoding a received
    // line yields, and the same bytes serve the decoding loop below.
    const QJsonObject document = QJsonDocument::fromJson(line).object();
    printDetail(QStringLiteral("configuration document: %1 bytes, %2 keys").arg(line.size()).arg(document.size()));

    // An untimed first application proves that the document is accepted. It also means that the
    // timed ones all apply a document the state has already been given.
    if (!state.applyDeviceJson(document)) {
        printUnmeasured(QStringLiteral("applyDeviceJson, full document"), QStringLiteral("≤ 100 µs"),
                        QStringLiteral("the document was rejected"));
        return 1;
    }

    std::vector<double> applyCpu;
    std::vector<double> applyWall;
    std::vector<double> parseCpu;
    for (int i = 0; i < samples; ++i) {
        const Stopwatch applying;
        for (int j = 0; j < applicationsPerSample; ++j)
            state.applyDeviceJson(document);
        const Stopwatch::Lap applied = applying.lap();
        // Seconds per batch become microseconds per application: a lap of 0.1 s over 2000
        // applications is 50 µs.
        applyCpu.push_back(applied.cpuSeconds / applicationsPerSample * 1e6);
        applyWall.push_back(applied.wallSeconds / applicationsPerSample * 1e6);

        // Decoding is timed by its own stopwatch, so it stays out of the applyDeviceJson figure.
        const Stopwatch parsing;
        for (int j = 0; j < applicationsPerSample; ++j)
            QJsonDocument::fromJson(line);
        parseCpu.push_back(parsing.lap().cpuSeconds / applicationsPerSample * 1e6);
    }
    const double applyMicroseconds = median(applyCpu);
    printDetail(QStringLiteral("configuration document: decoding the line as JSON takes %1 µs CPU besides")
                    .arg(median(parseCpu), 0, 'f', 1));

    // The CPU median alone decides the verdict; the wall time is only shown. A missed target still
    // ends with exit code 0.
    printRow({QStringLiteral("applyDeviceJson, full document"),
              QStringLiteral("%1 µs CPU (%2 wall)").arg(applyMicroseconds, 0, 'f', 1).arg(median(applyWall), 0, 'f', 1),
              QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("≤ 100 µs"), applyMicroseconds <= 100.0});
    return 0;
}
