#include "qvctl/commands.h"

#include "core/serial/port_matching.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/firmware_file.h"
#include "core/update/kept_image.h"
#include "core/update/update_sequence.h"
#include "core/update/update_server_url.h"
#include "core/update/version_text.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/settings_after_update.h"
#include "qvctl/text_contexts.h"

#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace qv::ctl {

namespace {

using Phase = UpdateSequence::Phase;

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
        // esptool's own lines go to the update log; the status says the step.
        const QString status = m_sequence.status().translated();
        if (status.isEmpty() || status == m_lastStatus)
            return;
        m_lastStatus = status;
        endBar();
        printOut(status + u'\n');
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
    QString m_lastStatus;
    bool m_barShown = false;
};

bool userConfirms(const QString &question)
{
    // The answer is typed in English whatever the language, as y or yes.
    printOut(question + QStringLiteral(" [y/N] "));
    // One stream for every question: a second one would miss what the first read ahead.
    static QTextStream input(stdin);
    const QString answer = input.readLine().trimmed();
    if (input.atEnd() && answer.isEmpty())
        printOut(QStringLiteral("\n"));
    return answer.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0
           || answer.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

// Prints why the sequence failed, with the step and where its log is.
ExitCode failed(const UpdateSequence &sequence)
{
    Failure failure = sequence.failure().value_or(Failure{Failure::Kind::flash, sequence.message(), QString()});
    // The editor's words point at its connect screen; here the way back is qvctl's own.
    if (failure.kind == Failure::Kind::interruptedWrite)
        //: "update mode": the controller's boot loader, where it waits for new firmware
        failure.text = ShownText("qv::UpdateCommand",
                                 QT_TRANSLATE_NOOP("qv::UpdateCommand",
                                                   "The update stopped while the firmware was being written.\nThe "
                                                   "controller will wait in update mode, also after you unplug it: "
                                                   "\"qvctl update\" installs the firmware again."));
    //: %1 is why the update failed, %2 the step's name in the update log, as "flash"
    const QString message = sequence.logPath().isEmpty()
                                ? QvctlUpdate::tr("%1\nFailed step: %2; update log: none could be written")
                                      .arg(failure.text.translated(), Failure::kindName(failure.kind))
                                //: %1 is why the update failed, %2 the step's name in the update log, %3 the log's path
                                : QvctlUpdate::tr("%1\nFailed step: %2; update log: %3")
                                      .arg(failure.text.translated(), Failure::kindName(failure.kind), sequence.logPath());
    printError(message);
    return exitCodeFor(failure.kind);
}

// The port of a controller that waits in its boot loader, when no
// controller runs its firmware: the named port, or the first such.
std::optional<QString> waitingBootLoader(const std::optional<QString> &portName)
{
    SerialManager serialManager;
    const QList<SerialPortInfo> ports = serialManager.listPorts();
    if (portName) {
        for (const SerialPortInfo &port : ports) {
            if (port.name == *portName && looksLikeBootLoader(port))
                return port.name;
        }
        return std::nullopt;
    }
    if (!SerialManager::filterQvUsbPorts(ports).isEmpty())
        return std::nullopt;
    for (const SerialPortInfo &port : ports) {
        if (looksLikeBootLoader(port))
            return port.name;
    }
    return std::nullopt;
}

// A controller in its boot loader has no firmware to ask for its model or
// version: it is given the image at hand, or the one kept from the last
// download, and connected again once it runs it.
// Waits for the controller to start the written firmware, and says which version it runs.
QCoro::Task<bool> cameBack(UpdateSequence &sequence, DeviceSession &session)
{
    printOut(QvctlUpdate::tr("Update successfully installed; waiting for the controller to come back.\n"));
    if (const Result<void> back = co_await sequence.reconnect(kComeBackTimeout); !back)
        co_return false;
    //: %1 is the firmware version, %2 the controller's port
    printOut(QvctlUpdate::tr("Installed  %1 (the controller is back on %2)\n")
                 .arg(versionText(readVersionOf(session.appState())),
                      session.serialManager().portName().value_or(QString())));
    co_return true;
}

QCoro::Task<ExitCode> updateInBootLoader(QString bootPort, UpdateOptions options, QByteArray image)
{
    QString source;
    QString shownSource;
    if (options.imageFile) {
        source = *options.imageFile;
        shownSource = source;
    } else {
        const Result<KeptImage> kept = KeptImage::load();
        if (!kept) {
            //: %1 is the boot loader's port, %2 why no image is kept
            printError(QvctlUpdate::tr("the controller waits in update mode on %1, and no firmware image is kept (%2): "
                                       "install one with \"qvctl update --file IMAGE\"")
                           .arg(bootPort, kept.failure().text.translated()));
            co_return exitCodeFor(kept.failure().kind);
        }
        image = kept->image;
        // English: the update log names the image by it.
        source = QStringLiteral("%1 %2, kept from the last download").arg(kept->model, versionText(kept->version));
        //: %1 is the controller's model, %2 the firmware version
        shownSource =
            QvctlUpdate::tr("%1 %2, kept from the last download").arg(kept->model, versionText(kept->version));
    }
    //: %1 is the boot loader's port, %2 the image, %n its size
    printOut(QvctlUpdate::tr("The controller waits in update mode on %1.\nImage      %2 (%n bytes)\n", nullptr,
                             int(image.size()))
                 .arg(bootPort, shownSource));
    if (options.checkOnly)
        co_return ExitCode::success;
    //: %1 is the boot loader's port
    const QString question = QvctlUpdate::tr("Install it on the controller in update mode on %1?").arg(bootPort);
    if (!options.confirmed && !userConfirms(question)) {
        printError(QvctlUpdate::tr("not confirmed; nothing was changed"));
        co_return ExitCode::refused;
    }

    DeviceSession session;
    UpdateSequence sequence(session.serialManager(), session.appState(), QUrl());
    sequence.writeLog(QStringLiteral("qvctl update on the boot loader on ") + bootPort);
    ProgressReport report(sequence);
    QObject::connect(&sequence, &UpdateSequence::changed, &sequence, [&report] { report.onChanged(); });
    QObject::connect(&sequence, &UpdateSequence::progress, &sequence,
                     [&report](int percent) { report.onProgress(percent); });
    co_await sequence.installInBootLoader(bootPort, image, source);
    report.endBar();
    if (sequence.phase() != Phase::success)
        co_return failed(sequence);

    if (const bool back = co_await cameBack(sequence, session); !back)
        co_return failed(sequence);
    co_await session.disconnect();
    co_return ExitCode::success;
}

} // namespace

QCoro::Task<ExitCode> runUpdate(CommandLine commandLine)
{
    const UpdateOptions &options = commandLine.update;
    QByteArray image;
    if (options.imageFile) {
        Result<QByteArray> read = readFirmwareFile(*options.imageFile);
        if (!read) {
            //: %1 is the system's reason, which names the file
            printError(QvctlUpdate::tr("cannot read %1").arg(read.failure().cause));
            co_return exitCodeFor(read.failure().kind);
        }
        image = std::move(read).value();
    }
    if (const std::optional<QString> bootPort = waitingBootLoader(commandLine.portName))
        co_return co_await updateInBootLoader(*bootPort, options, image);

    QUrl serverUrl;
    if (!options.imageFile) {
        const Result<QUrl> url = resolveUpdateServerBaseUrl(options.updateServer, builtInUpdateServerBaseUrl());
        if (!url) {
            printError(url.failure().text.translated());
            co_return exitCodeFor(url.failure().kind);
        }
        serverUrl = *url;
    }

    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    UpdateSequence sequence(session.serialManager(), session.appState(), serverUrl);
    sequence.writeLog(QStringLiteral("qvctl update on ") + session.portName());

    QString question;
    if (options.imageFile) {
        //: %1 is the installed firmware version, %2 the image file, %n its size
        printOut(QvctlUpdate::tr("Installed  %1\nImage      %2 (%n bytes)\n", nullptr, int(image.size()))
                     .arg(versionText(readVersionOf(session.appState())), *options.imageFile));
        //: %1 is the firmware to install, a version or an image file, %2 the controller's port
        question = QvctlUpdate::tr("Install %1 on the controller on %2?").arg(*options.imageFile, session.portName());
    } else {
        co_await sequence.check();
        if (sequence.phase() == Phase::checkError) {
            const ExitCode code = failed(sequence);
            co_await session.disconnect();
            co_return code;
        }
        //: %1 is the installed firmware version, %2 the newest one
        printOut(QvctlUpdate::tr("Installed  %1\nAvailable  %2\n")
                     .arg(versionText(sequence.installedVersion()), versionText(sequence.latestVersion().value_or(0))));
        if (sequence.phase() == Phase::upToDate || options.checkOnly) {
            if (sequence.phase() == Phase::upToDate)
                printOut(QvctlUpdate::tr("The controller runs the latest firmware.\n"));
            co_await session.disconnect();
            co_return ExitCode::success;
        }
        //: %1 is the firmware to install, a version or an image file, %2 the controller's port
        question = QvctlUpdate::tr("Install %1 on the controller on %2?")
                       .arg(versionText(sequence.availableVersion()), session.portName());
    }

    if (!options.confirmed && !userConfirms(question)) {
        sequence.writeLog(QStringLiteral("not confirmed; nothing was changed"));
        printError(QvctlUpdate::tr("not confirmed; nothing was changed"));
        co_await session.disconnect();
        co_return ExitCode::refused;
    }

    ProgressReport report(sequence);
    QObject::connect(&sequence, &UpdateSequence::changed, &sequence, [&report] { report.onChanged(); });
    QObject::connect(&sequence, &UpdateSequence::progress, &sequence,
                     [&report](int percent) { report.onProgress(percent); });
    QObject::connect(&sequence, &UpdateSequence::backupSaved, &sequence, [](const QString &path) {
        //: %1 is the backup file's path
        printOut(QvctlUpdate::tr("Backup of the controller's settings: %1\n").arg(path));
    });
    if (options.imageFile)
        co_await sequence.installImage(image, *options.imageFile);
    else
        co_await sequence.install();
    report.endBar();
    if (sequence.phase() != Phase::success) {
        const ExitCode code = failed(sequence);
        co_await session.disconnect();
        co_return code;
    }

    if (const bool back = co_await cameBack(sequence, session); !back)
        co_return failed(sequence);
    // --yes answers the install's question only: writing settings back waits for a yes of its own.
    const Question ask = [&options](const QString &question) { return !options.confirmed && userConfirms(question); };
    const ExitCode code = co_await checkSettingsAfterUpdate(session, sequence, ask, commandLine.portName);
    co_await session.disconnect();
    co_return code;
}

} // namespace qv::ctl
