#include "qvctl/commands.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/update_sequence.h"
#include "core/update/update_server_url.h"
#include "core/update/version_text.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"

#include <QFile>
#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace qv::ctl {

namespace {

using Phase = UpdateSequence::Phase;
using Step = UpdateSequence::Step;

// The restarted controller's boot and its handshake take a few seconds.
constexpr std::chrono::seconds kComeBackTimeout{30};
constexpr int kBarWidth = 40;

double readVersionOf(const AppState &state)
{
    return readVersionText(state.deviceInfo().deviceVersion);
}

// Shows the sequence as it goes: its messages one a line, and esptool's
// progress as a bar rewritten in place on a terminal, else as plain lines.
class ProgressReport {
public:
    explicit ProgressReport(const UpdateSequence &sequence)
        : m_sequence(sequence)
        , m_onTerminal(::isatty(STDOUT_FILENO) == 1)
    {
    }

    void onChanged()
    {
        if (m_sequence.phase() != Phase::flashing)
            return;
        // esptool's own lines go to the update log; the first line is the step.
        const QString step = m_sequence.message().section(u'\n', 0, 0);
        if (step.isEmpty() || step == m_lastStep)
            return;
        m_lastStep = step;
        endBar();
        printOut(step + u'\n');
    }

    void onProgress(int percent)
    {
        if (!m_onTerminal) {
            printOut(QStringLiteral("%1 %\n").arg(percent));
            return;
        }
        const int filled = percent * kBarWidth / 100;
        printOut(QStringLiteral("\r[%1%2] %3 %")
                     .arg(QString(filled, u'#'), QString(kBarWidth - filled, u'-'))
                     .arg(percent, 3));
        m_barShown = true;
    }

    void endBar()
    {
        if (m_barShown)
            printOut(QStringLiteral("\n"));
        m_barShown = false;
    }

private:
    const UpdateSequence &m_sequence;
    const bool m_onTerminal;
    QString m_lastStep;
    bool m_barShown = false;
};

bool userConfirms(const QString &question)
{
    printOut(question + QStringLiteral(" [y/N] "));
    QTextStream input(stdin);
    const QString answer = input.readLine().trimmed();
    if (input.atEnd() && answer.isEmpty())
        printOut(QStringLiteral("\n"));
    return answer.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0
           || answer.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

ExitCode exitCodeFor(Step step)
{
    switch (step) {
    case Step::credentials:
    case Step::version:
    case Step::download: return ExitCode::updateServer;
    case Step::device: return ExitCode::deviceGone;
    case Step::esptool: return ExitCode::noEsptool;
    case Step::chipCheck: return ExitCode::notForDevice;
    case Step::disconnect:
    case Step::bootMode:
    case Step::flash:
    case Step::reconnect: break;
    }
    return ExitCode::updateFailed;
}

ExitCode failed(const UpdateSequence &sequence, const QString &message)
{
    const Step step = sequence.failedStep().value_or(Step::flash);
    const QString log = sequence.logPath().isEmpty() ? QStringLiteral("none could be written") : sequence.logPath();
    printError(QStringLiteral("%1\nFailed step: %2; update log: %3").arg(message, UpdateSequence::stepName(step), log));
    return exitCodeFor(step);
}

} // namespace

QCoro::Task<ExitCode> runUpdate(CommandLine commandLine)
{
    const UpdateOptions &options = commandLine.update;
    QUrl serverUrl;
    if (!options.imageFile) {
        QString error;
        const std::optional<QUrl> url =
            resolveUpdateServerBaseUrl(options.updateServer, builtInUpdateServerBaseUrl(), &error);
        if (!url) {
            printError(error);
            co_return ExitCode::usage;
        }
        serverUrl = *url;
    }
    QByteArray image;
    if (options.imageFile) {
        QFile file(*options.imageFile);
        if (!file.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read %1: %2").arg(*options.imageFile, file.errorString()));
            co_return ExitCode::notForDevice;
        }
        image = file.readAll();
    }

    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    UpdateSequence sequence(session.serialManager(), session.appState(), serverUrl);
    sequence.writeLog(QStringLiteral("qvctl update on ") + session.portName());

    QString question;
    if (options.imageFile) {
        printOut(QStringLiteral("Installed  %1\nImage      %2 (%3 bytes)\n")
                     .arg(versionText(readVersionOf(session.appState())), *options.imageFile)
                     .arg(image.size()));
        question = QStringLiteral("Install %1 on the controller on %2?").arg(*options.imageFile, session.portName());
    } else {
        co_await sequence.check();
        if (sequence.phase() == Phase::checkError) {
            const ExitCode code = failed(sequence, sequence.message());
            co_await session.disconnect();
            co_return code;
        }
        printOut(QStringLiteral("Installed  %1\nAvailable  %2\n")
                     .arg(versionText(sequence.installedVersion()), versionText(sequence.latestVersion().value_or(0))));
        if (sequence.phase() == Phase::upToDate || options.checkOnly) {
            if (sequence.phase() == Phase::upToDate)
                printOut(QStringLiteral("The controller runs the latest firmware.\n"));
            co_await session.disconnect();
            co_return ExitCode::success;
        }
        question = QStringLiteral("Install %1 on the controller on %2?")
                       .arg(versionText(sequence.availableVersion()), session.portName());
    }

    if (!options.confirmed && !userConfirms(question)) {
        sequence.writeLog(QStringLiteral("not confirmed; nothing was changed"));
        printError(QStringLiteral("not confirmed; nothing was changed"));
        co_await session.disconnect();
        co_return ExitCode::refused;
    }

    ProgressReport report(sequence);
    QObject::connect(&sequence, &UpdateSequence::changed, &sequence, [&report] { report.onChanged(); });
    QObject::connect(&sequence, &UpdateSequence::progress, &sequence,
                     [&report](int percent) { report.onProgress(percent); });
    if (options.imageFile)
        co_await sequence.installImage(image, *options.imageFile);
    else
        co_await sequence.install();
    report.endBar();
    if (sequence.phase() != Phase::success) {
        const ExitCode code = failed(sequence, sequence.message());
        co_await session.disconnect();
        co_return code;
    }

    printOut(QStringLiteral("Update successfully installed; waiting for the controller to come back.\n"));
    if (!co_await sequence.reconnect(kComeBackTimeout)) {
        co_return failed(sequence, QStringLiteral("The firmware was written, but the controller did not come back "
                                                  "within %1 s.\n%2")
                                       .arg(kComeBackTimeout.count())
                                       .arg(UpdateSequence::kReplugHint));
    }
    printOut(QStringLiteral("Installed  %1 (the controller is back on %2)\n")
                 .arg(versionText(readVersionOf(session.appState())),
                      session.serialManager().portName().value_or(QString())));
    co_await session.disconnect();
    co_return ExitCode::success;
}

} // namespace qv::ctl
