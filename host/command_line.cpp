#include "host/command_line.h"

#include "core/update/update_server_url.h"

#include <QCommandLineParser>

namespace qv {

namespace {

const QString programName = QStringLiteral("QV_Editor");

CommandLine endWith(int exitCode, QString output, QString errorOutput = QString())
{
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::exit;
    commandLine.exitCode = exitCode;
    commandLine.output = std::move(output);
    commandLine.errorOutput = std::move(errorOutput);
    return commandLine;
}

CommandLine refuse(const QString &reason, const QCommandLineParser &parser)
{
    const QString usage = parser.helpText().section(u'\n', 0, 0);
    return endWith(2, QString(), programName + QStringLiteral(": ") + reason + u'\n' + usage + u'\n');
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Editor for the QV family of USB music controllers. It finds the controller among the serial "
                       "ports and connects to it by itself."));
    // Not addHelpOption(): its --help-all offers Qt's own options, which are
    // not read here because the command line is read before Qt's GUI starts.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Add a simulated QV controller, so that the editor can be tried "
                                                 "without one."));
    const QCommandLineOption updateServer(
        QStringLiteral("update-server"),
        QStringLiteral("The firmware update server, an https URL ending in \"/\". Without it, the environment "
                       "variable QV_UPDATE_SERVER_URL, else the server built into this program, if any."),
        QStringLiteral("URL"));
    const QCommandLineOption listPorts(QStringLiteral("list-ports"),
                                       QStringLiteral("Print every serial port, say whether the editor picks it and "
                                                      "why not, and end."));
    parser.addOptions({demo, updateServer, listPorts});

    if (!parser.parse(arguments))
        return refuse(parser.errorText(), parser);
    if (parser.isSet(help))
        return endWith(0, parser.helpText());
    if (parser.isSet(version))
        return endWith(0, programName + u' ' + QStringLiteral(QV_EDITOR_VERSION) + u'\n');
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()),
                      parser);

    CommandLine commandLine;
    commandLine.demo = parser.isSet(demo);
    if (parser.isSet(listPorts)) {
        // The ports are listed whatever the update server setting says.
        commandLine.action = CommandLine::Action::listPorts;
        return commandLine;
    }
    const Result<QUrl> url = resolveUpdateServerBaseUrl(
        parser.isSet(updateServer) ? std::optional(parser.value(updateServer)) : std::nullopt,
        builtInUpdateServerBaseUrl());
    if (!url)
        return refuse(url.failure().text.translated(), parser);
    commandLine.updateServerBaseUrl = *url;
    return commandLine;
}

} // namespace qv
