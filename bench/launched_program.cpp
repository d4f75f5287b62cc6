/*
 * Runs a program as a child process and turns what it prints into times since its launch. The
 * constructor starts it with the probe preloaded; after that, output arrives through signals, so
 * the event loop must run, usually inside waitUntil, for the stamps and lines to be filled in.
 * Memory and CPU time are instead read from /proc at the moment of the call. Destroying the object
 * kills the process.
 */
#include "bench/launched_program.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <unistd.h>

namespace qv::bench {

LaunchedProgram::LaunchedProgram(const QString &program, const QStringList &arguments, const QString &probe)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString preloaded = environment.value(QStringLiteral("LD_PRELOAD"));
    // LD_PRELOAD takes a colon-separated list, so libraries already preloaded stay in force ahead
    // of the probe.
    environment.insert(QStringLiteral("LD_PRELOAD"), preloaded.isEmpty() ? probe : preloaded + u':' + probe);
    // Makes Qt use X11 even in a Wayland session, so that the window opens on $DISPLAY.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_process.setProcessEnvironment(environment);
    connect(&m_process, &QProcess::readyReadStandardError, this, &LaunchedProgram::readStandardError);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &LaunchedProgram::readStandardOutput);
    // Taken before start(), so the cost of creating the process counts as start-up time.
    m_launched = std::chrono::steady_clock::now();
    m_process.start(program, arguments);
}

LaunchedProgram::~LaunchedProgram()
{
    stop();
}

void LaunchedProgram::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

double LaunchedProgram::secondsSinceLaunch(qint64 steadyNanoseconds) const
{
    // The probe stamps the same steady clock, which processes on one Linux machine share. A launch
    // at 5000000000 ns and a stamp of 5250000000 give 0.25 s.
    const auto launched = std::chrono::duration_cast<std::chrono::nanoseconds>(m_launched.time_since_epoch());
    return double(steadyNanoseconds - launched.count()) / 1e9;
}

double LaunchedProgram::secondsRunning() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_launched).count();
}

void LaunchedProgram::readStandardError()
{
    // A read may end in the middle of a line; the rest stays in the buffer until its newline
    // comes.
    m_errorText += m_process.readAllStandardError();
    qsizetype end;
    while ((end = m_errorText.indexOf('\n')) >= 0) {
        const QByteArray line = m_errorText.left(end);
        m_errorText.remove(0, end + 1);
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3 || words[0] != "qv-bench") {
            m_lastErrorLine = QString::fromLocal8Bit(line);
            continue;
        }
        const double seconds = secondsSinceLaunch(words[2].toLongLong());
        if (words[1] == "application")
            m_application = seconds;
        else if (words[1] == "first-frame")
            m_firstFrame = seconds;
    }
}

void LaunchedProgram::readStandardOutput()
{
    m_outputText += m_process.readAllStandardOutput();
    // Lines carry the time they were read, not written, and those completed by one read share it.
    const double now = secondsRunning();
    qsizetype end;
    while ((end = m_outputText.indexOf('\n')) >= 0) {
        m_outputLines.append({QString::fromUtf8(m_outputText.left(end)), now});
        m_outputText.remove(0, end + 1);
    }
}

QString LaunchedProgram::endText() const
{
    if (!hasEnded())
        return QStringLiteral("still running");
    return QStringLiteral("ended with status %1: %2").arg(m_process.exitCode()).arg(m_lastErrorLine);
}

std::optional<double> LaunchedProgram::outputSeconds(const QString &text, double after) const
{
    for (const auto &[line, seconds] : m_outputLines) {
        if (seconds >= after && line.contains(text))
            return seconds;
    }
    return std::nullopt;
}

std::optional<qint64> LaunchedProgram::residentKiB() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    if (m_process.state() != QProcess::Running || !status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:" is 6 characters long; from "VmRSS:   51200 kB" the rest is trimmed to "51200
        // kB" and its first word gives 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return std::nullopt;
}

std::optional<double> LaunchedProgram::cpuSeconds() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
    if (m_process.state() != QProcess::Running || !stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The command name may hold blanks; the fields after its ")" are fixed:
    // utime and stime are the 12th and 13th of them.
    const QByteArray text = stat.readAll();
    // Searching for the last ")" matters because the name itself may contain one. Skipping it and
    // the blank makes index 0 the process state and puts utime at 11 and stime at 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    const double ticks = double(fields[11].toLongLong() + fields[12].toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(std::chrono::milliseconds(5));
    // Testing first returns at once when the condition already holds. done() is called again every
    // 5 ms and once more at the end, so it has to be cheap and repeatable.
    if (!done())
        loop.exec();
    return done();
}

} // namespace qv::bench
