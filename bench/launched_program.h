#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace qv::bench {

// One run of a Qt program under the X server of $DISPLAY, with the first
// frame probe preloaded beside what is preloaded already; follows its output
// and reads its figures from /proc.
class LaunchedProgram : public QObject {
    Q_OBJECT

public:
    LaunchedProgram(const QString &program, const QStringList &arguments, const QString &probe);
    ~LaunchedProgram() override;

    // Seconds from the launch to the end of the first frame, once it is drawn.
    std::optional<double> firstFrameSeconds() const { return m_firstFrame; }
    // Seconds from the launch to the construction of the last Q(Core)Application.
    std::optional<double> applicationSeconds() const { return m_application; }
    // Seconds from the launch to the first standard output line holding text
    // that came after the given number of seconds since the launch.
    std::optional<double> outputSeconds(const QString &text, double after = 0.0) const;
    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    // How the program ended, with its last line on standard error.
    QString endText() const;
    double secondsRunning() const;

    // Resident memory in KiB, none once the process has gone.
    std::optional<qint64> residentKiB() const;
    // CPU time used by all its threads so far, in seconds.
    std::optional<double> cpuSeconds() const;

    void stop();

private:
    void readStandardError();
    void readStandardOutput();
    double secondsSinceLaunch(qint64 steadyNanoseconds) const;

    QProcess m_process;
    std::chrono::steady_clock::time_point m_launched;
    QByteArray m_errorText;
    QString m_lastErrorLine;
    QByteArray m_outputText;
    QList<std::pair<QString, double>> m_outputLines;
    std::optional<double> m_firstFrame;
    std::optional<double> m_application;
};

// Runs the event loop until done() holds or limit has passed; returns done().
bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds limit);

} // namespace qv::bench
