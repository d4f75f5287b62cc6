/*
 * Runs the editor as a child process for a set time against a simulated controller that is
 * unplugged and plugged in again over and over, and prints how the editor's resident memory
 * develops. A successful connection, read from the editor's output, arms the unplug timer; the
 * unplug is followed by a replug, and the editor's next connection starts the next round. Reports
 * and memory samples run on timers of their own. Every end, whether time is up, the editor quits
 * or it cannot start, goes through finish(), which acts only once.
 */
#include "tools/serial_soak/editor_soak_run.h"

#include "tests/support/serial_test_bed/device_wiring.h"
#include "tools/serial_soak/resident_memory.h"

#include <algorithm>
#include <cstdio>

namespace qv::testbed {

namespace {

// How long the controller stays away before it is plugged in again.
constexpr int unpluggedMs = 500;
// Start-up, the first connection and the heap's first growth are over by then.
constexpr qint64 settledSeconds = 120;

// Sent one at a time in this order, then from the start again.
const QStringList reports{
    QStringLiteral("B 3"),
    QStringLiteral("BV 4 -12"),
    QStringLiteral("PV 3 1 2 3 4 5 6 7 8 9 10 11 12"),
    QStringLiteral("HChannels 1 2 3 4"),
};

} // namespace

EditorSoakRun::EditorSoakRun(QString editorProgram, int durationSeconds, int connectedSeconds, int sampleSeconds,
                             int reportsPerSecond, QObject *parent)
    : QObject(parent)
    , m_editorProgram(std::move(editorProgram))
    , m_durationSeconds(durationSeconds)
    , m_connectedSeconds(connectedSeconds)
    , m_sampleSeconds(sampleSeconds)
{
    // Whole milliseconds: 3 reports a second give 333. reportsPerSecond must be at least 1, as it
    // is a divisor.
    m_reportTimer.setInterval(1000 / reportsPerSecond);
    // Single shot, because each unplug waits for a new connection to arm it.
    m_unplugTimer.setSingleShot(true);
    m_sampleTimer.setInterval(sampleSeconds * 1000);
    connect(&m_reportTimer, &QTimer::timeout, this, &EditorSoakRun::sendReport);
    connect(&m_unplugTimer, &QTimer::timeout, this, &EditorSoakRun::unplugAndReplug);
    connect(&m_sampleTimer, &QTimer::timeout, this, &EditorSoakRun::sample);
    connect(&m_editor, &QProcess::readyReadStandardOutput, this, &EditorSoakRun::readEditorOutput);
    // When finish() stops the editor itself, m_finished is already set and the exit is expected.
    // Otherwise the editor quit on its own, which fails the run, and the tail of its error output
    // is printed.
    connect(&m_editor, &QProcess::finished, this, [this] {
        if (m_finished)
            return;
        std::printf("[SOAK] the editor ended after %llds: %s\n", static_cast<long long>(m_clock.elapsed() / 1000),
                    qPrintable(QString::fromLocal8Bit(m_editor.readAllStandardError()).right(400)));
        m_exitCode = 1;
        finish();
    });
}

void EditorSoakRun::start()
{
    // The controller is plugged in before the editor starts, so the port is already there when the
    // editor first looks.
    m_port = m_bed.plug(PortDescriptor::qvController());
    attachDevice(m_port, &m_device);

    // The editor inherits umockdev's preload and the test bed's folder. Its
    // history, caches and settings start empty, and stay out of the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!m_home.isValid()) {
        std::printf("[SOAK] cannot make a home folder for the editor: %s\n", qPrintable(m_home.errorString()));
        m_exitCode = 1;
        // Put off to the event loop, so that start() returns before finished() is emitted and the
        // caller can still connect to it or enter its loop.
        QTimer::singleShot(0, this, &EditorSoakRun::finish);
        return;
    }
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // Where these are set they win over HOME and would lead the editor back to the user's own
    // folders.
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(variable));
    m_editor.setProcessEnvironment(environment);
    m_editor.setProgram(m_editorProgram);
    m_clock.start();
    m_editor.start();
    // A program that cannot be started emits no QProcess::finished, so the handler from the
    // constructor would not end the run; it is ended here.
    if (!m_editor.waitForStarted(10000)) {
        std::printf("[SOAK] cannot start %s: %s\n", qPrintable(m_editorProgram), qPrintable(m_editor.errorString()));
        m_exitCode = 1;
        QTimer::singleShot(0, this, &EditorSoakRun::finish);
        return;
    }
    // The rate printed is the one the timer keeps, not the one asked for: 300 a second give an
    // interval of 3 ms, printed as 333.
    std::printf("[SOAK] editor pid %lld, home %s, connected for %d s between unplugs, %d reports a second, a sample "
                "every %d s\n",
                static_cast<long long>(m_editor.processId()), qPrintable(m_home.path()), m_connectedSeconds,
                int(1000 / m_reportTimer.interval()), m_sampleSeconds);
    // Output into a pipe or file is buffered; flushing lets a long run be followed as it goes.
    std::fflush(stdout);
    m_reportTimer.start();
    m_sampleTimer.start();
    QTimer::singleShot(m_durationSeconds * 1000, this, &EditorSoakRun::finish);
}

void EditorSoakRun::readEditorOutput()
{
    // Output arrives in pieces that may end in mid-line. The unfinished rest stays in
    // m_editorOutput until its line break comes.
    m_editorOutput += m_editor.readAllStandardOutput();
    qsizetype end;
    while ((end = m_editorOutput.indexOf('\n')) >= 0) {
        const QByteArray line = m_editorOutput.left(end);
        m_editorOutput.remove(0, end + 1);
        // Only a result of null counts as connected. A line with any other result arms no unplug.
        if (line.startsWith("[CONNECT] result for ") && line.endsWith(": null"))
            noteConnected();
    }
}

void EditorSoakRun::noteConnected()
{
    ++m_connects;
    // Starting a timer that is already running sets it back, so the full time counts from the
    // latest connection.
    m_unplugTimer.start(m_connectedSeconds * 1000);
    // Taken at the same point of every round, so that what each reconnection leaves shows.
    std::printf("[SOAK] connection %d at %llds: editor RSS %ld kB\n", m_connects,
                static_cast<long long>(m_clock.elapsed() / 1000),
                residentKilobytes(QString::number(m_editor.processId())));
    std::fflush(stdout);
}

void EditorSoakRun::unplugAndReplug()
{
    m_bed.unplug(m_port);
    ++m_unplugs;
    // finish() may come during the pause, and then nothing is plugged in again. The new port gets
    // the same device object as the old one.
    QTimer::singleShot(unpluggedMs, this, [this] {
        if (m_finished)
            return;
        m_port = m_bed.plug(PortDescriptor::qvController());
        attachDevice(m_port, &m_device);
    });
}

void EditorSoakRun::sendReport()
{
    // Nothing is sent while the port is away or the editor has not opened it. The index stays put,
    // so the sequence resumes where it stopped.
    if (!m_port->isPlugged() || !m_port->isHostOpen())
        return;
    m_device.sendReport(reports.at(m_reportIndex));
    m_reportIndex = (m_reportIndex + 1) % int(reports.size());
}

void EditorSoakRun::sample()
{
    const qint64 seconds = m_clock.elapsed() / 1000;
    const long resident = residentKilobytes(QString::number(m_editor.processId()));
    // The number of connections is kept with each sample, so the summary can tell how many fell
    // within the measured span.
    m_samples.push_back({seconds, resident, m_connects});
    std::printf("[SOAK] sample %llds: editor RSS %ld kB, connects %d, unplugs %d\n", static_cast<long long>(seconds),
                resident, m_connects, m_unplugs);
    std::fflush(stdout);
}

void EditorSoakRun::finish()
{
    if (m_finished)
        return;
    // Set before the editor is stopped: waitForFinished() can emit the process's finished signal
    // right here, and its handler would otherwise record a failure.
    m_finished = true;
    m_reportTimer.stop();
    m_unplugTimer.stop();
    m_sampleTimer.stop();
    if (m_editor.state() != QProcess::NotRunning) {
        // The editor is asked to quit and has 5 seconds for it; then it is killed.
        m_editor.terminate();
        if (!m_editor.waitForFinished(5000)) {
            m_editor.kill();
            m_editor.waitForFinished(5000);
        }
    }
    printSummary();
    Q_EMIT finished();
}

void EditorSoakRun::printSummary()
{
    // Growth is counted from the first sample at or after 120 s; with a sample every 50 s that is
    // the one at 150 s.
    const auto settled = std::find_if(m_samples.begin(), m_samples.end(),
                                      [](const Sample &sample) { return sample.seconds >= settledSeconds; });
    // This also catches a run without any samples, so back() below has an element to return.
    if (settled == m_samples.end()) {
        std::printf("[SOAK] end: %d connects, %d unplugs; too short for a growth figure after %llds\n", m_connects,
                    m_unplugs, static_cast<long long>(settledSeconds));
        std::fflush(stdout);
        return;
    }
    long highest = settled->residentKb;
    for (auto sample = settled; sample != m_samples.end(); ++sample)
        highest = std::max(highest, sample->residentKb);
    const Sample &last = m_samples.back();
    // With 80000 kB at the settled sample, 83000 at the highest and 81000 at the last, the growth
    // is 1000 kB at the end and 3000 at most. The first figure can be negative, the second cannot.
    std::printf("[SOAK] end: %d connects, %d unplugs; editor RSS at %llds %ld kB, at the end %ld kB; "
                "growth after %llds: %ld kB at the end, %ld kB at most, over %d reconnections\n",
                m_connects, m_unplugs, static_cast<long long>(settled->seconds), settled->residentKb, last.residentKb,
                static_cast<long long>(settledSeconds), last.residentKb - settled->residentKb,
                highest - settled->residentKb, last.connects - settled->connects);
    std::fflush(stdout);
}

} // namespace qv::testbed
