#include "host/command_line.h"

#include "core/language/languages.h"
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
        CommandLine::tr("Editor for the QV family of USB music controllers. It finds the controller among the serial "
                        "ports and connects to it by itself."));
    // Not addHelpOption(): its --help-all offers Qt's own options, which are
    // not read here because the command line is read before Qt's GUI starts.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Displays version information."));
    parser.addOption(version);
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  CommandLine::tr("Add a simulated QV controller, so that the editor can be tried "
                                                  "without one."));
    //: %1 is the list of language codes, such as "en, ar, fa, tr"
    const QCommandLineOption language(QStringLiteral("language"),
                                      CommandLine::tr("The language of the editor: %1. Without it, the language "
                                                      "last chosen in the editor's menu, else the desktop's.")
                                          .arg(shippedLanguageCodes().join(QStringLiteral(", "))),
                                      QStringLiteral("CODE"));
    const QCommandLineOption updateServer(
        QStringLiteral("update-server"),
        CommandLine::tr("The firmware update server, an https URL ending in \"/\". Without it, the environment "
                        "variable QV_UPDATE_SERVER_URL, else the server built into this program, if any."),
        QStringLiteral("URL"));
    const QCommandLineOption listPorts(QStringLiteral("list-ports"),
                                       CommandLine::tr("Print every serial port, say whether the editor picks it and "
                                                       "why not, and end."));
    parser.addOptions({demo, language, updateServer, listPorts});

    const bool parsed = parser.parse(arguments);
    // Read before anything else, so that the help and the refusals below
    // can be given again in the language asked for.
    const QString asked = parser.isSet(language) ? parser.value(language) : QString();
    if (!asked.isEmpty() && !isShippedLanguage(asked))
        //: %1 is the code given, %2 the list of language codes, such as "en, ar, fa, tr"
        return refuse(CommandLine::tr("Unknown language '%1'. The languages are: %2.")
                          .arg(asked, shippedLanguageCodes().join(QStringLiteral(", "))),
                      parser);
    const auto inAskedLanguage = [&asked](CommandLine commandLine) {
        commandLine.language = asked;
        return commandLine;
    };
    if (!parsed)
        return inAskedLanguage(refuse(parser.errorText(), parser));
    if (parser.isSet(help))
        return inAskedLanguage(endWith(0, parser.helpText()));
    if (parser.isSet(version))
        return endWith(0, programName + u' ' + QStringLiteral(QV_EDITOR_VERSION) + u'\n');
    if (!parser.positionalArguments().isEmpty())
        return inAskedLanguage(refuse(
            CommandLine::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()), parser));

    CommandLine commandLine = inAskedLanguage(CommandLine());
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
        return inAskedLanguage(refuse(url.failure().text, parser));
    commandLine.updateServerBaseUrl = *url;
    return commandLine;
}

} // namespace qv
