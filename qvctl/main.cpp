// qvctl: the command-line companion of QV Editor.

#include "core/language/languages.h"
#include "core/language/translations.h"
#include "core/log.h"
#include "qvctl/command_line.h"
#include "qvctl/commands.h"
#include "qvctl/output.h"

#include <QCoreApplication>
#include <QCoroTask>

namespace {

QCoro::Task<qv::ctl::ExitCode> run(qv::ctl::CommandLine commandLine)
{
    using Command = qv::ctl::CommandLine::Command;
    switch (commandLine.command) {
    case Command::ports: co_return qv::ctl::runPorts();
    case Command::dump: co_return co_await qv::ctl::runDump(commandLine);
    case Command::watch: co_return co_await qv::ctl::runWatch(commandLine);
    case Command::send: co_return co_await qv::ctl::runSend(commandLine);
    case Command::backup: co_return co_await qv::ctl::runBackup(commandLine);
    case Command::restore: co_return co_await qv::ctl::runRestore(commandLine);
    case Command::history: co_return co_await qv::ctl::runHistory(commandLine);
    case Command::update: co_return co_await qv::ctl::runUpdate(commandLine);
    case Command::tuning: co_return co_await qv::ctl::runTuning(commandLine);
    case Command::exit: break;
    }
    co_return qv::ctl::ExitCode::usage;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Standard output carries qvctl's results; the serial link's diagnostic
    // lines would only get in their way.
    qv::setLogOutput(nullptr);

    const QStringList arguments = QCoreApplication::arguments();
    // Messages and help in the language asked for, else the desktop's; a
    // code that is not shipped is refused by the command line, in the latter.
    const std::optional<QString> language = qv::ctl::askedLanguage(arguments);
    qv::translations::install(language && qv::isShippedLanguage(*language) ? *language : qv::desktopLanguage());

    const qv::ctl::CommandLine commandLine = qv::ctl::parseCommandLine(arguments);
    if (commandLine.command == qv::ctl::CommandLine::Command::exit) {
        qv::ctl::printOut(commandLine.output);
        if (!commandLine.errorOutput.isEmpty())
            qv::ctl::printError(commandLine.errorOutput);
        return commandLine.exitCode;
    }
    return int(QCoro::waitFor(run(commandLine)));
}
