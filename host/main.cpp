#include "app/language/language_choice.h"
#include "channel/message_endpoint.h"
#include "core/language/translations.h"
#include "core/serial/libserialport_backend.h"
#include "core/serial/port_listing.h"
#include "host/command_line.h"
#include "host/demo_ports.h"
#include "host/main_window.h"
#include "host/start_message_hold.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

void print(const QString &text, std::FILE *stream)
{
    if (!text.isEmpty())
        std::fputs(text.toLocal8Bit().constData(), stream);
}

// The system's serial ports, with the simulated controller first for --demo.
std::unique_ptr<qv::SerialPortBackend> portBackend(bool demo)
{
    if (demo)
        return qv::makeDemoPortBackend();
    return std::make_unique<qv::LibSerialPortBackend>();
}

} // namespace

int main(int argc, char *argv[])
{
    qv::CommandLine commandLine;
    QString noDisplayLine;
    {
        // The command line is read, and the ports listed, before any window
        // system is needed: --help, --version and --list-ports work without
        // a display.
        QCoreApplication reader(argc, argv);
        // Help and refusals in the language the window would speak; once
        // more in the one asked for, when --language names another.
        qv::translations::install(qv::languageChoice::startLanguage(QString()));
        commandLine = qv::parseCommandLine(QCoreApplication::arguments());
        if (!commandLine.language.isEmpty() && commandLine.language != qv::translations::installedLanguage()) {
            qv::translations::install(commandLine.language);
            commandLine = qv::parseCommandLine(QCoreApplication::arguments());
        }
        if (commandLine.action == qv::CommandLine::Action::listPorts) {
            //: Fills the port listing's sentences, such as "%1 is the port that %2 connects to by itself."
            const QString editor = qv::CommandLine::tr("the editor");
            //: Said of a controller left in update mode, in the port listing
            const QString wayBack = qv::CommandLine::tr("the editor's connect screen installs its firmware again");
            print(qv::portListing(portBackend(commandLine.demo)->listPorts(), editor, wayBack).translated(), stdout);
            return 0;
        }
        noDisplayLine = qv::StartMessageHold::noDisplayLine();
        if (commandLine.action == qv::CommandLine::Action::exit) {
            print(commandLine.output, stdout);
            print(commandLine.errorOutput, stderr);
            return commandLine.exitCode;
        }
    }

    auto messageHold = std::make_unique<qv::StartMessageHold>(noDisplayLine);
    QApplication application(argc, argv);
    messageHold.reset();
    qv::languageChoice::apply(qv::languageChoice::startLanguage(commandLine.language));
    application.setApplicationName(QStringLiteral("QV_Editor"));
    // Ties the window to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qveditor.QVEditor"));

    // The endpoint outlives the window: a call that arrives after the
    // window has gone is still answered.
    qv::MessageEndpoint endpoint;
    qv::MainWindow window(endpoint, portBackend(commandLine.demo), commandLine.updateServerBaseUrl);
    window.show();
    // Closing the window ends the process (quitOnLastWindowClosed).
    return application.exec();
}
