#include "qvctl/commands.h"

#include "core/interrupt_watcher.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/terminal_text.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/text_contexts.h"

#include <QCoroSignal>
#include <QDateTime>

#include <chrono>

using namespace std::chrono_literals;

namespace qv::ctl {

namespace {

// How often the port is probed for an unplugged controller.
constexpr auto presenceCheckInterval = 500ms;

QString timestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

} // namespace

QCoro::Task<ExitCode> runWatch(CommandLine commandLine)
{
    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;

    InterruptWatcher interrupt;
    //: %1 is the controller's name, %2 its port
    printNote(QvctlWatch::tr("watching \"%1\" on %2 for the lines it reports; Ctrl-C ends")
                  .arg(session.appState().deviceInfo().deviceName, session.portName()));
    // The configuration document reaches the line listeners too; it is no report.
    const QString configurationLine = session.serialManager().configurationLine().value_or(QString());
    bool configurationSkipped = false;
    const QMetaObject::Connection printing =
        QObject::connect(&session.serialManager(), &SerialManager::lines,
                         [&configurationSkipped, configurationLine](const QString &line) {
                             if (!configurationSkipped && line == configurationLine) {
                                 configurationSkipped = true;
                                 return;
                             }
                             printOut(timestamp() + u' ' + terminalSafe(line) + u'\n');
                         });

    ExitCode result = ExitCode::success;
    while (true) {
        const auto interrupted = co_await qCoro(&interrupt, &InterruptWatcher::interrupted, presenceCheckInterval);
        if (interrupted)
            break;
        if (!session.isDevicePresent()) {
            result = session.wentAway();
            break;
        }
    }
    QObject::disconnect(printing);
    co_await session.disconnect();
    co_return result;
}

} // namespace qv::ctl
