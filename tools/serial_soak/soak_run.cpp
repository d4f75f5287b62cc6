/*
 * Drives the serial path for a set time from one event loop: timers send reports, start edits and
 * pull the plug, while the manager's signals count connections and answers. start() plugs the
 * device in before it starts the timers, because their slots use m_port without a null check. All
 * random choices draw on one generator, so the seed fixes the numbers, while timing decides which
 * slot gets which. finish() stops the timers, prints the last figures and emits finished().
 */
#include "tools/serial_soak/soak_run.h"

#include "tests/support/serial_test_bed/device_wiring.h"
#include "tools/serial_soak/resident_memory.h"

#include <cstdio>

namespace qv::testbed {

namespace {

constexpr int reportIntervalMs = 150;
constexpr int editIntervalMs = 250;
constexpr int minConnectedMs = 4000;
constexpr int maxConnectedMs = 20000;
constexpr int minUnpluggedMs = 200;
constexpr int maxUnpluggedMs = 3000;

} // namespace

SoakRun::SoakRun(int durationSeconds, quint32 seed, QObject *parent)
    : QObject(parent)
    , m_durationSeconds(durationSeconds)
    , m_random(seed)
    , m_appState(m_manager)
    , m_watchdog(m_manager, m_appState)
{
    m_reportTimer.setInterval(reportIntervalMs);
    m_editTimer.setInterval(editIntervalMs);
    // Single shot, because each unplug gets a fresh random delay, set only once the controller is
    // plugged in again.
    m_unplugTimer.setSingleShot(true);
    m_progressTimer.setInterval(60 * 1000);
    connect(&m_reportTimer, &QTimer::timeout, this, &SoakRun::sendReport);
    connect(&m_editTimer, &QTimer::timeout, this, &SoakRun::startEdit);
    connect(&m_unplugTimer, &QTimer::timeout, this, &SoakRun::unplugAndReplug);
    connect(&m_progressTimer, &QTimer::timeout, this, [this] { printFigures("progress"); });
    connect(&m_manager, &SerialManager::changed, this, &SoakRun::noteManagerChange);
    connect(&m_manager, &SerialManager::lines, this, [this](const QString &line) {
        if (line == QStringLiteral("OK"))
            ++m_editsConfirmed;
        else if (line == QStringLiteral("NO"))
            ++m_editsRefused;
    });
}

void SoakRun::start()
{
    m_startRssKb = residentKilobytes(QStringLiteral("self"));
    // The clock must run before the first figures are printed, since they read elapsed().
    m_clock.start();
    printFigures("start");
    // A keyboard mode that refuses some presets, so that "NO" comes too.
    m_device.setKeyboardMode(sim::SimulatedDevice::kRestrictedKeyboardMode);
    m_port = m_bed.plug(PortDescriptor::qvController());
    attachDevice(m_port, &m_device);
    m_watchdog.start();
    m_reportTimer.start();
    m_editTimer.start();
    m_progressTimer.start();
    scheduleUnplug();
    QTimer::singleShot(m_durationSeconds * 1000, this, &SoakRun::finish);
}

void SoakRun::sendReport()
{
    // A report that no host could read is neither sent nor counted, so the figure leaves out the
    // unplugged spells.
    if (!m_port->isHostOpen())
        return;
    const int button = int(m_random.bounded(12));
    switch (m_random.bounded(4)) {
    // The upper bound of bounded() is exclusive: the value runs from -24 to 24, and the preset
    // below from 1 to 12.
    case 0: m_device.sendReport(QStringLiteral("BV %1 %2").arg(button).arg(int(m_random.bounded(-24, 25)))); break;
    case 1: m_device.sendReport(QStringLiteral("B %1").arg(button)); break;
    case 2: m_device.sendReport(QStringLiteral("PR %1").arg(int(m_random.bounded(1, 13)))); break;
    default: m_device.sendReport(QStringLiteral("HStats %1 0 1 0").arg(int(m_random.bounded(2)))); break;
    }
    ++m_reportsSent;
}

void SoakRun::startEdit()
{
    if (m_editPending || !m_appState.isConnected())
        return;
    // Set before the call, because a QCoro task runs at once up to its first suspension. If the
    // toggle ended without suspending, a flag set afterwards would stay true and block every later
    // edit.
    m_editPending = true;
    ++m_editsSent;
    runEdit(int(m_random.bounded(12)));
}

QCoro::Task<void> SoakRun::runEdit(int preset)
{
    // This object lives until the event loop has ended.
    co_await m_appState.togglePreset(preset);
    m_editPending = false;
}

void SoakRun::scheduleUnplug()
{
    // The + 1 makes 20000 ms a possible draw. The time counts from plugging in, so connecting
    // takes its share of it.
    m_unplugTimer.start(int(m_random.bounded(minConnectedMs, maxConnectedMs + 1)));
}

void SoakRun::unplugAndReplug()
{
    // m_port keeps pointing at the unplugged port until the replug below, and sendReport() still
    // asks it isHostOpen() meanwhile, so the port object has to outlast the unplugging.
    m_bed.unplug(m_port);
    ++m_unplugs;
    QTimer::singleShot(int(m_random.bounded(minUnpluggedMs, maxUnpluggedMs + 1)), this, [this] {
        m_port = m_bed.plug(PortDescriptor::qvController());
        attachDevice(m_port, &m_device);
        scheduleUnplug();
    });
}

void SoakRun::noteManagerChange()
{
    // Only the step from unconnected to connected counts; a further change signal during the same
    // connection adds nothing.
    if (m_manager.isConnected() && !m_wasConnected)
        ++m_connects;
    m_wasConnected = m_manager.isConnected();
}

void SoakRun::printFigures(const char *when)
{
    // The first connection is not a reconnect: 5 connects give 4 reconnects, and 0 give 0 instead
    // of -1.
    std::printf("[SOAK] %s after %llds: edits sent=%d confirmed=%d refused=%d, reports sent=%d, "
                "unplugs=%d, connects=%d (reconnects=%d), RSS start=%ld kB now=%ld kB\n",
                when, static_cast<long long>(m_clock.elapsed() / 1000), m_editsSent, m_editsConfirmed, m_editsRefused,
                m_reportsSent, m_unplugs, m_connects, m_connects > 0 ? m_connects - 1 : 0, m_startRssKb,
                residentKilobytes(QStringLiteral("self")));
    std::fflush(stdout);
}

void SoakRun::finish()
{
    m_reportTimer.stop();
    m_editTimer.stop();
    m_unplugTimer.stop();
    m_progressTimer.stop();
    printFigures("end");
    Q_EMIT finished();
}

} // namespace qv::testbed
