// qvctl's commands run in-process with a translator installed that marks
// every text it is asked for: what qvctl says to people comes out marked,
// with its arguments in place, and what programs read comes out as it does
// without a translator.

#include "core/log.h"
#include "qvctl/command_line.h"
#include "qvctl/commands.h"
#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_port.h"
#include "tests/support/serial_test_bed/test_bed_main.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <unistd.h>

using qv::ctl::CommandLine;
using qv::ctl::ExitCode;
using qv::ctl::parseCommandLine;

namespace {

// Every text in brackets, as a translation would change it.
class MarkingTranslator : public QTranslator {
public:
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator() returns false and sends no LanguageChange event for an empty translator.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and count are ignored, so a lookup from any source is marked, Qt's
    // own included. The source text comes back with its placeholders unfilled; arguments put in
    // afterwards land inside the brackets.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return u'⟦' + QString::fromUtf8(sourceText) + u'⟧';
    }
};

// What is written to standard output or standard error while it lives.
class CapturedStream {
public:
    // Redirects at descriptor level, so both stdio output and direct writes to the descriptor end
    // up in the file.
    explicit CapturedStream(std::FILE *stream)
        : m_stream(stream)
        , m_fd(fileno(stream))
    {
        // On failure QVERIFY leaves the constructor here, with m_saved still -1, so release() has
        // nothing to restore.
        QVERIFY(m_file.open());
        // Text still buffered from before the capture must go to the real stream; flushed later,
        // it would land in the file.
        std::fflush(m_stream);
        m_saved = ::dup(m_fd);
        ::dup2(m_file.handle(), m_fd);
    }
    ~CapturedStream() { release(); }
    CapturedStream(const CapturedStream &) = delete;
    CapturedStream &operator=(const CapturedStream &) = delete;

    // Ends the capture: what is written after this call goes to the real stream again.
    QString text()
    {
        release();
        // The duplicated descriptor shares its offset with m_file, which therefore stands behind
        // the last byte written.
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    // Called by text() and again by the destructor; only the first call after a redirection does
    // anything.
    void release()
    {
        if (m_saved < 0)
            return;
        // Flush while the descriptor still points at the file, or the buffered tail of the output
        // would miss the capture and show up on the real stream.
        std::fflush(m_stream);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
        m_saved = -1;
    }

    std::FILE *m_stream;
    int m_fd;
    // Descriptor of the real stream, owned while the capture lasts; -1 when nothing is redirected.
    int m_saved = -1;
    QTemporaryFile m_file;
};

struct Printed {
    ExitCode exitCode;
    QString out;
    QString err;
};

// Runs one command as qvctl's main() would, keeping what it printed.
Printed run(const QStringList &words)
{
    // Parsing comes before the capture and its errors are not printed here; they stay in
    // commandLine.
    const CommandLine commandLine = parseCommandLine(QStringList{QCoreApplication::arguments().constFirst()} + words);
    CapturedStream out(stdout);
    CapturedStream err(stderr);
    // Stays as it is for commands other than dump and send, which run nothing here and leave both
    // texts empty.
    ExitCode exitCode = ExitCode::usage;
    switch (commandLine.command) {
    // waitFor() spins an event loop until the coroutine is done, so events are still handled while
    // the command waits.
    case CommandLine::Command::dump: exitCode = QCoro::waitFor(qv::ctl::runDump(commandLine)); break;
    case CommandLine::Command::send: exitCode = QCoro::waitFor(qv::ctl::runSend(commandLine)); break;
    default: break;
    }
    // Both streams are restored by the time run() returns, so the callers' failed comparisons are
    // reported in the test's own output.
    const QString printed = out.text();
    return {exitCode, printed, err.text()};
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so every row starts with a new bed, a
// new device and no marks.
class QvctlLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void askedLanguageIsFoundWhereverItStands_data();
    void askedLanguageIsFoundWhereverItStands();
    void commandLineErrorsAreTranslated_data();
    void commandLineErrorsAreTranslated();
    void helpIsTranslatedAndNamesTheProgram();
    void errorsOfACommandAreTranslated_data();
    void errorsOfACommandAreTranslated();
    void dumpIsTheSameInEveryLanguage_data();
    void dumpIsTheSameInEveryLanguage();

private:
    // Left to each test rather than done in init(), because the dump test needs a first run
    // without marks. The application takes no ownership of the translator.
    void installMarks() { QCoreApplication::installTranslator(&m_marks); }

    MarkingTranslator m_marks;
    std::unique_ptr<qv::testbed::SerialTestBed> m_bed;
    std::unique_ptr<qv::sim::SimulatedDevice> m_device;
};

void QvctlLanguageTest::initTestCase()
{
    // The link's log would land in the captured standard output, through
    // the test's message handler too.
    qv::setLogOutput(nullptr);
    QLoggingCategory::setFilterRules(QStringLiteral("qv.*=false"));
}

void QvctlLanguageTest::init()
{
    m_bed = std::make_unique<qv::testbed::SerialTestBed>();
    m_device = std::make_unique<qv::sim::SimulatedDevice>();
    // The only port plugged in; the row for a missing port expects it to be listed as
    // /dev/ttyACM0.
    qv::testbed::attachDevice(m_bed->plug(qv::testbed::PortDescriptor::qvController()), m_device.get());
}

void QvctlLanguageTest::cleanup()
{
    // Harmless for tests that never installed the marks: removeTranslator() then just returns
    // false.
    QCoreApplication::removeTranslator(&m_marks);
    // The port was wired to a raw pointer to the device, so the bed goes first.
    m_bed.reset();
    m_device.reset();
}

void QvctlLanguageTest::askedLanguageIsFoundWhereverItStands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("code"); // empty: none asked for

    QTest::newRow("before the command") << QStringList{"--language", "tr", "dump"} << "tr";
    QTest::newRow("after it, with =") << QStringList{"dump", "--language=fa"} << "fa";
    // With "ar" first and "tr" last, the later option wins.
    QTest::newRow("the last one") << QStringList{"--language", "ar", "send", "P", "1", "--language", "tr"} << "tr";
    QTest::newRow("without a value") << QStringList{"dump", "--language"} << QString();
    // Behind "--" the words are plain arguments, even when they look like the option.
    QTest::newRow("after --") << QStringList{"send", "--", "--language", "tr"} << QString();
    QTest::newRow("the program's name") << QStringList{} << QString();
}

void QvctlLanguageTest::askedLanguageIsFoundWhereverItStands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, code);
    // A program started as "--language" is no language asked for.
    const std::optional<QString> asked = qv::ctl::askedLanguage(QStringList{QStringLiteral("--language")} + arguments);
    // No value and an empty value count as the same here.
    QCOMPARE(asked.value_or(QString()), code);
}

void QvctlLanguageTest::commandLineErrorsAreTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // The reason is a sentence of its own, put whole into the pointer to --help.
    QTest::newRow("unknown command") << QStringList{"flash"} << "⟦⟦unknown command 'flash'⟧ (see \"qvctl --help\")⟧";
    // Two marked texts are nested: the reason gets its own brackets, then is filled into the outer
    // text, hence the double opening bracket. The 0 lies just below the first valid number.
    QTest::newRow("history's number") << QStringList{"history", "restore", "0"}
                                      << "⟦⟦'0' is no snapshot number; \"qvctl history\" numbers them from 1⟧ "
                                         "(see \"qvctl --help\")⟧";
    QTest::newRow("tuning's key") << QStringList{"tuning", "import", "a.scl", "--tonic", "H"}
                                  << "⟦⟦--tonic 'H' is no key: name one as C, C#, Db ... B, or 0 to 11⟧ "
                                     "(see \"qvctl --help\")⟧";
    // Qt's own words go through the same translators.
    QTest::newRow("Qt's parser") << QStringList{"watch", "--json"}
                                 << "⟦⟦Unknown option 'json'.⟧ (see \"qvctl --help\")⟧";
}

void QvctlLanguageTest::commandLineErrorsAreTranslated()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // The messages are built during parsing, so the marks must be installed before it.
    installMarks();
    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("qvctl")} + arguments);
    QCOMPARE(commandLine.exitCode, int(ExitCode::usage));
    QCOMPARE(commandLine.errorOutput, error);
}

void QvctlLanguageTest::helpIsTranslatedAndNamesTheProgram()
{
    installMarks();
    const QString general = parseCommandLine({QStringLiteral("qvctl"), QStringLiteral("--help")}).output;
    QVERIFY2(general.startsWith(QStringLiteral("⟦Usage: qvctl [--port NAME] COMMAND [ARGUMENT]\n")),
             qPrintable(general));
    // Command names, padding and exit numbers stand outside the brackets; only the descriptions
    // are translated. The last text has no closing bracket because just its beginning is checked.
    for (const char *text : {"  dump           ⟦print the controller's configuration (--json: as sent)⟧\n",
                             "⟦Exit status:\n⟧", "  4  ⟦no controller found, or its port cannot be opened"})
        QVERIFY2(general.contains(QString::fromUtf8(text)), text);

    // Options are described once the language is installed, and the usage
    // line, in Qt's words, names the program as installed.
    const QString started = QCoreApplication::arguments().constFirst();
    const QString update = parseCommandLine({started, QStringLiteral("update"), QStringLiteral("--help")}).output;
    QVERIFY2(update.startsWith(QStringLiteral("⟦Usage: qvctl ")), qPrintable(update));
    for (const char *text :
         {"⟦Install without asking first.⟧", "⟦Ask the update server for the newest firmware", "⟦Exit status:\n⟧"})
        QVERIFY2(update.contains(QString::fromUtf8(text)), text);
}

void QvctlLanguageTest::errorsOfACommandAreTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("a line that is no edit")
        << QStringList{"send", "T 2"} << "qvctl: ⟦\"T 2\" is no edit: the digit must be 0 or 1⟧\n";
    // The list of ports is a translated text of its own, filled into the error as an argument. The
    // "qvctl: " prefix and the line end stay unmarked.
    QTest::newRow("a port that is not there") << QStringList{"dump", "--port", "/dev/ttyACM7"}
                                              << "qvctl: ⟦no such port: /dev/ttyACM7 (⟦the ports are /dev/ttyACM0⟧)⟧\n";
}

void QvctlLanguageTest::errorsOfACommandAreTranslated()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    installMarks();
    const Printed printed = run(arguments);
    QCOMPARE(printed.err, error);
    // Errors belong on standard error alone; standard output stays empty for programs reading it.
    QCOMPARE(printed.out, QString());
}

void QvctlLanguageTest::dumpIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("summary") << QStringList{"dump"};
    QTest::newRow("document") << QStringList{"dump", "--json"};
}

void QvctlLanguageTest::dumpIsTheSameInEveryLanguage()
{
    QFETCH(QStringList, arguments);
    // The reference run has to come before installMarks(). Both runs talk to the same simulated
    // device.
    const Printed english = run(arguments);
    QCOMPARE(english.exitCode, ExitCode::success);
    // Checks that the reference is a real dump, since two empty outputs would also compare equal
    // below.
    QVERIFY2(english.out.startsWith(arguments.contains(QStringLiteral("--json")) ? u'{' : u'N')
                 && english.err.isEmpty(),
             qPrintable(english.out + english.err));

    installMarks();
    const Printed marked = run(arguments);
    QCOMPARE(marked.exitCode, ExitCode::success);
    // A single marked text in the second dump would add bracket characters and break the equality.
    QCOMPARE(marked.out.toUtf8(), english.out.toUtf8());
    QCOMPARE(marked.err, QString());
}

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it has to be
// included below the definition.
QV_TEST_BED_MAIN(QvctlLanguageTest)
#include "tst_qvctl_language.moc"
