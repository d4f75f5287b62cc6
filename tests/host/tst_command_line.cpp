// QV_Editor's command line, read as the program reads it.

#include "core/update/update_server_url.h"
#include "host/command_line.h"

#include <QRegularExpression>
#include <QTest>

using qv::CommandLine;

namespace {

// The two addresses differ from each other, and both have the accepted form, https with a closing
// slash, so the address in the result shows which source was used.
const QString fromEnvironment = QStringLiteral("https://env.example/qv/");
const QString fromOption = QStringLiteral("https://option.example/");
// Set while the program's globals are initialised, so the function runs before main and before any
// application object exists.
const QString builtIn = qv::builtInUpdateServerBaseUrl();

} // namespace

// Each case hands parseCommandLine a list of arguments and examines the returned value: the
// action, the settings, the exit code and the texts for the two output streams. No process is
// started and nothing is printed, so a row can cover a refusal as easily as a normal start.
class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsTheEditor_data();
    void runsTheEditor();
    void listsPorts_data();
    void listsPorts();
    void refuses_data();
    void refuses();
    void helpNamesEveryOption();
    void versionIsTheProjectVersion();
    // Qt Test calls init before every test function and every data row. Several slots set the
    // variable and never clear it, so without this the value from one row would decide the update
    // server of the next.
    void init() { qunsetenv("QV_UPDATE_SERVER_URL"); }
};

void CommandLineTest::runsTheEditor_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Null and empty differ here: a null string leaves the variable unset, while an empty but
    // non-null one would set it to nothing.
    QTest::addColumn<QString>("environment"); // null: QV_UPDATE_SERVER_URL unset
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("updateServer");
    QTest::addColumn<QString>("language"); // empty: none asked for

    QTest::newRow("no options") << QStringList{} << QString() << false << builtIn << QString();
    QTest::newRow("demo") << QStringList{"--demo"} << QString() << true << builtIn << QString();
    QTest::newRow("update server") << QStringList{"--update-server", fromOption} << QString() << false << fromOption
                                   << QString();
    QTest::newRow("update server with =")
        << QStringList{"--update-server=" + fromOption} << QString() << false << fromOption << QString();
    // This row and the next fix the order of the sources: the option first, then the environment,
    // then the built-in address.
    QTest::newRow("option beats environment")
        << QStringList{"--demo", "--update-server", fromOption} << fromEnvironment << true << fromOption << QString();
    QTest::newRow("environment beats built-in")
        << QStringList{} << fromEnvironment << false << fromEnvironment << QString();
    // Repeating the option is no error; the first address is dropped without a message.
    QTest::newRow("last update server counts")
        << QStringList{"--update-server", "https://first.example/", "--update-server", fromOption} << QString() << false
        << fromOption << QString();
}

void CommandLineTest::runsTheEditor()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(bool, demo);
    QFETCH(QString, updateServer);
    QFETCH(QString, language);
    if (!environment.isNull())
        qputenv("QV_UPDATE_SERVER_URL", environment.toUtf8());

    // The first element stands for the program name, as in argv, and is not read as an argument.
    const CommandLine commandLine = qv::parseCommandLine(QStringList{"QV_Editor"} + arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::runEditor);
    QCOMPARE(commandLine.demo, demo);
    // Compared as URLs, not as text, since the parser returns a QUrl.
    QCOMPARE(commandLine.updateServerBaseUrl, QUrl(updateServer));
    QCOMPARE(commandLine.language, language);
    // A normal start has nothing to print, so text on either stream would mean a refusal or an
    // answer got mixed in.
    QVERIFY(commandLine.output.isEmpty() && commandLine.errorOutput.isEmpty());
}

void CommandLineTest::listsPorts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("demo");

    QTest::newRow("list ports") << QStringList{"--list-ports"} << false;
    QTest::newRow("with the demo port") << QStringList{"--demo", "--list-ports"} << true;
    // Listing needs no update server, so a bad one does not stand in the way.
    QTest::newRow("with a refused update server")
        << QStringList{"--list-ports", "--update-server", "http://x/"} << false;
}

void CommandLineTest::listsPorts()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, demo);
    // The variable is bad in every row, so listing must ignore the environment as well as the
    // option.
    qputenv("QV_UPDATE_SERVER_URL", "not a url");

    const CommandLine commandLine = qv::parseCommandLine(QStringList{"QV_Editor"} + arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::listPorts);
    QCOMPARE(commandLine.demo, demo);
}

// The reasons are written without the "QV_Editor: " prefix, which refuses() adds before comparing.
// They are compared whole, so a change of wording in the parser must be repeated here.
void CommandLineTest::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("reason");

    // An unknown option is quoted without its dashes, while the messages about a known one keep
    // them, as in '--demo'.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << QString() << "Unknown option 'bogus'.";
    QTest::newRow("typo") << QStringList{"--dmeo"} << QString() << "Unknown option 'dmeo'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << QString() << "Unknown option 'x'.";
    // Several letters after a single dash are one name: the message says 'platform', not 'p'. The
    // argument "offscreen" would be refused too, but only one reason is given.
    QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen"} << QString()
                                     << "Unknown option 'platform'.";
    QTest::newRow("value for a flag") << QStringList{"--demo=yes"} << QString() << "Unexpected value after '--demo'.";
    QTest::newRow("missing value") << QStringList{"--update-server"} << QString()
                                   << "Missing value after '--update-server'.";
    QTest::newRow("stray argument") << QStringList{"/dev/ttyACM0"} << QString()
                                    << "Unexpected argument '/dev/ttyACM0'.";
    // The message lists the accepted codes in a fixed order, so adding a language changes this row
    // and the next one.
    QTest::newRow("unknown language") << QStringList{"--language", "de"} << QString()
                                      << "Unknown language 'de'. The languages are: en, ar, fa, tr.";
    QTest::newRow("a language's name, not its code") << QStringList{"--language=Arabic"} << QString()
                                                     << "Unknown language 'Arabic'. The languages are: en, ar, fa, tr.";
    QTest::newRow("missing language") << QStringList{"--language"} << QString() << "Missing value after '--language'.";
    // The message names the source of the address and repeats the address itself, so a user who
    // set both can see which one was refused.
    QTest::newRow("refused update server") << QStringList{"--update-server", "http://option.example/"} << QString()
                                           << "Update server URL from --update-server must be an https URL ending "
                                              "in \"/\", without a user name or password: http://option.example/";
    // A bad value in the environment ends the start, although the built-in address would have been
    // at hand.
    QTest::newRow("refused environment, not replaced by the built-in")
        << QStringList{} << "ftp://env.example/"
        << "Update server URL from QV_UPDATE_SERVER_URL must be an https URL ending in \"/\", without a user name or "
           "password: ftp://env.example/";
}

void CommandLineTest::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, reason);
    if (!environment.isNull())
        qputenv("QV_UPDATE_SERVER_URL", environment.toUtf8());

    const CommandLine commandLine = qv::parseCommandLine(QStringList{"QV_Editor"} + arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::exit);
    // 2 marks a refused command line; help and version end with 0.
    QCOMPARE(commandLine.exitCode, 2);
    // Refusals go to the error stream alone, which keeps the standard output usable for scripts.
    QVERIFY(commandLine.output.isEmpty());
    const QStringList lines = commandLine.errorOutput.split(u'\n');
    QCOMPARE(lines.size(), 3); // the reason, the usage line, and the final line break
    QCOMPARE(lines.at(0), "QV_Editor: " + reason);
    // The program name in the usage line may be any run of characters without a space, so the name
    // of the test program passes as well as that of the editor.
    QVERIFY2(QRegularExpression(QStringLiteral("^Usage: \\S+ \\[options\\]$")).match(lines.at(1)).hasMatch(),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QString());
}

void CommandLineTest::helpNamesEveryOption()
{
    // The long and the short spelling must give the same answer.
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        // Help wins over everything else on the line, a bad value included.
        const CommandLine commandLine = qv::parseCommandLine({"QV_Editor", "--update-server", "http://x/", option});
        QCOMPARE(commandLine.action, CommandLine::Action::exit);
        QCOMPARE(commandLine.exitCode, 0);
        QVERIFY(commandLine.errorOutput.isEmpty());
        QVERIFY(commandLine.output.startsWith("Usage: "));
        // The placeholders count as part of the text, so renaming <CODE> or <URL> in the help
        // fails here. The environment variable has to be mentioned too, though it is no option.
        for (const char *name : {"--help", "--version", "--demo", "--language <CODE>", "--update-server <URL>",
                                 "--list-ports", "QV_UPDATE_SERVER_URL"})
            QVERIFY2(commandLine.output.contains(QLatin1String(name)), name);
    }
}

void CommandLineTest::versionIsTheProjectVersion()
{
    for (const QString &option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const CommandLine commandLine = qv::parseCommandLine({"QV_Editor", option});
        QCOMPARE(commandLine.action, CommandLine::Action::exit);
        QCOMPARE(commandLine.exitCode, 0);
        // PROJECT_VERSION is a string literal supplied by the build and joined at compile time, so
        // the expected text follows the project's version without an edit here.
        QCOMPARE(commandLine.output, QStringLiteral("QV_Editor " PROJECT_VERSION "\n"));
        QVERIFY(commandLine.errorOutput.isEmpty());
    }
}

// Creates a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
