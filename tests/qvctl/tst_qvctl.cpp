// qvctl as a user runs it: the built program, started as a process, against
// the simulated controller behind a simulated USB port that the real
// libserialport opens.

#include "core/configuration/configuration_file.h"
#include "core/configuration/configuration_history.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/qvctl_run.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_port.h"
#include "tests/support/serial_test_bed/test_bed_main.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <memory>
#include <vector>

using qv::Configuration;
using qv::ConfigurationHistory;
using qv::Result;
using qv::sim::SimulatedDevice;
using qv::testbed::PortDescriptor;
using qv::testbed::SerialTestBed;
using qv::testbed::SimulatedPort;

namespace {

using Run = qv::test::QvctlRun;
using qv::test::QvctlProcess;

// Returns once qvctl has ended, with its exit code and both output streams. Tests that must act
// while qvctl is still running start a QvctlProcess themselves and call finish() later.
Run qvctl(const QStringList &arguments)
{
    return qv::test::runQvctl(arguments);
}

// Errors are one line on standard error, in the program's name.
bool isOneErrorLine(const QString &err)
{
    // One newline in all, and that one at the end, rules out a second line as well as an
    // unfinished one. Empty text fails too, so a silent failure does not pass.
    return err.startsWith(QLatin1String("qvctl: ")) && err.count(u'\n') == 1 && err.endsWith(u'\n');
}

// What the controller received after the configuration was asked for.
QStringList linesAfterConfig(const SimulatedDevice &device)
{
    // removeAll() drops each "CONFIG", the handshake's as well as a read-back's, and keeps the
    // order of the other lines. Tests that count the requests themselves use receivedLines()
    // directly.
    QStringList lines = device.receivedLines();
    lines.removeAll(QStringLiteral("CONFIG"));
    return lines;
}

} // namespace

// Each test, and each data row of a test, gets a new test bed, port and simulated controller from
// init(). A test prepares the controller or a file, runs qvctl against it, and then checks both
// ends: the exit code and text that qvctl gave, and the lines, opens and closes that the
// controller saw. The temporary folder and m_freshBackup belong to the test object instead, so
// they last from one row to the next.
class QvctlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void dumpPrintsTheSummaryOrTheDocumentAsSent();
    void languageChangesTheMessagesNotTheDump();
    void sendMakesOneEditWithTheEditorsCommand_data();
    void sendMakesOneEditWithTheEditorsCommand();
    void noControllerToTalkTo_data();
    void noControllerToTalkTo();
    void silentControllerFailsEveryCommand();
    void portHeldByAnotherProgramIsSaidSo_data();
    void portHeldByAnotherProgramIsSaidSo();
    void watchPrintsReportsUntilItEnds_data();
    void watchPrintsReportsUntilItEnds();
    void backupThenRestoreGivesTheOriginalBack();
    void backupSaysWhenItCannotWrite();
    void restoreRefusesABadFileBeforeWriting_data();
    void restoreRefusesABadFileBeforeWriting();
    void restoreReportsWhatDidNotTake();
    void restoreNoticesTheControllerGoingAway();
    void restoreReadsBackThroughTheOpenPortWhenTheNodeGoes();
    void historyListsAndRestoresTheEditorsSnapshots();

private:
    QString path(const QString &name) const { return m_files.filePath(name); }
    // A backup of the controller as it is, as a JSON object.
    QJsonObject backupNow();

    std::unique_ptr<SerialTestBed> m_bed;
    // Not deleted here: the bed hands it out in init(), and it is set anew for each row.
    SimulatedPort *m_port = nullptr;
    // Its closeCount() follows the test bed's poll of the port, which sees
    // qvctl's close a moment after qvctl has ended: tests wait for it.
    std::unique_ptr<SimulatedDevice> m_device;
    // One folder for the whole run, so files stay behind between tests. backupNow() writes the
    // same now.json each time.
    QTemporaryDir m_files;
    // A backup of a controller as the simulator starts, made once.
    QJsonObject m_freshBackup;
};

// Qt Test calls this before each data row, so what a row does to the controller or its port does
// not reach the next one.
void QvctlTest::init()
{
    QVERIFY(m_files.isValid());
    m_bed = std::make_unique<SerialTestBed>();
    // The default descriptor gives the port that the expected messages call /dev/ttyACM0.
    m_port = m_bed->plug(PortDescriptor::qvController());
    m_device = std::make_unique<SimulatedDevice>();
    qv::testbed::attachDevice(m_port, m_device.get());
}

void QvctlTest::cleanup()
{
    // The port goes before the device whose raw pointer it was wired to. Left to the members' own
    // destruction, which runs in reverse order of declaration, the device would go first.
    m_bed.reset();
    m_device.reset();
}

// Runs "qvctl backup" and parses the file it wrote, which stays in the folder as now.json for
// tests that restore from it. The run opens the port once and sends one "CONFIG", so tests that
// count either must allow for it. An empty object means that the file could not be opened or
// parsed.
QJsonObject QvctlTest::backupNow()
{
    const Run backup = qvctl({QStringLiteral("backup"), path(QStringLiteral("now.json"))});
    if (backup.exitCode != 0)
        qWarning("%s", qPrintable(backup.describe()));
    QFile file(path(QStringLiteral("now.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Rows with exit code 0 look for their text in standard output, those with 2 in the error line.
// The texts are fragments, so that a row pins only the part it is about.
void QvctlTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // in standard output; errors: in the one error line

    QTest::newRow("help lists commands and exit codes")
        << QStringList{"--help"} << 0 << "  restore FILE   write the settings in FILE that differ and check them\n";
    QTest::newRow("help of one command") << QStringList{"send", "--help"} << 0 << "Usage: qvctl [options] send LINE\n";
    QTest::newRow("help of a command lists its exit codes")
        << QStringList{"restore", "--help"} << 0
        << "  7  the backup file cannot be read or written, is malformed, or has another format version; or the "
           "history has no such snapshot, or it is damaged\n";
    QTest::newRow("help states the one numbering")
        << QStringList{"--help"} << 0 << "\nButtons and presets are numbered 0 to 11 everywhere in qvctl";
    // The version is joined to the text by the compiler, so QV_TEST_VERSION has to be a string
    // literal.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "qvctl " QV_TEST_VERSION "\n";
    QTest::newRow("ports picks as the editor does") << QStringList{"ports"} << 0 << "/dev/ttyACM0: picked\n";
    QTest::newRow("ports names qvctl as the one that connects")
        << QStringList{"ports"} << 0 << "\n/dev/ttyACM0 is the port that qvctl connects to by itself.\n";

    QTest::newRow("no command") << QStringList{} << 2 << "no command given";
    QTest::newRow("unknown language") << QStringList{"--language", "xx", "dump"} << 2
                                      << "unknown language 'xx'; the languages are en, ar, fa, tr (see";
    QTest::newRow("unknown language after the command")
        << QStringList{"send", "P 1", "--language=xx"} << 2 << "unknown language 'xx'";
    // A global option after send's words, not one of them.
    QTest::newRow("language among send's words")
        << QStringList{"send", "T", "2", "--language", "en"} << 2 << "\"T 2\" is no edit: the digit must be 0 or 1";
    QTest::newRow("unknown command") << QStringList{"flash"} << 2 << "unknown command 'flash'";
    QTest::newRow("option of another command") << QStringList{"watch", "--json"} << 2 << "Unknown option 'json'";
    QTest::newRow("ports takes no port") << QStringList{"ports", "--port", "/dev/ttyACM0"} << 2
                                         << "Unknown option 'port'";
    QTest::newRow("missing argument") << QStringList{"backup"} << 2 << "backup needs FILE";
    QTest::newRow("extra argument") << QStringList{"backup", "a.json", "b.json"} << 2 << "unexpected argument 'b.json'";
    // --port takes the next word as its value, so no word is left over for send's LINE.
    QTest::newRow("no line to send") << QStringList{"send", "--port", "/dev/ttyACM0"} << 2 << "send needs LINE";
    QTest::newRow("port without a name after the line")
        << QStringList{"send", "P", "1", "--port"} << 2 << "Missing value after '--port'";
    // Case counts: "P 1" is a preset command that other rows send, "p 1" is none.
    QTest::newRow("not a command line") << QStringList{"send", "p 1"} << 2
                                        << "\"p 1\" is not a command the controller takes";
    QTest::newRow("index beyond the presets") << QStringList{"send", "P 12"} << 2 << "indexes go from 0 to 11";
    QTest::newRow("transpose digit") << QStringList{"send", "T 2"} << 2 << "the digit must be 0 or 1";
    QTest::newRow("other key than key 1") << QStringList{"send", "K 1 3"} << 2 << "only key 0";
    QTest::newRow("preset values short") << QStringList{"send", "PV 0 1 2 3"} << 2
                                         << "PV takes a preset index and twelve";
    // Twenty digits do not fit a 64-bit integer, whose largest value has nineteen. The row expects
    // the usual range message, not a complaint about the number's form.
    QTest::newRow("value beyond 64 bits")
        << QStringList{"send", "BV 0 99999999999999999999"} << 2 << "button values go from -99 to 99";
    // The editor's own limits, refused before the controller is asked.
    QTest::newRow("pitch range beyond 24")
        << QStringList{"send", "PR 99999"} << 2 << "\"PR 99999\": the pitch range goes from 0 to 24";
    // Given as separate words, "-100" must be taken as a number and not as an option; the message
    // shows the words joined to "BV 0 -100".
    QTest::newRow("button value beyond 99")
        << QStringList{"send", "BV", "0", "-100"} << 2 << "\"BV 0 -100\": button values go from -99 to 99";
    // The index 0 is followed by twelve values, of which only the last, 100, is out of range: the
    // check has to reach the end of the list.
    QTest::newRow("preset value beyond 99")
        << QStringList{"send", "PV 0 1 2 3 4 5 6 7 8 9 10 11 100"} << 2 << "button values go from -99 to 99";
    QTest::newRow("preset state 2") << QStringList{"send", "PS 0 1 1 1 1 1 1 1 1 1 1 1 2"} << 2
                                    << "button states are 0 (off) or 1 (on)";
    QTest::newRow("voice state 2") << QStringList{"send", "HStats 1 2 0 0"} << 2
                                   << "voice states are 0 (off) or 1 (on)";
    QTest::newRow("channel 0") << QStringList{"send", "HChannels 0 1 1 1"} << 2 << "channels go from 1 to 16";
    QTest::newRow("channel 17") << QStringList{"send", "HChannels 1 17 1 1"} << 2 << "channels go from 1 to 16";

    QTest::newRow("history help") << QStringList{"history", "--help"} << 0
                                  << "Usage: qvctl [options] history [restore N]\n";
    QTest::newRow("history restore without N") << QStringList{"history", "restore"} << 2
                                               << "history restore needs N, a snapshot's number in \"qvctl history\"";
    // Snapshots are numbered from 1, the newest, so 0 can be refused from the command line alone,
    // without looking at a history or a controller.
    QTest::newRow("history restore 0") << QStringList{"history", "restore", "0"} << 2
                                       << "'0' is no snapshot number; \"qvctl history\" numbers them from 1";
    QTest::newRow("history restore beyond 64 bits")
        << QStringList{"history", "restore", "99999999999999999999"} << 2 << "'99999999999999999999' is no snapshot";
    QTest::newRow("history takes restore alone")
        << QStringList{"history", "show"} << 2 << "unexpected argument 'show'; history takes \"restore N\" or nothing";
    QTest::newRow("history list has no dry run")
        << QStringList{"history", "--dry-run"} << 2 << "--dry-run goes with \"history restore N\"";
}

// Checks both streams: a successful run leaves standard error empty, and a refused one leaves
// standard output empty, so that a script never reads an error as a result.
void QvctlTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const Run run = qvctl(arguments);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.describe()));
    if (exitCode == 0) {
        QVERIFY2(run.out.contains(output), qPrintable(run.describe()));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.describe()));
    } else {
        QVERIFY2(isOneErrorLine(run.err) && run.err.contains(output), qPrintable(run.describe()));
        QVERIFY2(run.out.isEmpty(), qPrintable(run.describe()));
    }
    // Nothing here may touch the controller.
    QCOMPARE(m_device->openCount(), 0);
}

// The summary is checked by fragments, the JSON form as a whole against the document that the
// simulator holds.
void QvctlTest::dumpPrintsTheSummaryOrTheDocumentAsSent()
{
    const Run summary = qvctl({QStringLiteral("dump")});
    QVERIFY2(summary.exitCode == 0 && summary.err.isEmpty(), qPrintable(summary.describe()));
    // Several fragments begin or end with a newline, which ties them to whole lines and to the
    // blank line before a section. The fragment doubles as the failure message, so the log shows
    // which one is missing.
    for (const char *line : {
             "Name           \"QV Studio\"\n",
             "Model          \"QV-12\"\n",
             "Version        \"1.2\"\n",
             "Keyboard mode  \"NONE\" (0)\n",
             "Pitch range    2\n",
             // Button C holds preset 0's first value; C# is off in it.
             "\nButtons (0 to 11)\n   0  C    -20  on\n   1  C#   -50  off\n",
             "\nPresets (0 to 11)\n   0  \"Warm Strings\"  active\n      values -20 -50  -6 -50   8  15 -50 -12 -50   "
             "2 -50  16\n"
             "      states   1   0   1   0   1   1   0   1   0   1   0   1\n   1  \"Brass Section\"\n",
             // The controller's own default names count from 1; qvctl numbers as send takes them.
             "  10  \"Preset 11\"\n",
             "\nHarmony        off\n  Key          \"C\" (0)\n  Scale        \"Major\" (0)\n",
             "  Harmony 1    on   note  2  Ch 2\n",
             "  Harmony 3    off  note  -  Ch 4\n",
         })
        QVERIFY2(summary.out.contains(QLatin1String(line)), line);

    // The port is named here, while the first run had to find it, so both ways to a connection are
    // used.
    const Run json =
        qvctl({QStringLiteral("dump"), QStringLiteral("--json"), QStringLiteral("--port"), m_port->systemName()});
    QVERIFY2(json.exitCode == 0 && json.err.isEmpty(), qPrintable(json.describe()));
    // Compact form and one newline at the end: apart from that newline, nothing may be added to
    // the document.
    QCOMPARE(json.out,
             QString::fromUtf8(QJsonDocument(m_device->configDocument()).toJson(QJsonDocument::Compact) + '\n'));
    QCOMPARE(m_device->openCount(), 2);
    QTRY_COMPARE(m_device->closeCount(), 2);
}

// What people read follows --language, Qt's own words among them; what
// scripts read does not.
void QvctlTest::languageChangesTheMessagesNotTheDump()
{
    // --json belongs to dump, so watch refuses it with exit code 2 before it connects. That makes
    // a cheap way to get a message worded by Qt's command line parser.
    const Run english =
        qvctl({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("watch"), QStringLiteral("--json")});
    const Run turkish =
        qvctl({QStringLiteral("watch"), QStringLiteral("--json"), QStringLiteral("--language"), QStringLiteral("tr")});
    QVERIFY2(english.exitCode == 2 && english.err.contains(QLatin1String("Unknown option 'json'")),
             qPrintable(english.describe()));
    // The option's name must stay as typed in either language; only the words around it change.
    // --language stands after the bad option here and still has to take effect.
    QVERIFY2(turkish.exitCode == 2 && isOneErrorLine(turkish.err) && turkish.err.contains(QLatin1String("'json'"))
                 && !turkish.err.contains(QLatin1String("Unknown option")),
             qPrintable(turkish.describe()));

    // qvctl's own words, from the Turkish catalogue built into the program.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/qveditor_tr.qm")));
    // The context and the source text must match the catalogue's entry exactly. translate()
    // returns an empty string when it finds none, and the check below catches that.
    const QString expected =
        catalogue.translate("QvctlSend", "\"%1\" is no edit: the digit must be 0 or 1").arg(QStringLiteral("T 2"));
    // Without this check a missing entry would give an empty text, which any error line contains,
    // and an entry left in English would prove nothing about the language.
    QVERIFY(!expected.isEmpty() && !expected.contains(QLatin1String("is no edit")));
    const Run refused = qvctl({QStringLiteral("--language"), QStringLiteral("tr"), QStringLiteral("send"),
                               QStringLiteral("T"), QStringLiteral("2")});
    QVERIFY2(refused.exitCode == 2 && refused.err.contains(expected), qPrintable(refused.describe()));

    // Each form of the dump runs once without a language and once in each of three, so eight runs
    // in all. The three must give exactly the text of the plain run, with nothing on standard
    // error.
    for (const QStringList &dump :
         {QStringList{QStringLiteral("dump")}, QStringList{QStringLiteral("dump"), QStringLiteral("--json")}}) {
        const Run plain = qvctl(dump);
        QVERIFY2(plain.exitCode == 0 && !plain.out.isEmpty(), qPrintable(plain.describe()));
        for (const char *code : {"tr", "ar", "fa"}) {
            const Run other = qvctl(QStringList{QStringLiteral("--language"), QString::fromLatin1(code)} + dump);
            QVERIFY2(other.exitCode == 0 && other.err.isEmpty(), qPrintable(other.describe()));
            QCOMPARE(other.out.toUtf8(), plain.out.toUtf8());
        }
    }
}

// A row sets the controller up with its first two columns, and then gives the words after send,
// the exit code, the message and the exact lines that the controller should receive after the
// configuration request. An empty list there means that qvctl refused the edit by itself.
void QvctlTest::sendMakesOneEditWithTheEditorsCommand_data()
{
    QTest::addColumn<qint64>("keyboardMode");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("words"); // after send
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // standard output on success, else in the error line
    QTest::addColumn<QStringList>("sent");

    const qint64 open = 0; // "NONE" accepts every edit
    const qint64 restricted = SimulatedDevice::kRestrictedKeyboardMode;
    // Never attached to a port; it only supplies the values that the row's own controller also
    // starts with, so the expected lines need no copy of the simulator's defaults.
    const SimulatedDevice fresh;
    // Writes numbers the way a command line carries them: 1, 0 and -12 become "1 0 -12".
    auto joined = [](const QList<qint64> &numbers) {
        QStringList texts;
        for (qint64 n : numbers)
            texts.append(QString::number(n));
        return texts.join(u' ');
    };

    const QString notConfirmed = QStringLiteral("sent, not confirmed: the controller does not answer this command\n");
    // Modes are numbered from 0, so the last one is one less than the size of the list.
    const QString lastMode = QString::number(fresh.keyboardModes().size() - 1);

    QTest::newRow("preset accepted") << open << true << QStringList{"P 3"} << 0 << "OK\n" << QStringList{"P 3"};
    QTest::newRow("value accepted") << open << true << QStringList{"BV 0 -7"} << 0 << "OK\n" << QStringList{"BV 0 -7"};
    QTest::newRow("line in words, unquoted") << open << true << QStringList{"P", "1"} << 0 << "OK\n"
                                             << QStringList{"P 1"};
    QTest::newRow("negative number unquoted") << open << true << QStringList{"BV", "0", "-7"} << 0 << "OK\n"
                                              << QStringList{"BV 0 -7"};
    QTest::newRow("keyboard mode accepted") << open << true << QStringList{"K 0 6"} << 0 << "OK\n"
                                            << QStringList{"K 0 6"};
    // Exit code 1 is the controller's own refusal. The line therefore appears among the sent ones,
    // unlike in the rows with exit code 2.
    QTest::newRow("preset refused")
        << restricted << true << QStringList{"P 9"} << 1
        << "the controller refused \"P 9\": Preset not compatible with current keyboard mode" << QStringList{"P 9"};
    QTest::newRow("value refused") << restricted << true << QStringList{"BV 4 -30"} << 1
                                   << "refused \"BV 4 -30\": Scale value out of range for current keyboard mode"
                                   << QStringList{"BV 4 -30"};
    // No answer is told apart from a refusal: the line did go out, so the status is 3 and the edit
    // may or may not have been taken.
    QTest::newRow("no answer") << open << false << QStringList{"TO 1"} << 3 << "no answer to \"TO 1\" within 2 s"
                               << QStringList{"TO 1"};

    // The controller's own lists hold the keyboard modes, keys, scales and notes.
    QTest::newRow("keyboard mode beyond the controller's list")
        << open << true << QStringList{"K 0 99"} << 2
        << "\"K 0 99\": the keyboard mode goes from 0 to " + lastMode + " on this controller" << QStringList{};
    QTest::newRow("harmony key beyond the controller's list")
        << open << true << QStringList{"HKey 12"} << 2
        << "\"HKey 12\": the harmony key goes from 0 to 11 on this controller" << QStringList{};
    // The four numbers are one note per voice. -1 and 4 are accepted, and the 9 is what fails, as
    // the notes offered end at 8.
    QTest::newRow("note the controller does not offer")
        << open << true << QStringList{"HIndexes -1 4 -1 9"} << 2
        << "a voice's note is -1 (none) or one this controller offers: 2, 3, 4, 5, 6, 7, 8" << QStringList{};

    // Blanks after NAME and at the end go: "NAME   Stage  " is sent as "NAME Stage".
    QTest::newRow("unconfirmed, written as the editor writes it")
        << open << true << QStringList{"NAME   Stage  "} << 0 << notConfirmed << QStringList{"NAME Stage"};
    QTest::newRow("unconfirmed pitch range at the limit")
        << open << true << QStringList{"PR 24"} << 0 << notConfirmed << QStringList{"PR 24"};
    QTest::newRow("unconfirmed harmony mode")
        << open << true << QStringList{"HMode 1"} << 0 << notConfirmed << QStringList{"HMode 1"};
    QTest::newRow("four harmony voices in one line")
        << open << true << QStringList{"HIndexes -1 4 -1 7"} << 0 << notConfirmed << QStringList{"HIndexes -1 4 -1 7"};
    // One edit of a preset goes out as three lines: name, values and states. Only the name comes
    // from the command line; the other two repeat what the controller already holds for preset 4.
    // The double blank inside "Bass  Lead" is part of the name and stays.
    QTest::newRow("preset name keeps the values")
        << open << true << QStringList{"PN 4 Bass  Lead"} << 0 << notConfirmed
        << QStringList{"PN 4 Bass  Lead", "PV 4 " + joined(fresh.presets()[4].values),
                       "PS 4 " + joined(fresh.presets()[4].stats)};
    // The counterpart of the row above: the twelve values are new, while the name and the states
    // are those the controller has for preset 2.
    QTest::newRow("preset values keep name and states")
        << open << true << QStringList{"PV 2 1 2 3 4 5 6 7 8 9 10 11 -12"} << 0 << notConfirmed
        << QStringList{"PN 2 Maqam Rast", "PV 2 1 2 3 4 5 6 7 8 9 10 11 -12",
                       "PS 2 " + joined(fresh.presets()[2].stats)};
}

void QvctlTest::sendMakesOneEditWithTheEditorsCommand()
{
    QFETCH(qint64, keyboardMode);
    QFETCH(bool, answers);
    QFETCH(QStringList, words);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QStringList, sent);

    // Set before qvctl starts, because the limits for an edit come from the configuration that
    // qvctl reads when it connects.
    m_device->setKeyboardMode(keyboardMode);
    if (!answers)
        m_device->setConfirmations(SimulatedDevice::Confirmations::Unanswered);

    const Run run = qvctl(QStringList{QStringLiteral("send")} + words);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.describe()));
    if (exitCode == 0) {
        QCOMPARE(run.out, message);
        QCOMPARE(run.err, QString());
    } else {
        QVERIFY2(isOneErrorLine(run.err) && run.err.contains(message), qPrintable(run.describe()));
    }
    // Compares the whole list in order, so an extra line, a missing one or PV before PN fails as
    // well as a wrong one.
    QCOMPARE(linesAfterConfig(*m_device), sent);
    QTRY_COMPARE(m_device->closeCount(), 1);
}

// Four commands in two situations make eight rows, and the last row adds a controller that is
// present but not the one named.
void QvctlTest::noControllerToTalkTo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<QString>("message");

    const QString backupFile = QStringLiteral("no-device-backup.json");
    const QStringList commands[] = {{"dump"}, {"watch"}, {"send", "P 1"}, {"backup", backupFile}};
    for (const QStringList &command : commands) {
        QTest::addRow("%s, nothing plugged", qPrintable(command.first()))
            << command << false << "no QV controller found (\"qvctl ports\" shows every port and why it is not taken)";
        // --port goes to the end, after send's "P 1" and backup's file name, where it still has to
        // be read as an option.
        QTest::addRow("%s, named port missing", qPrintable(command.first()))
            << (command + QStringList{"--port", "/dev/ttyACM7"}) << false
            << "no such port: /dev/ttyACM7 (there are no serial ports)\n";
    }
    // With a controller plugged in, a wrong name must not fall back to it; the message lists the
    // ports there are instead.
    QTest::newRow("send, named port missing beside a controller")
        << QStringList{"--port", "/dev/ttyACM9", "send", "P", "1"} << true
        << "no such port: /dev/ttyACM9 (the ports are /dev/ttyACM0)\n";
}

void QvctlTest::noControllerToTalkTo()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, plugged);
    QFETCH(QString, message);

    // init() has plugged a controller in for each row, so the rows that want none take it out
    // first.
    if (!plugged)
        m_bed->unplug(m_port);
    const Run run = qvctl(arguments);
    QVERIFY2(run.exitCode == 4 && isOneErrorLine(run.err) && run.err.contains(message), qPrintable(run.describe()));
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(path(QStringLiteral("no-device-backup.json"))));
}

// Runs dump, watch, send, backup and restore against controllers that never answer. Each has to
// fail with exit code 4 and name its own port, having sent nothing but "CONFIG".
void QvctlTest::silentControllerFailsEveryCommand()
{
    // One silent controller per command, so that the five handshake
    // time-outs run at once.
    const QString backupFile = path(QStringLiteral("silent-backup.json"));
    const QString restoreFile = path(QStringLiteral("silent-restore.json"));
    // Taken from the controller of init(), which does answer. restore needs a valid file here, or
    // it would stop at the file with exit code 7 and never reach the silent controller.
    const QJsonObject good = backupNow();
    QVERIFY(!good.isEmpty());
    QFile file(restoreFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(good).toJson());
    // Closed before any process starts, so that restore finds the complete text on disk.
    file.close();

    const QList<QStringList> commands{
        {"dump"}, {"watch"}, {"send", "P 1"}, {"backup", backupFile}, {"restore", restoreFile}};
    // Held by pointer because attachDevice() is given the device's address, which must stay the
    // same while the vector grows.
    std::vector<std::unique_ptr<SimulatedDevice>> devices;
    std::vector<std::unique_ptr<QvctlProcess>> processes;
    // The numbers start at 1 because ttyACM0 is the port from init(), so the five here are ttyACM1
    // to ttyACM5.
    for (int i = 0; i < commands.size(); ++i) {
        SimulatedPort *port = m_bed->plug(PortDescriptor::qvController(QStringLiteral("ttyACM%1").arg(i + 1)));
        devices.push_back(std::make_unique<SimulatedDevice>());
        // Silent before it is attached and before qvctl starts, so that not even the first
        // "CONFIG" gets an answer.
        devices.back()->setSilent(true);
        qv::testbed::attachDevice(port, devices.back().get());
        processes.push_back(std::make_unique<QvctlProcess>(commands[i] + QStringList{"--port", port->systemName()}));
    }
    // The processes are already running, so waiting for them one after another takes about the 5 s
    // of one time-out, not 25 s.
    for (int i = 0; i < commands.size(); ++i) {
        const Run run = processes[i]->finish();
        QVERIFY2(run.exitCode == 4 && isOneErrorLine(run.err)
                     && run.err.contains(QStringLiteral("ttyACM%1: Not a compatible device: no configuration came back "
                                                        "within 5 s of \"CONFIG\"")
                                             .arg(i + 1)),
                 qPrintable(commands[i].first() + u'\n' + run.describe()));
        // A command must not write its edit or its settings to a port that has not proved to be a
        // controller.
        QCOMPARE(devices[i]->receivedLines(), QStringList{"CONFIG"});
    }
    QVERIFY(!QFile::exists(backupFile));
}

void QvctlTest::portHeldByAnotherProgramIsSaidSo_data()
{
    QTest::addColumn<bool>("heldByEditor");
    QTest::newRow("another qvctl") << false;
    QTest::newRow("the editor's serial link") << true;
}

// Lets one program take the port, then runs dump, send and backup against it. Each must end with
// exit code 5 and name the holder and its process number, and the holder's link must see nothing
// of them.
void QvctlTest::portHeldByAnotherProgramIsSaidSo()
{
    QFETCH(bool, heldByEditor);

    // The editor's link, made here in the test process, or a watching qvctl.
    qv::SerialManager editorLink;
    qv::AppState editorState(editorLink);
    std::unique_ptr<QvctlProcess> watch;
    QString holder;
    if (heldByEditor) {
        // waitFor() keeps the event loop turning until the connection is made. The simulated
        // controller lives in this same thread, so a plain blocking wait would keep it from
        // answering.
        QVERIFY(QCoro::waitFor(editorLink.connect(m_port->systemName(), &editorState)));
        // Linux keeps a process name here, cut to 15 characters and followed by a newline. Reading
        // it saves the test from knowing its own name as cut, and trimmed() drops the newline.
        QFile comm(QStringLiteral("/proc/self/comm"));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        holder = QStringLiteral("\"%1\" (process %2)")
                     .arg(QString::fromUtf8(comm.readAll()).trimmed())
                     .arg(QCoreApplication::applicationPid());
    } else {
        watch = std::make_unique<QvctlProcess>(QStringList{QStringLiteral("watch")});
        // The first "CONFIG" shows that watch has the port open. Starting the other commands
        // earlier would leave it to chance which program gets it.
        QTRY_VERIFY_WITH_TIMEOUT(m_device->receivedLines().contains(QStringLiteral("CONFIG")), 10000);
        holder = QStringLiteral("\"qvctl\" (process %1)").arg(watch->process().processId());
    }

    const QString busy = QStringLiteral("Could not open /dev/ttyACM0. The port is busy: %1 has it open. Close that "
                                        "program and try again\n")
                             .arg(holder);
    const QList<QStringList> commands{{"dump"}, {"send", "B 1"}, {"backup", path(QStringLiteral("held-backup.json"))}};
    for (const QStringList &command : commands) {
        const Run run = qvctl(command);
        // Only the end of the line is compared, so the text before "Could not open" is left free.
        QVERIFY2(run.exitCode == 5 && isOneErrorLine(run.err) && run.err.endsWith(busy),
                 qPrintable(command.first() + u'\n' + run.describe()));
    }
    // The one open is the holder's: none of the three commands got as far as opening the port, and
    // none left a line on it.
    QCOMPARE(m_device->openCount(), 1);
    QCOMPARE(linesAfterConfig(*m_device), QStringList());

    // SIGINT is what Ctrl-C sends. It ends watch with 0, which also shows that the refused
    // commands did not disturb it.
    if (watch) {
        ::kill(pid_t(watch->process().processId()), SIGINT);
        QCOMPARE(watch->finish().exitCode, 0);
    } else {
        QCoro::waitFor(editorLink.disconnectDevice());
    }
}

// The error column is what remains on standard error after the opening message, which the test
// reads before it ends the run.
void QvctlTest::watchPrintsReportsUntilItEnds_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    QTest::newRow("Ctrl-C") << false << 0 << "";
    QTest::newRow("controller unplugged") << true << 6 << "qvctl: the controller on /dev/ttyACM0 went away\n";
}

// Collects the reports while watch runs, ends it by a signal or by unplugging, and then checks the
// form of each printed line.
void QvctlTest::watchPrintsReportsUntilItEnds()
{
    QFETCH(bool, unplug);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    QvctlProcess watch({QStringLiteral("watch")});
    // Reports before the link is up are not promised: repeat one until it shows.
    QString printed;
    // At most 50 attempts of 100 ms each, about 5 s. The report may be printed more than once,
    // which the checks below allow.
    for (int attempt = 0; attempt < 50 && !printed.contains(QLatin1String("PR 9")); ++attempt) {
        m_device->sendReport(QStringLiteral("PR 9"));
        QTest::qWait(100);
        // Reading takes the text out of the process's buffer, so it has to be gathered here; a
        // later read returns only what came since.
        printed += QString::fromUtf8(watch.process().readAllStandardOutput());
    }
    // What it watches and how to end it, before the first report.
    QCOMPARE(QString::fromUtf8(watch.process().readAllStandardError()),
             QStringLiteral("qvctl: watching \"QV Studio\" on /dev/ttyACM0 for the lines it reports; Ctrl-C ends\n"));
    // The report carries a control character. It must come out as U+FFFD, so that a controller
    // cannot send control codes to the user's terminal, while the double blank is kept.
    m_device->sendReport(QStringLiteral("NAME  Live \x01 set"));
    // The last report must have arrived before watch is ended, or the end could overtake it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            printed += QString::fromUtf8(watch.process().readAllStandardOutput());
            return printed.contains(QLatin1String("NAME"));
        },
        5000));

    if (unplug)
        m_bed->unplug(m_port);
    else
        ::kill(pid_t(watch.process().processId()), SIGINT);
    const Run run = watch.finish();
    // finish() returns only the output not read so far, so it is added to the rest. In the same
    // way run.err holds just the closing message, as the opening one has been read already.
    printed += run.out;
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.describe()));
    QCOMPARE(run.err, error);

    // Each line: local time with milliseconds and offset, then the line as received.
    const QRegularExpression report(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d) (PR 9|NAME  Live \uFFFD set)$"));
    // The text ends with a newline, which would otherwise give an empty last entry that fails the
    // pattern.
    const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty(), qPrintable(printed));
    for (const QString &line : lines)
        QVERIFY2(report.match(line).hasMatch(), qPrintable(line));
    // The reports keep their order: the one sent last is printed last, and nothing follows it.
    QVERIFY(lines.last().endsWith(QStringLiteral("NAME  Live \uFFFD set")));
    // Only after Ctrl-C is there still a port for qvctl to close.
    if (!unplug)
        QTRY_COMPARE(m_device->closeCount(), 1);
}

// Takes a backup, changes each setting in it, restores, and compares the dumps before and after.
// The counts in between make sure that the changes really reach each setting, as one left alone
// would look restored without having been written.
void QvctlTest::backupThenRestoreGivesTheOriginalBack()
{
    const Run original = qvctl({QStringLiteral("dump")});
    QCOMPARE(original.exitCode, 0);
    const QJsonObject backup = backupNow();
    QCOMPARE(backup.value("format").toString(), QStringLiteral("QV controller backup"));
    QCOMPARE(backup.value("formatVersion").toInt(), 1);
    QCOMPARE(backup.value("deviceModel").toString(), QStringLiteral("QV-12"));
    QCOMPARE(backup.value("deviceVersion").toString(), QStringLiteral("1.2"));
    QCOMPARE(backup.value("presets").toArray().size(), 12);

    // Change every setting a backup holds, on the controller itself.
    QByteArray changes = "NAME Other\nPR 11\nHMode 1\nHKey 5\nHScale 3\nHStats 0 0 1 1\nHIndexes 8 7 6 5\n"
                         "HChannels 16 15 14 13\n";
    // For preset 2 this gives "PN 2 Changed 2", a PV line that starts with 6 and goes on with
    // eleven ones, and a PS line of eleven ones and a 0. Each part has to differ from the
    // simulator's own preset, or the count of differing lines falls short.
    for (int i = 0; i < 12; ++i)
        changes += QStringLiteral("PN %1 Changed %1\nPV %1 %2 1 1 1 1 1 1 1 1 1 1 1\nPS %1 1 1 1 1 1 1 1 1 1 1 1 0\n")
                       .arg(i)
                       .arg(i * 3)
                       .toUtf8();
    // Goes straight into the controller, not through qvctl, so the changes do not depend on the
    // program under test.
    m_device->receive(changes);
    const Run changed = qvctl({QStringLiteral("dump")});
    QCOMPARE(changed.exitCode, 0);
    const QStringList before = original.out.split(u'\n');
    const QStringList after = changed.out.split(u'\n');
    // The lines are compared by position, which means something only while both dumps have equally
    // many.
    QCOMPARE(after.size(), before.size());
    int differing = 0;
    for (int i = 0; i < before.size(); ++i)
        differing += before[i] != after[i] ? 1 : 0;
    // Name, pitch range, 12 × (name, values, states), harmony mode, key, scale and the four voices.
    QCOMPARE(differing, 1 + 1 + 36 + 1 + 1 + 1 + 4);

    // The dry run shows what differs and sends nothing but the request for the configuration.
    const int linesBefore = m_device->receivedLines().size();
    const Run dryRun =
        qvctl({QStringLiteral("restore"), QStringLiteral("--dry-run"), path(QStringLiteral("now.json"))});
    QVERIFY2(dryRun.exitCode == 0 && dryRun.err.isEmpty(), qPrintable(dryRun.describe()));
    // mid() leaves out the earlier lines, such as those of the changes, so only the dry run's own
    // traffic is compared.
    QCOMPARE(m_device->receivedLines().mid(linesBefore), QStringList{QStringLiteral("CONFIG")});
    QVERIFY2(
        dryRun.out.startsWith(QStringLiteral("differs:\n  device name: \"Other\" → \"QV Studio\"\n  preset 0 name: "
                                             "\"Changed 0\" → \"Warm Strings\"\n")),
        qPrintable(dryRun.out));
    QVERIFY2(dryRun.out.endsWith(QStringLiteral("  harmony channels: 16 15 14 13 → 2 3 4 5\nstays:\n  nothing\n")),
             qPrintable(dryRun.out));
    // One line for "differs:", two for "stays:" and "nothing". The 44 are device name, pitch
    // range, 36 for the presets, harmony mode, key and scale, and one each for the voices' states,
    // notes and channels. The dump has a line for each of the four voices instead of those last
    // three, hence 45 there.
    QCOMPARE(dryRun.out.count(u'\n'), 1 + 44 + 2); // 44 settings differ

    const Run restore = qvctl({QStringLiteral("restore"), path(QStringLiteral("now.json"))});
    QVERIFY2(restore.exitCode == 0 && restore.err.isEmpty(), qPrintable(restore.describe()));
    // The summary counts where the dry run lists: the 36 preset lines become "12 presets changed",
    // and the voices are counted per setting. Exit code 0 also depends on the read-back agreeing.
    QCOMPARE(restore.out,
             QStringLiteral("restored %1 to the controller on /dev/ttyACM0: device name \"Other\" → \"QV Studio\"; 12 "
                            "presets changed; pitch range 11 → 2; harmony on → off; harmony key 5 → 0; harmony scale "
                            "3 → 0; 4 harmony voice states; 4 harmony notes; 4 harmony channels; the controller reads "
                            "them back as written\n")
                 .arg(path(QStringLiteral("now.json"))));

    // Once all is back, a restore finds nothing to write and sends nothing.
    const int linesAfterRestore = m_device->receivedLines().size();
    const Run again = qvctl({QStringLiteral("restore"), path(QStringLiteral("now.json"))});
    QVERIFY2(again.exitCode == 0 && again.err.isEmpty(), qPrintable(again.describe()));
    QCOMPARE(again.out, QStringLiteral("%1 matches the controller on /dev/ttyACM0; nothing was written\n")
                            .arg(path(QStringLiteral("now.json"))));
    QCOMPARE(m_device->receivedLines().mid(linesAfterRestore), QStringList{QStringLiteral("CONFIG")});
    const Run restored = qvctl({QStringLiteral("dump")});
    QCOMPARE(restored.exitCode, 0);
    // Compares the complete text, so a setting that the restore left wrong, or changed by mistake,
    // shows up here.
    QCOMPARE(restored.out, original.out);
}

// The folder does not exist, so the file cannot be created. The status is 7, and the message has
// to name the file.
void QvctlTest::backupSaysWhenItCannotWrite()
{
    const QString file = path(QStringLiteral("no-such-folder/backup.json"));
    const Run run = qvctl({QStringLiteral("backup"), file});
    QVERIFY2(run.exitCode == 7 && isOneErrorLine(run.err) && run.err.startsWith("qvctl: cannot write " + file + ": "),
             qPrintable(run.describe()));
    QVERIFY(!QFile::exists(file));
}

// The expected texts cover both kinds of refusal: text that is no JSON, located by line and
// column, and JSON whose fields have the wrong type, number or version.
void QvctlTest::restoreRefusesABadFileBeforeWriting_data()
{
    // Either a whole file, or a real backup with one field (a path of keys
    // and list indexes) set to a JSON value, or removed when the value is empty.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("error");

    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "" << QByteArray() << "not a JSON document: ";
    QTest::newRow("syntax error by line and column")
        << QByteArray("{\n  \"format\": \"QV controller backup\"\n  \"formatVersion\": 1\n}\n") << "" << QByteArray()
        << "not a JSON document: unterminated object at line 3, column 3;";
    QTest::newRow("not a backup") << QByteArray("[1, 2]") << "" << QByteArray() << "not a QV controller backup";
    QTest::newRow("another format version")
        << QByteArray() << "formatVersion" << QByteArray("2") << "format version 2, but only version 1 can be read";
    // Qt writes the keys in sorted order and indents them by four, which fixes the place. Four
    // blanks, fifteen characters of quoted key, a colon and a blank put the value in column 22.
    QTest::newRow("version as text") << QByteArray() << "formatVersion" << QByteArray("\"1\"")
                                     << "line 6, column 22: \"formatVersion\" must be a whole number";
    QTest::newRow("field missing") << QByteArray() << "pitchRange" << QByteArray()
                                   << "\"pitchRange\" must be a whole number";
    // Indexes start at 0, so removing entry 11 takes away the twelfth preset and leaves eleven.
    QTest::newRow("eleven presets") << QByteArray() << "presets/11" << QByteArray()
                                    << "\"presets\" must be a list of 12 objects";
    QTest::newRow("fraction in a preset") << QByteArray() << "presets/0/values/3" << QByteArray("1.5")
                                          << "\"presets[0].values\" must be a list of 12 whole numbers";
    QTest::newRow("name not text") << QByteArray() << "presets/4/name" << QByteArray("null")
                                   << "\"presets[4].name\" must be a text";
    QTest::newRow("three harmony channels") << QByteArray() << "harmony/channels/3" << QByteArray()
                                            << "\"harmony.channels\" must be a list of 4 whole numbers";
}

namespace {

// Sets, or with an undefined value removes, the field at path inside value.
QJsonValue withField(QJsonValue value, QStringList path, const QJsonValue &field)
{
    // The end of the path: what stood here is replaced by the field.
    if (path.isEmpty())
        return field;
    // Takes the step off this call's own copy of the path. For "presets/0/values/3" the calls go
    // through the object, list entry 0, its "values" and entry 3.
    const QString step = path.takeFirst();
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        const int index = step.toInt();
        // An entry is taken out only at the last step. Assigning an undefined value to it would
        // leave the list as long as before, and the rows about short lists need it shorter.
        if (path.isEmpty() && field.isUndefined())
            array.removeAt(index);
        else
            array[index] = withField(array.at(index), path, field);
        // The JSON types are values, so the change was made to a copy. Each level hands its copy
        // back for the level above to put in place.
        return array;
    }
    QJsonObject object = value.toObject();
    if (path.isEmpty() && field.isUndefined())
        object.remove(step);
    else
        object.insert(step, withField(object.value(step), path, field));
    return object;
}

} // namespace

// Builds the bad file for the row, restores from it and expects exit code 7 with the port left
// unopened. A file that does not exist is tried in each row as well.
void QvctlTest::restoreRefusesABadFileBeforeWriting()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    QFETCH(QString, error);

    QByteArray contents = file;
    if (!field.isEmpty()) {
        // The value is wrapped in a list because a JSON document is parsed here from an object or
        // a list only: "1.5" becomes "[1.5]", and its first entry is the number.
        const QJsonValue replacement = value.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                                       : QJsonDocument::fromJson("[" + value + "]").array().at(0);
        // Made by the first row that changes a field and then kept, since the controller of each
        // row starts out the same.
        if (m_freshBackup.isEmpty())
            m_freshBackup = backupNow();
        QVERIFY(!m_freshBackup.isEmpty());
        // The default indented form spreads the fields over lines, which the row with a line and
        // column relies on.
        contents = QJsonDocument(withField(m_freshBackup, field.split(u'/'), replacement).toObject()).toJson();
    }
    QFile out(path(QStringLiteral("bad.json")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(contents);
    out.close();
    // Counted after the backup above, which opens the port in the row that makes it. Only opens by
    // the restore may show as a difference.
    const int opensBefore = m_device->openCount();

    const Run run = qvctl({QStringLiteral("restore"), out.fileName()});
    QVERIFY2(run.exitCode == 7 && isOneErrorLine(run.err) && run.err.contains(error)
                 && run.err.endsWith(QLatin1String("; nothing was written\n")),
             qPrintable(run.describe()));
    QCOMPARE(m_device->openCount(), opensBefore);

    const Run missing = qvctl({QStringLiteral("restore"), path(QStringLiteral("missing.json"))});
    QVERIFY2(missing.exitCode == 7 && isOneErrorLine(missing.err) && missing.err.contains("cannot read"),
             qPrintable(missing.describe()));
}

// Asks for two changes that the controller alters as it takes them. The read-back must find both,
// and the run must end with 1 although each line was sent.
void QvctlTest::restoreReportsWhatDidNotTake()
{
    QJsonObject backup = backupNow();
    backup.insert(QStringLiteral("pitchRange"), 7);
    // toArray() and toObject() return copies, so the changed preset goes back into the list, and
    // the list into the backup.
    QJsonArray presets = backup.value("presets").toArray();
    QJsonObject third = presets[2].toObject();
    third.insert(QStringLiteral("name"), QStringLiteral("Night"));
    presets[2] = third;
    backup.insert(QStringLiteral("presets"), presets);
    QFile file(path(QStringLiteral("wish.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(backup).toJson());
    file.close();

    // A controller that keeps its own pitch range and cuts long names.
    connect(m_device.get(), &SimulatedDevice::lineReceived, this, [this](const QString &line) {
        // The lines fed in here come through this handler again, but "PR 3" and "PN 2 Nig" match
        // neither condition, so it does not go round in circles.
        if (line == QLatin1String("PR 7"))
            m_device->receive("PR 3\n");
        if (line == QLatin1String("PN 2 Night"))
            m_device->receive("PN 2 Nig\n");
    });
    const Run run = qvctl({QStringLiteral("restore"), file.fileName()});
    QVERIFY2(run.exitCode == 1, qPrintable(run.describe()));
    // Presets are reported before the pitch range, and each entry gives both the value written and
    // the value read.
    QCOMPARE(run.err, QStringLiteral("qvctl: 2 of the settings did not take: preset 2 name: wrote \"Night\", reads "
                                     "\"Nig\"; pitch range: wrote 7, reads 3\n"));
}

// The controller disappears in the middle of the writes. qvctl has to say that the restore may be
// incomplete and end with 6, not with the status for settings that did not take.
void QvctlTest::restoreNoticesTheControllerGoingAway()
{
    const QJsonObject backup = backupNow();
    QVERIFY(!backup.isEmpty());
    // Only what differs is written: preset 5 does. The controller goes
    // before it answers the read-back, which ends when its time runs out.
    m_device->receive("PN 5 Other\n");
    connect(m_device.get(), &SimulatedDevice::lineReceived, this, [this](const QString &line) {
        // The change to "Other" was made before the handler was connected, so the first line to
        // match is the one that the restore writes.
        if (line.startsWith(QLatin1String("PN 5 "))) {
            m_device->setSilent(true);
            // Waits for the event loop, so the port is not pulled out from under the delivery of
            // the very line being handled.
            QTimer::singleShot(0, this, [this] { m_bed->unplug(m_port); });
        }
    });

    const Run run = qvctl({QStringLiteral("restore"), path(QStringLiteral("now.json"))});
    QVERIFY2(run.exitCode == 6, qPrintable(run.describe()));
    QCOMPARE(run.err,
             QStringLiteral("qvctl: the controller on /dev/ttyACM0 went away during the restore; some settings "
                            "may not have been written\n"));
    QVERIFY(!m_port->isPlugged());
}

// The controller's node goes as soon as the restore's link is made: the
// writes and the read-back still reach the controller through the open port.
void QvctlTest::restoreReadsBackThroughTheOpenPortWhenTheNodeGoes()
{
    const QJsonObject backup = backupNow();
    QVERIFY(!backup.isEmpty());
    // One setting is changed, so the restore has something to write and its message stays short.
    m_device->receive("PR 11\n");
    // The bed keeps the device nodes in a tree of its own, so the file removed below is not one of
    // the system's.
    const QString node = m_bed->rootDir() + QStringLiteral("/dev/") + m_port->descriptor().node;
    bool removed = false;
    connect(m_device.get(), &SimulatedDevice::lineReceived, this, [&node, &removed](const QString &line) {
        // "CONFIG" can only arrive over an open port, so from here on the node is no longer needed
        // to reach the controller. The flag keeps the read-back's "CONFIG" from trying a second
        // removal.
        if (line == u"CONFIG" && !removed)
            removed = QFile::remove(node);
    });

    const Run run = qvctl({QStringLiteral("restore"), path(QStringLiteral("now.json"))});
    // Had the node stayed in place, the checks below would pass without showing anything.
    QVERIFY(removed);
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.describe()));
    QCOMPARE(run.out, QStringLiteral("restored %1 to the controller on /dev/ttyACM0: pitch range 11 → 2; the "
                                     "controller reads them back as written\n")
                          .arg(path(QStringLiteral("now.json"))));
    // The connection's and the read-back's, on the one link.
    QCOMPARE(m_device->receivedLines().count(QStringLiteral("CONFIG")), 3); // with the backup's
    // The read-back comes after the last write, or it could not vouch for it.
    QCOMPARE(m_device->receivedLines().constLast(), QStringLiteral("CONFIG"));
}

// Goes from no history, through a list with a damaged snapshot, to refused restores, a dry run and
// a real restore of the oldest snapshot.
void QvctlTest::historyListsAndRestoresTheEditorsSnapshots()
{
    // The editor's data folder, which qvctl finds as the editor does.
    const QString data = path(QStringLiteral("history-data"));
    // Changes the environment of the test process itself, and the qvctl runs that follow look
    // below this folder.
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    const QString folder = data + QStringLiteral("/QV_Editor/history");

    const Run none = qvctl({QStringLiteral("history")});
    QCOMPARE(none.exitCode, 7);
    QCOMPARE(none.err, QStringLiteral("qvctl: no history of \"QV Studio\" (QV-12) in %1/%2; the editor keeps a "
                                      "snapshot each time it connects the controller\n")
                           .arg(folder, ConfigurationHistory::folderName("QV Studio", "QV-12")));

    // Two snapshots as the editor keeps them, the newer one as the controller
    // is now, and a damaged one after them.
    backupNow();
    // Read from now.json, which the call above wrote; the object that backupNow() returns is not
    // needed here.
    const Result<Configuration> now = qv::readConfigurationFile(path(QStringLiteral("now.json")));
    QVERIFY(now);
    // A copy that differs in two settings, which are the only ones the list and the restores below
    // may mention.
    Configuration earlier = *now;
    earlier.pitchRange = 9;
    earlier.presets[0].name = QStringLiteral("Night");
    const ConfigurationHistory history(QStringLiteral("QV Studio"), QStringLiteral("QV-12"), folder);
    const QDateTime earlierTime(QDate(2026, 12, 17), QTime(21, 3, 55), Qt::UTC);
    const QDateTime laterTime(QDate(2026, 12, 18), QTime(9, 30, 12), Qt::UTC);
    const QDateTime damagedTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
    // The older one goes in first, so the order of keeping agrees with the times.
    QVERIFY(history.keep(earlier, earlierTime).value());
    QVERIFY(history.keep(*now, laterTime).value());
    // The number in the name follows the two snapshots just kept, and its time is later than
    // theirs, so the damaged file is listed as the newest.
    QFile damaged(history.directory() + QStringLiteral("/000003-20261218T100000000Z.json"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{ \"format\": ");
    damaged.close();
    // Snapshots carry UTC times, but the list shows local ones, so the expected text follows the
    // time zone of the machine that runs the test.
    const auto local = [](const QDateTime &time) {
        return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };

    const Run list = qvctl({QStringLiteral("history")});
    QVERIFY2(list.exitCode == 0 && list.err.isEmpty(), qPrintable(list.describe()));
    // The damaged snapshot still takes number 1, so the others keep 2 and 3. An entry tells what
    // changed since the one before it: the pitch range went from 9 to 2 between snapshots 3 and 2.
    QCOMPARE(list.out, QStringLiteral("history of \"QV Studio\" (QV-12), newest first:\n"
                                      "1  %1  damaged, cannot be restored: not a JSON document: unterminated object at "
                                      "line 1, column 12\n"
                                      "2  %2  preset 0: renamed; pitch range 9 → 2\n"
                                      "3  %3  earliest snapshot kept\n")
                           .arg(local(damagedTime), local(laterTime), local(earlierTime)));

    // Refused before anything is written: only the configuration is asked for.
    const qsizetype linesBefore = m_device->receivedLines().size();
    const Run damagedRun = qvctl({QStringLiteral("history"), QStringLiteral("restore"), QStringLiteral("1")});
    QCOMPARE(damagedRun.exitCode, 7);
    QVERIFY2(isOneErrorLine(damagedRun.err)
                 && damagedRun.err.startsWith(QStringLiteral("qvctl: snapshot 1 of %1 is damaged (%2): not a JSON "
                                                             "document")
                                                  .arg(local(damagedTime), damaged.fileName())),
             qPrintable(damagedRun.describe()));
    const Run beyond = qvctl({QStringLiteral("history"), QStringLiteral("restore"), QStringLiteral("4")});
    QCOMPARE(beyond.exitCode, 7);
    QCOMPARE(beyond.err, QStringLiteral("qvctl: there is no snapshot 4: the history of \"QV Studio\" (QV-12) has 3, "
                                        "numbered from 1, the newest (see \"qvctl history\")\n"));
    // One "CONFIG" for each of the two refused runs, and no setting written by either.
    QCOMPARE(m_device->receivedLines().mid(linesBefore), QStringList(2, QStringLiteral("CONFIG")));

    // The dry run prints what "qvctl restore --dry-run" prints for the same configuration.
    QVERIFY(qv::writeConfigurationFile(path(QStringLiteral("earlier.json")), earlier));
    const Run fileDryRun =
        qvctl({QStringLiteral("restore"), QStringLiteral("--dry-run"), path(QStringLiteral("earlier.json"))});
    const Run dryRun =
        qvctl({QStringLiteral("history"), QStringLiteral("restore"), QStringLiteral("3"), QStringLiteral("--dry-run")});
    QVERIFY2(dryRun.exitCode == 0 && dryRun.err.isEmpty(), qPrintable(dryRun.describe()));
    QCOMPARE(dryRun.out, fileDryRun.out);
    QVERIFY2(dryRun.out.startsWith(QStringLiteral("differs:\n  preset 0 name: \"Warm Strings\" → \"Night\"\n  pitch "
                                                  "range: 2 → 9\nstays:\n")),
             qPrintable(dryRun.out));
    // Covers the test from its start: the lists, the refused restores and both dry runs have sent
    // no edit so far.
    QCOMPARE(linesAfterConfig(*m_device), QStringList());

    const Run restore = qvctl({QStringLiteral("history"), QStringLiteral("restore"), QStringLiteral("3")});
    QVERIFY2(restore.exitCode == 0 && restore.err.isEmpty(), qPrintable(restore.describe()));
    QCOMPARE(restore.out, QStringLiteral("restored snapshot 3 of %1 to the controller on /dev/ttyACM0: preset 0: "
                                         "renamed; pitch range 2 → 9; the controller reads them back as written\n")
                              .arg(local(earlierTime)));
    // Narrowed to PN and PR, the two settings that differ, so other lines sent along with the
    // preset do not matter. The name comes before the pitch range.
    QCOMPARE(linesAfterConfig(*m_device).filter(QRegularExpression(QStringLiteral("^(PN|PR) "))),
             (QStringList{QStringLiteral("PN 0 Night"), QStringLiteral("PR 9")}));
}

// Supplies main() for this test, so the program needs no other entry point. The .moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QV_TEST_BED_MAIN(QvctlTest)

#include "tst_qvctl.moc"
