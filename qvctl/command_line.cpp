/*
 * Turns qvctl's arguments into a CommandLine in two passes: the first finds the command behind the
 * leading options, the second reads the whole line with a parser that describe sets up for that
 * command. The commands table drives the lookup, the argument count and the help texts. Help, the
 * version and refusals come back as an exit code with texts, and nothing is printed here. Texts
 * are translated while parsing, so the wanted language must be installed before parseCommandLine
 * runs.
 */
#include "qvctl/command_line.h"

#include "core/language/languages.h"
#include "qvctl/exit_code.h"
#include "qvctl/text_contexts.h"

#include <QCommandLineParser>

#include <array>
#include <optional>

namespace qv::ctl {

namespace {

using Command = CommandLine::Command;

// One row of the commands table. brief and summary are source texts, only marked for translation
// here and looked up with tr when shown, because the table is built before any translation is
// installed. name and argument are shown untranslated.
struct CommandHelp {
    Command command;
    const char *name;
    // Null makes parseCommandLine expect the command's name alone; history and tuning have their
    // words checked by functions of their own.
    const char *argument; // the positional argument's name, if any
    const char *brief;    // for the list of commands
    const char *summary;
    // Shown at the end of the command's help; nothing here holds a command to it.
    QList<ExitCode> exitCodes;
};

// The general help lists the commands in this order. A new command needs a row and a larger array
// size; a size larger than the number of rows would leave rows with null names, which findCommand
// and generalHelp read. history has a null argument although it takes "restore N", because those
// words are optional.
const std::array<CommandHelp, 9> commands{{
    {Command::ports,
     "ports",
     nullptr,
     QT_TRANSLATE_NOOP("QvctlCommandLine", "list the serial ports and which one qvctl picks"),
     QT_TRANSLATE_NOOP("QvctlCommandLine", "Print every serial port, say whether qvctl picks it and why not."),
     {ExitCode::success, ExitCode::usage}},
    {Command::dump,
     "dump",
     nullptr,
     QT_TRANSLATE_NOOP("QvctlCommandLine", "print the controller's configuration (--json: as sent)"),
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "Read the controller's configuration and print a summary of it, or with --json the configuration document "
         "exactly as the controller sent it."),
     {ExitCode::success, ExitCode::usage, ExitCode::noDevice, ExitCode::portBusy}},
    {Command::watch,
     "watch",
     nullptr,
     QT_TRANSLATE_NOOP("QvctlCommandLine", "print the controller's report lines as they come"),
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "Print every line the controller reports, with the time it arrived, until Ctrl-C or until the controller "
         "goes away."),
     {ExitCode::success, ExitCode::usage, ExitCode::noDevice, ExitCode::portBusy, ExitCode::deviceGone}},
    {Command::send,
     "send",
     "LINE",
     QT_TRANSLATE_NOOP("QvctlCommandLine", "send one edit and wait for the controller's answer"),
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "Send one edit, a command line of the controller such as \"P 3\" or \"HMode 1\"; the words after send are "
         "the line. Buttons and presets are numbered 0 to 11, as in \"qvctl dump\". Numbers beyond the editor's limits "
         "are refused with the limits. Edits that the controller confirms wait up to 2 s for its \"OK\" or \"NO\"; "
         "the others end once written, with \"sent, not confirmed\"."),
     {ExitCode::success, ExitCode::refused, ExitCode::usage, ExitCode::noAnswer, ExitCode::noDevice, ExitCode::portBusy,
      ExitCode::deviceGone}},
    {Command::backup,
     "backup",
     "FILE",
     QT_TRANSLATE_NOOP("QvctlCommandLine", "save the controller's settings to FILE"),
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "Save every setting that a restore can write back (device name, the twelve presets, pitch range, harmony) "
         "to FILE, as JSON with its format version and the controller's model and version."),
     {ExitCode::success, ExitCode::usage, ExitCode::noDevice, ExitCode::portBusy, ExitCode::badFile}},
    {Command::restore,
     "restore",
     "FILE",
     QT_TRANSLATE_NOOP("QvctlCommandLine", "write the settings in FILE that differ and check them"),
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "Compare the settings saved in FILE with the controller's, write those that differ with the editor's own "
         "commands (a preset whole), read the configuration back and report every setting that did not take. "
         "--dry-run prints the comparison, each setting that differs with the controller's value and the file's, "
         "then each that stays, and writes nothing. A malformed FILE, or one of another format version, is refused "
         "with its line and column before anything is written."),
     {ExitCode::success, ExitCode::refused, ExitCode::usage, ExitCode::noDevice, ExitCode::portBusy,
      ExitCode::deviceGone, ExitCode::badFile}},
    {Command::history,
     "history",
     nullptr,
     QT_TRANSLATE_NOOP("QvctlCommandLine", "list the editor's snapshots; history restore N writes one back"),
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "List the snapshots of the controller's configuration that the editor keeps, newest first, numbered from 1, "
         "each with its time and what changed since the one before. \"history restore N\" writes snapshot N back as "
         "\"qvctl restore\" writes a file; with --dry-run it prints the comparison and writes nothing. A controller "
         "without a history, a number beyond it or a damaged snapshot is refused before anything is written."),
     {ExitCode::success, ExitCode::refused, ExitCode::usage, ExitCode::noDevice, ExitCode::portBusy,
      ExitCode::deviceGone, ExitCode::badFile}},
    {Command::update,
     "update",
     nullptr,
     QT_TRANSLATE_NOOP("QvctlCommandLine", "install the newest firmware (--check: only compare versions)"),
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "Ask the update server for the newest firmware of the controller's model and, after asking, install it as "
         "the editor does: check esptool, download the image, check that it is built for the controller's chip, "
         "restart the controller into its boot loader, write the image with esptool, and connect the controller "
         "again to print its new version. --file installs an image at hand instead of the download. A controller "
         "that waits in update mode after a write that stopped partway is given the image kept from the last download, "
         "or the --file image, on its boot loader's port. Every step goes to an update log, named when the update "
         "fails. Before it touches the controller it saves the controller's settings as a backup file, and prints its "
         "path; once the controller is back it prints every setting that differs from the backup and asks whether to "
         "write the backup back (with --yes it does not ask, and prints the qvctl restore command instead)."),
     {ExitCode::success, ExitCode::refused, ExitCode::usage, ExitCode::noDevice, ExitCode::portBusy,
      ExitCode::deviceGone, ExitCode::badFile, ExitCode::updateServer, ExitCode::notForDevice, ExitCode::noEsptool,
      ExitCode::updateFailed, ExitCode::leftInUpdateMode}},
    {Command::tuning,
     "tuning",
     "ACTION",
     //: The keys of the controller's keyboard; a preset is one of its twelve stored sets of key values
     QT_TRANSLATE_NOOP("QvctlCommandLine", "import a Scala scale file onto the keys or a preset, or export one"),
     //: The keys of the controller's keyboard; a preset is one of its twelve stored sets of key values
     QT_TRANSLATE_NOOP(
         "QvctlCommandLine",
         "\"tuning import FILE\" places the scale of a Scala file (.scl) on the twelve keys or, with --preset, into a "
         "preset, with its 1/1 on the key --tonic names: each degree on the key nearest its pitch, with its cents from "
         "that key's equal-tempered pitch as the value (-50 to 49); keys no degree lands on are switched off. "
         "--dry-run prints the keys without a controller. \"tuning export\" prints the keys, or a preset, as a Scala "
         "file on standard output. A file that cannot be read or placed is refused with the line and the reason."),
     {ExitCode::success, ExitCode::refused, ExitCode::usage, ExitCode::noAnswer, ExitCode::noDevice, ExitCode::portBusy,
      ExitCode::deviceGone}},
}};

// The match is exact, case included. The pointer leads into the static table, so it stays valid;
// null means an unknown command.
const CommandHelp *findCommand(const QString &name)
{
    for (const CommandHelp &help : commands) {
        if (name == QLatin1String(help.name))
            return &help;
    }
    return nullptr;
}

// qvctl's options, made as the command line is read: their descriptions are
// in the language installed by then.
struct Options {
    // The same option objects are given to both parsers and later used to ask them what was set,
    // so an option's names are written only once.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QvctlCommandLine::tr("Displays help on the command line options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QvctlCommandLine::tr("Displays version information.")};
    //: %1 is the list of language codes, such as "en, ar, fa, tr"
    QCommandLineOption language{QStringLiteral("language"),
                                QvctlCommandLine::tr("The language of qvctl's messages: %1. Without it, the "
                                                     "desktop's.")
                                    .arg(shippedLanguageCodes().join(QStringLiteral(", "))),
                                QStringLiteral("CODE")};
    // The last text names the option's value, and its presence is what makes QCommandLineParser
    // expect one; options without it, such as --json, are plain switches.
    QCommandLineOption port{QStringLiteral("port"),
                            QvctlCommandLine::tr("The controller's port, e.g. /dev/ttyACM0. Without it, the first port "
                                                 "that looks like a QV controller (see \"qvctl ports\")."),
                            QStringLiteral("NAME")};
    QCommandLineOption json{QStringLiteral("json"),
                            QvctlCommandLine::tr("Print the configuration document as the controller sent it.")};
    QCommandLineOption dryRun{QStringLiteral("dry-run"),
                              QvctlCommandLine::tr("Print what differs from the controller, and write nothing.")};
    QCommandLineOption check{QStringLiteral("check"),
                             QvctlCommandLine::tr("Print the installed and the available version, and end.")};
    QCommandLineOption yes{QStringLiteral("yes"), QvctlCommandLine::tr("Install without asking first.")};
    QCommandLineOption file{QStringLiteral("file"),
                            QvctlCommandLine::tr("Install this firmware image instead of the update server's."),
                            QStringLiteral("IMAGE")};
    QCommandLineOption updateServer{QStringLiteral("update-server"),
                                    QvctlCommandLine::tr("The update server's base URL, https://.../; else "
                                                         "QV_UPDATE_SERVER_URL, else the built-in one."),
                                    QStringLiteral("URL")};
};

// Fills in only the exit code and the texts; the other fields keep their defaults.
CommandLine endWith(int exitCode, QString output, QString errorOutput = QString())
{
    CommandLine commandLine;
    commandLine.exitCode = exitCode;
    commandLine.output = std::move(output);
    commandLine.errorOutput = std::move(errorOutput);
    return commandLine;
}

CommandLine refuse(QString reason)
{
    // Qt's parser ends its messages with a full stop, which would stand before the bracket:
    // "Unknown option 'x'." becomes "Unknown option 'x' (see ...)".
    if (reason.endsWith(u'.'))
        reason.chop(1);
    //: %1 is why the command line is wrong
    return endWith(int(ExitCode::usage), QString(), QvctlCommandLine::tr("%1 (see \"qvctl --help\")").arg(reason));
}

QString generalHelp()
{
    QString text = QvctlCommandLine::tr(
        "Usage: qvctl [--port NAME] COMMAND [ARGUMENT]\n"
        "Inspects, watches, scripts, backs up, restores and updates a QV controller from the shell.\n\n"
        "Commands:\n");
    for (const CommandHelp &help : commands) {
        const QString name =
            QLatin1String(help.name) + (help.argument ? u' ' + QLatin1String(help.argument) : QString());
        // The width -13 pads on the right, so that the descriptions line up: "dump" gets nine
        // blanks, and "tuning ACTION" fills the 13 characters exactly. A longer name would push
        // its description out of the column.
        text += QStringLiteral("  %1  %2\n").arg(name, -13).arg(QvctlCommandLine::tr(help.brief));
    }
    //: "Preset 1" is the editor's name of the controller's first preset. %1 is the list of language codes,
    //: such as "en, ar, fa, tr"
    text += QvctlCommandLine::tr(
                "\nButtons and presets are numbered 0 to 11 everywhere in qvctl, as the controller numbers them\n"
                "(the editor's Preset 1 is preset 0).\n"
                "\nOptions:\n"
                "  --port NAME      the controller's port; without it, the first port that looks like a QV "
                "controller\n"
                "  --language CODE  the language of the messages: %1; without it, the desktop's\n"
                "  -h, --help       this help; \"qvctl COMMAND --help\" explains one command\n"
                "  -v, --version    the version\n\n")
                .arg(shippedLanguageCodes().join(QStringLiteral(", ")));
    // Holds every code that appears in the table's rows; a code new to a row has to be added here
    // too.
    return text
           + exitCodeHelp({ExitCode::success, ExitCode::refused, ExitCode::usage, ExitCode::noAnswer,
                           ExitCode::noDevice, ExitCode::portBusy, ExitCode::deviceGone, ExitCode::badFile,
                           ExitCode::updateServer, ExitCode::notForDevice, ExitCode::noEsptool, ExitCode::updateFailed,
                           ExitCode::leftInUpdateMode});
}

// Breaks text into lines of at most width characters, at blanks.
QString wrapped(const QString &text, qsizetype width)
{
    QString result;
    qsizetype lineLength = 0;
    // Runs of blanks collapse into one, since empty parts are skipped.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. At width 79, a line of 74 characters still takes a
        // word of 4 (74 + 1 + 4 = 79) but not one of 5. The first condition keeps a word longer
        // than the width from leaving an empty line before it; such a word overruns its line.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            result += u'\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            result += u' ';
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
    }
    return result;
}

// The parser for one command: its own options and argument, and its help.
void describe(QCommandLineParser &parser, const CommandHelp &help, const Options &options)
{
    parser.setApplicationDescription(wrapped(QvctlCommandLine::tr(help.summary), 79));
    // The second pass reads the leading options again, so one that is not added for the command is
    // refused even when it stands before it: the first pass accepts "qvctl --json ports", this
    // parser does not. --version is left out as well, so it works only without a command.
    parser.addOptions({options.help, options.language});
    if (help.command != Command::ports)
        parser.addOption(options.port);
    if (help.command == Command::dump)
        parser.addOption(options.json);
    if (help.command == Command::restore || help.command == Command::history)
        parser.addOption(options.dryRun);
    if (help.command == Command::update)
        parser.addOptions({options.check, options.yes, options.file, options.updateServer});
    if (help.command == Command::tuning)
        parser.addOptions(tuningOptions());
    // Declaring positional arguments only shapes the help text. QCommandLineParser does not check
    // their number, so parseCommandLine counts them itself.
    parser.addPositionalArgument(QLatin1String(help.name), QvctlCommandLine::tr("The command."));
    if (help.argument) {
        const QString what = help.command == Command::send
                                 ? QvctlCommandLine::tr("The command line to send, in one or more words.")
                             : help.command == Command::tuning ? QvctlCommandLine::tr("import FILE, or export.")
                                                               : QvctlCommandLine::tr("The backup file.");
        parser.addPositionalArgument(QLatin1String(help.argument), what);
    }
    // The third text is what the usage line shows; the brackets mark the words as optional.
    if (help.command == Command::history)
        parser.addPositionalArgument(QStringLiteral("restore N"),
                                     QvctlCommandLine::tr("Write snapshot N back; 1 is the newest."),
                                     QStringLiteral("[restore N]"));
}

// A command's --help, with the program named as installed rather than as it
// was started. The usage line's words are Qt's, in the installed language, so
// the name is found by itself.
QString commandHelp(const QCommandLineParser &parser, const CommandHelp &help, const QString &startedAs)
{
    QString text = parser.helpText();
    // Started as "./build/qvctl", the usage line would show that path. Only the first line is
    // searched, so the same text further down stays as it is. An empty startedAs is ruled out
    // first, because indexOf finds an empty text at 0 and the name would be inserted there.
    const qsizetype at = startedAs.isEmpty() ? -1 : text.left(text.indexOf(u'\n')).indexOf(startedAs);
    if (at >= 0)
        text.replace(at, startedAs.size(), QStringLiteral("qvctl"));
    return text + u'\n' + exitCodeHelp(help.exitCodes);
}

// send's line may come as several words (send P 1) holding negative numbers
// (send BV 0 -7): after the command, every argument but send's own options
// is a word of the line, and the words become one argument again.
QStringList withSendLineJoined(const QStringList &arguments, qsizetype commandAt)
{
    // With "qvctl send BV 0 -7 --port X" the words are BV, 0 and -7, and the result is qvctl,
    // send, "BV 0 -7", --port, X. The joined word starts with B, so the parser does not take -7
    // for an option.
    QStringList options;
    QStringList words;
    for (qsizetype i = commandAt + 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // These tests must name the same options that describe adds for send; an option missing
        // here would become part of the line sent to the controller.
        if (argument == QLatin1String("--port") || argument == QLatin1String("--language")) {
            options << argument;
            // The value moves along with its option, or it would be taken for a word of the line.
            // An option at the very end goes on without one, and the parser then refuses it for
            // the missing value.
            if (i + 1 < arguments.size())
                options << arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--port=")) || argument.startsWith(QLatin1String("--language="))
                   || argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            options << argument;
        } else {
            words << argument;
        }
    }
    QStringList result = arguments.mid(0, commandAt + 1);
    // Without words no empty argument is added, so the count in parseCommandLine still finds that
    // LINE is missing.
    if (!words.isEmpty())
        result << words.join(u' ');
    return result + options;
}

// The callers pass why already translated; parseCommandLine hands the text on to refuse.
Failure wrongArguments(const QString &why)
{
    return Failure{Failure::Kind::commandLine, ShownText::verbatim(why), why};
}

// history's own words: none, or "restore N". The snapshot N, or none for
// the list; a failure of kind commandLine when the words are wrong.
Result<std::optional<qsizetype>> historySnapshotOf(const QStringList &given, bool dryRun)
{
    // The command's own name is given.at(0), so a size of 1 is plain "history".
    if (given.size() == 1) {
        if (dryRun)
            return wrongArguments(QvctlCommandLine::tr("--dry-run goes with \"history restore N\""));
        // A successful result around an empty optional: the words are right and ask for the list.
        // Callers must test the Result first and the optional after it.
        return std::optional<qsizetype>();
    }
    if (given.at(1) != QLatin1String("restore"))
        //: %1 is the word given after "history"
        return wrongArguments(
            QvctlCommandLine::tr("unexpected argument '%1'; history takes \"restore N\" or nothing").arg(given.at(1)));
    if (given.size() < 3)
        return wrongArguments(
            QvctlCommandLine::tr("history restore needs N, a snapshot's number in \"qvctl history\""));
    if (given.size() > 3)
        //: %1 is an argument given beyond those the command takes
        return wrongArguments(QvctlCommandLine::tr("unexpected argument '%1'").arg(given.at(3)));
    bool isNumber = false;
    const qlonglong number = given.at(2).toLongLong(&isNumber);
    // The conversion fails for text such as "2x" and for numbers beyond 64 bits, and 0 is refused
    // because numbering starts at 1. Whether the history reaches as far as N is not checked here.
    if (!isNumber || number < 1)
        //: %1 is what was given in place of the snapshot's number
        return wrongArguments(
            QvctlCommandLine::tr("'%1' is no snapshot number; \"qvctl history\" numbers them from 1").arg(given.at(2)));
    return std::optional<qsizetype>(number);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    const Options options;
    // First pass: the options before the command, to find the command; what
    // follows it is the command's own to read.
    QCommandLineParser finder;
    // Only these options may stand before the command. "qvctl --dry-run restore FILE" is refused
    // here as an unknown option, while "qvctl restore FILE --dry-run" passes. An option that may
    // lead has to be added here and in describe.
    finder.addOptions({options.help, options.version, options.language, options.port, options.json});
    // Parsing of options stops at the first word that is none. In "qvctl --port X restore FILE
    // --dry-run" the finder takes --port X and leaves the last three as positional arguments, so
    // an option it does not know is no error after the command.
    finder.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!finder.parse(arguments))
        return refuse(finder.errorText());
    // askedLanguage looks at the whole line, so a code given after the command is checked here
    // too, before the command itself is looked up.
    if (const std::optional<QString> language = askedLanguage(arguments); language && !isShippedLanguage(*language))
        //: %1 is the code given, %2 the list of language codes, such as "en, ar, fa, tr"
        return refuse(QvctlCommandLine::tr("unknown language '%1'; the languages are %2")
                          .arg(*language, shippedLanguageCodes().join(QStringLiteral(", "))));
    const QStringList positional = finder.positionalArguments();
    // --help and --version are answered here only when no command is given; "qvctl --help dump"
    // goes on to the second pass and explains dump. With both options set, help wins.
    if (positional.isEmpty()) {
        if (finder.isSet(options.help))
            return endWith(0, generalHelp());
        if (finder.isSet(options.version))
            return endWith(0, QStringLiteral("qvctl %1\n").arg(QStringLiteral(QV_EDITOR_VERSION)));
        return refuse(QvctlCommandLine::tr("no command given"));
    }
    const CommandHelp *help = findCommand(positional.constFirst());
    if (!help)
        //: %1 is the command as the user typed it
        return refuse(QvctlCommandLine::tr("unknown command '%1'").arg(positional.constFirst()));

    QCommandLineParser parser;
    describe(parser, *help, options);
    // The finder leaves everything from the command on as positional, so the difference is the
    // command's index. "qvctl --port X send P 3" has 6 arguments, 3 of them positional, which puts
    // send at index 3.
    const qsizetype commandAt = arguments.size() - positional.size();
    // Reads the whole line, not just the part after the command, so that --port and --language
    // count on either side of it.
    if (!parser.parse(help->command == Command::send ? withSendLineJoined(arguments, commandAt) : arguments))
        return refuse(parser.errorText());
    // Comes before the arguments are counted, so "qvctl backup --help" works without a FILE.
    if (parser.isSet(options.help))
        return endWith(0, commandHelp(parser, *help, arguments.value(0)));

    // tuning returns from here because readTuningArguments judges its words; the general count
    // below expects one word after the name, but "import FILE" has two.
    if (help->command == Command::tuning) {
        CommandLine commandLine;
        commandLine.command = Command::tuning;
        if (parser.isSet(options.port))
            commandLine.portName = parser.value(options.port);
        const Result<TuningOptions> tuning = readTuningArguments(parser);
        if (!tuning)
            return refuse(tuning.failure().text.translated());
        commandLine.tuning = *tuning;
        return commandLine;
    }

    const QStringList given = parser.positionalArguments();
    std::optional<qsizetype> historySnapshot;
    if (help->command == Command::history) {
        // The words are checked before the general count, so that a mistake gets a message that
        // explains what history takes.
        const Result<std::optional<qsizetype>> snapshot = historySnapshotOf(given, parser.isSet(options.dryRun));
        if (!snapshot)
            return refuse(snapshot.failure().text.translated());
        historySnapshot = *snapshot;
    }
    // The count includes the command's name: 2 for "backup FILE", 1 for "dump". For history it is
    // set to what was given, as historySnapshotOf has already checked the number, so neither test
    // below applies.
    const qsizetype expected = help->command == Command::history ? given.size() : help->argument ? 2 : 1;
    // The command's name is always among the words, so only a command that takes an argument can
    // fall short, and help->argument is not null in the message.
    if (given.size() < expected)
        //: %1 is a command, %2 what it takes, as FILE or LINE
        return refuse(
            QvctlCommandLine::tr("%1 needs %2").arg(QLatin1String(help->name), QLatin1String(help->argument)));
    // Names the first word too many: for "dump a b" expected is 1, and the message says 'a'.
    if (given.size() > expected)
        //: %1 is an argument given beyond those the command takes
        return refuse(QvctlCommandLine::tr("unexpected argument '%1'").arg(given.at(expected)));

    CommandLine commandLine;
    commandLine.command = help->command;
    // QCommandLineParser logs a warning when asked about an option it was not given, so the
    // command is tested first, here and for --json and --dry-run. These conditions must match
    // those in describe.
    if (help->command != Command::ports && parser.isSet(options.port))
        commandLine.portName = parser.value(options.port);
    commandLine.json = help->command == Command::dump && parser.isSet(options.json);
    commandLine.dryRun =
        (help->command == Command::restore || help->command == Command::history) && parser.isSet(options.dryRun);
    commandLine.historySnapshot = historySnapshot;
    // at(1) exists, since the count above required exactly two words for a command with an
    // argument.
    if (help->argument)
        commandLine.argument = given.at(1);
    if (help->command == Command::update) {
        // The parser has no notion of options that exclude each other, so the pair is refused by
        // hand.
        if (parser.isSet(options.check) && parser.isSet(options.file))
            return refuse(QvctlCommandLine::tr("--check and --file exclude each other"));
        commandLine.update.checkOnly = parser.isSet(options.check);
        commandLine.update.confirmed = parser.isSet(options.yes);
        // Assigned only when given, here and for the server below, so that a missing option leaves
        // the field's default and not the empty text that value would return.
        if (parser.isSet(options.file))
            commandLine.update.imageFile = parser.value(options.file);
        if (parser.isSet(options.updateServer))
            commandLine.update.updateServer = parser.value(options.updateServer);
    }
    return commandLine;
}

// Reads the raw arguments without a parser, so it needs neither a known command nor an installed
// translation. Returns the code as typed, unchecked, or none when the option is not there.
std::optional<QString> askedLanguage(const QStringList &arguments)
{
    const QString option = QStringLiteral("--language");
    std::optional<QString> code;
    // Starts after the program's name and stops at "--", since what follows it is no option.
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i) != QLatin1String("--"); ++i) {
        const QString &argument = arguments.at(i);
        // The last --language on the line wins. The value is skipped by the ++i, so it is not
        // looked at as an option itself. An option at the very end has no value and is passed
        // over; the parsers in parseCommandLine refuse it. "--language=ar" gives "ar", and
        // "--language=" gives an empty text, which is not the same as none.
        if (argument == option && i + 1 < arguments.size())
            code = arguments.at(++i);
        else if (argument.startsWith(option + u'='))
            code = argument.mid(option.size() + 1);
    }
    return code;
}

} // namespace qv::ctl
