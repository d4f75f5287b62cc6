// "qvctl update" as a user runs it: the built program against the simulated
// controller on the real libserialport (umockdev), the local update servers
// (MariaDB and HTTPS on loopback) and the stand-in esptool. qvctl trusts the
// server's test certificate authority because it runs in a mount namespace of
// its own whose /etc/ssl/certs holds that authority alone (Qt reads no
// environment variable for it); where no such namespace can be made, the cases
// that need the server are skipped.

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/firmware_image.h"
#include "tests/support/fixtures/qvctl_run.h"
#include "tests/support/fixtures/stand_in_esptool.h"
#include "tests/support/fixtures/tool_environment.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_controller.h"
#include "tests/support/serial_test_bed/test_bed_main.h"
#include "tests/support/update_servers/https_fixture.h"
#include "tests/support/update_servers/local_update_server.h"
#include "tests/support/update_servers/mariadb_fixture.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv::testbed;

namespace {

// Shared by the database and by the credentials the HTTPS server hands out, so the two have to
// agree. It is also the text that the update log must not contain.
const QString kPassword = QStringLiteral("upd4te-pw");
const QString kReplug = QStringLiteral("To bring the device back, unplug it and plug it in again");
// A check, a download, up to three touches and the write, and the controller's return.
constexpr int kUpdateTimeoutMs = 60000;

using Run = qv::test::QvctlRun;

} // namespace

// A macro and not a function, because QSKIP leaves the function it stands in; from a helper it
// would return to the case, which would go on. The semicolon at the place of use ends the QSKIP
// statement.
#define SKIP_WITHOUT_THE_SERVER()                                                                                      \
    if (!m_ownTrustStore)                                                                                              \
    QSKIP("no mount namespace here (unshare --mount needs root), so qvctl cannot trust the test server")

// The servers, the test bed, the work folder and the environment are set up once and shared by the
// cases. The controller, the server's answers and the cache folder are renewed in init(). Logs and
// backups pile up in the data folder from case to case, so a case looks for the newest log or
// takes the backup's path from the output.
class QvctlUpdateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void checkComparesVersionsAndTouchesNothing();
    void askedThenUpdatedAndBackWithItsNewVersion_data();
    void askedThenUpdatedAndBackWithItsNewVersion();
    void declinedAtThePromptChangesNothing();
    void failures_data();
    void failures();
    void installsALocalImageOffline();
    void cutOffs_data();
    void cutOffs();
    void fileImageOnAControllerInUpdateMode();
    void settingsResetByTheUpdateAreWrittenBackOnRequest();
    void backupThatCannotBeSavedStopsBeforeTheTouch();
    void refusesWhileTheEditorHoldsThePort();

private:
    // Starts qvctl in the development tree (or `workingDirectory`) with the
    // local servers; `input` goes to its standard input, then it is closed.
    // `onOutput` sees its standard output as it comes.
    // `onTerminal` gives it a terminal of its own (through script(1)).
    Run qvctl(const QStringList &arguments, const QByteArray &input = QByteArray(),
              const std::function<void(const QString &)> &onOutput = {}, bool onTerminal = false);
    QString newestLog() const;
    // Writes the image to a file of the work folder and gives its path.
    QString imageFile(const QString &name, const QByteArray &bytes) const;

    MariaDbFixture m_database;
    HttpsFixture m_https;
    QTemporaryDir m_work;
    QString m_tree;
    // A working directory without an esptool, for the case that needs it missing.
    QString m_empty;
    // Where the next run starts: init() sets it to m_tree, and failures() moves it to m_empty for
    // one row.
    QString m_workingDirectory;
    QString m_certificates;       // the test authority, hashed for OpenSSL's look-up
    bool m_ownTrustStore = false; // whether qvctl can run with m_certificates as its /etc/ssl/certs
    // The environment each run gets. A case that changes it changes it for the runs after it too,
    // until the entry is taken out or put back.
    QProcessEnvironment m_environment;
    std::unique_ptr<SerialTestBed> m_bed;
    // Built on a reference to *m_bed, so it must go before the bed does; being declared later, it
    // is also destroyed earlier.
    std::unique_ptr<SimulatedController> m_controller;
    const QByteArray m_image = qv::sim::firmwareImage("1.3", 48 * 1024);
};

// When a check fails here, Qt Test runs none of the cases, so they may rely on the servers, the
// folders and the bed being there.
void QvctlUpdateTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    const QString serverError = startLocalUpdateServer(m_database, m_https, kPassword);
    QVERIFY2(serverError.isEmpty(), qPrintable(serverError));
    m_certificates = m_work.filePath("certs");
    QVERIFY(QDir().mkpath(m_certificates));
    QFile ca(m_certificates + "/update-test-ca.pem");
    QVERIFY(ca.open(QIODevice::WriteOnly));
    ca.write(m_https.caCertificate().toPem());
    // Closed by hand because the next step is another process: bytes still in QFile's buffer would
    // be missing from the certificate that openssl reads.
    ca.close();
    // OpenSSL looks up an authority in a folder by a file name made from the hash of its subject.
    // Without the links that rehash creates, the certificate would lie there and not be found.
    QCOMPARE(qv::test::runTool("openssl", {"rehash", m_certificates}), 0);
    // A trial run: "true" does nothing, so its exit status says just whether a mount namespace can
    // be made here.
    m_ownTrustStore = qv::test::runTool("unshare", {"--mount", "true"}) == 0;

    m_tree = m_work.filePath("tree");
    m_empty = m_work.filePath("empty");
    const QString esptoolError = qv::test::placeStandInEsptool(m_tree);
    QVERIFY2(esptoolError.isEmpty(), qPrintable(esptoolError));
    QVERIFY(QDir().mkpath(m_empty));

    // The test bed's folder goes to the child through the environment.
    m_bed = std::make_unique<SerialTestBed>();
    // Copied after the bed is built, since a copy made earlier would lack what the bed adds to the
    // environment for the child.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("QV_UPDATE_SERVER_URL", m_https.url("/api/").toString());
    // Sends qvctl's logs and backups to the work folder, where newestLog() and the cases look for
    // them, and keeps them out of the user's own data folder. The cache, with the kept firmware,
    // is moved in the same way below.
    m_environment.insert("XDG_DATA_HOME", m_work.filePath("data"));
    m_environment.insert("XDG_CACHE_HOME", m_work.filePath("cache"));
    m_environment.insert("PATH", "/usr/bin:/bin"); // no esptool of this machine's own
}

// A controller on version 1.2; the server offers 1.3.
void QvctlUpdateTest::init()
{
    // The answers are set again for each case, because failures() replaces the firmware with an
    // image of its own.
    m_https.setResponse("/api/get_db_credentials",
                        {200, "application/json", updateDatabaseCredentials(m_database, kPassword)});
    m_https.setResponse("/api/firmware-Fetch", {200, "application/octet-stream", m_image});
    // Leaves exactly one row, which the version check can change with an UPDATE that has no WHERE.
    m_database.run("DELETE FROM updates.settings; INSERT INTO updates.settings VALUES ('version_QV-12', '1.3');");
    // The list of requested paths starts empty, so that a case can prove by an empty list that
    // nothing was asked of the server.
    m_https.targets.clear();
    m_workingDirectory = m_tree;
    // An image kept by an earlier case would be offered to a controller in update mode and change
    // what "qvctl update" does there.
    QDir(m_work.filePath("cache")).removeRecursively();
    m_controller = std::make_unique<SimulatedController>(*m_bed);
    // The version is set before the plug goes in, so the port never shows a controller with
    // another one.
    m_controller->device().setFirmwareVersion("1.2");
    m_controller->plugIn();
}

void QvctlUpdateTest::cleanup()
{
    // Qt Test calls this after a failed case as well. The cases also remove some of these entries
    // themselves, but a failed check returns before it gets that far, and the next case would then
    // run with a cut or a pause it did not ask for.
    m_environment.remove("FAKE_ESPTOOL_PAUSE_MS");
    m_environment.remove("FAKE_ESPTOOL_VERSION");
    m_environment.remove("FAKE_ESPTOOL_CUT");
    m_environment.insert("XDG_DATA_HOME", m_work.filePath("data"));
    m_controller->unplug();
    m_controller.reset();
}

// Prepares the wrapper, starts the program, attaches the watcher, sends the input and waits. The
// input is written in one go before any prompt has appeared; qvctl reads its answers from it when
// it gets there.
Run QvctlUpdateTest::qvctl(const QStringList &arguments, const QByteArray &input,
                           const std::function<void(const QString &)> &onOutput, bool onTerminal)
{
    qv::test::QvctlSetup setup{m_environment, m_workingDirectory, {}, onTerminal};
    // In "sh -c" the first word after the script is $0, here the certificate folder, and the rest
    // is "$@", the program with its arguments. The bind mount hides the system's certificates
    // inside the new namespace alone, and exec puts qvctl in the shell's place, so the exit status
    // is its own.
    if (m_ownTrustStore)
        setup.wrapper = QStringList{"unshare", "--mount", "sh", "-c", "mount --bind \"$0\" /etc/ssl/certs && exec \"$@\"",
                                    m_certificates};
    qv::test::QvctlProcess process(arguments, setup);
    if (onOutput)
        process.watchOutput(onOutput);
    process.process().write(input);
    // Closing the channel lets qvctl read an end of file after the input. With no input at all, a
    // prompt meets that end at once instead of waiting until the timeout.
    process.process().closeWriteChannel();
    return process.finish(kUpdateTimeoutMs);
}

// Takes the last file by name, which is the newest as long as the names sort by time. It reads the
// usual data folder, even when a case has pointed XDG_DATA_HOME elsewhere. Without a log the file
// name is empty, opening the bare folder fails, and the result is an empty string.
QString QvctlUpdateTest::newestLog() const
{
    const QDir logs(m_work.filePath("data/QV_Editor/update-logs"));
    const QStringList files = logs.entryList({"update-*.log"}, QDir::Files, QDir::Name);
    QFile file(logs.filePath(files.value(files.size() - 1)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Gives an empty string when the file cannot be opened or takes fewer bytes than asked, so callers
// check for that first. The file is closed on return, before qvctl is started on it.
QString QvctlUpdateTest::imageFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_work.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

void QvctlUpdateTest::checkComparesVersionsAndTouchesNothing()
{
    SKIP_WITHOUT_THE_SERVER();
    const Run newer = qvctl({"update", "--check"});
    QVERIFY2(newer.exitCode == 0 && newer.err.isEmpty(), qPrintable(newer.describe()));
    QCOMPARE(newer.out, QStringLiteral("Installed  V1.2\nAvailable  V1.3\n"));

    // The server now offers what the controller already runs, so the second check has to add the
    // line about the latest firmware.
    m_database.run("UPDATE updates.settings SET description = '1.2';");
    const Run same = qvctl({"update", "--check"});
    QVERIFY2(same.exitCode == 0, qPrintable(same.describe()));
    QCOMPARE(same.out, QStringLiteral("Installed  V1.2\nAvailable  V1.2\nThe controller runs the latest firmware.\n"));

    // The check may ask for the database credentials, so the list as a whole need not be empty;
    // just the download must be missing from it.
    QCOMPARE(m_https.targets.filter("firmware-Fetch"), QStringList());
    QVERIFY(!m_controller->isInBootLoader());
    QCOMPARE(m_controller->device().deviceInfo().deviceVersion, QStringLiteral("1.2"));
}

void QvctlUpdateTest::askedThenUpdatedAndBackWithItsNewVersion_data()
{
    QTest::addColumn<QString>("claimed"); // the stand-in esptool's version
    QTest::newRow("esptool 4") << "4.7.0";
    QTest::newRow("esptool 5.0") << "5.0.2";
    QTest::newRow("esptool 5.3") << "5.3.0";
}

void QvctlUpdateTest::askedThenUpdatedAndBackWithItsNewVersion()
{
    SKIP_WITHOUT_THE_SERVER();
    QFETCH(QString, claimed);
    m_environment.insert("FAKE_ESPTOOL_VERSION", claimed);
    const Run run = qvctl({"update"}, "y\n");
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.describe() + newestLog()));
    // The backup is named before the controller is touched.
    static const QRegularExpression backupLine(QStringLiteral("Backup of the controller's settings: (.+)\n"));
    // The path is taken from the output because the case knows just its folder and its ending; the
    // part between them differs from run to run. Without a match the string is empty and the next
    // check fails.
    const QString backup = backupLine.match(run.out).captured(1);
    // The ending is made from the device name, with a hyphen for the space ("QV Studio" gives
    // "QV-Studio"), and from the two versions.
    QVERIFY2(backup.startsWith(m_work.filePath("data/QV_Editor/update-backups/"))
                 && backup.endsWith("_QV-Studio_V1.2-to-V1.3.json") && QFile::exists(backup),
             qPrintable(run.out));
    // Not a terminal: the steps and esptool's progress as plain lines.
    QCOMPARE(run.out, QStringLiteral("Installed  V1.2\nAvailable  V1.3\n"
                                     "Install V1.3 on the controller on /dev/ttyACM0? [y/N] "
                                     "Downloading firmware...\nBackup of the controller's settings: %1\n"
                                     "Restarting device in update mode...\n"
                                     "Updating... do not disconnect your device\n50 %\n100 %\n"
                                     "Update successfully installed; waiting for the controller to come back.\n"
                                     "Installed  V1.3 (the controller is back on /dev/ttyACM0)\n"
                                     "The controller's settings match the backup taken before the update.\n")
                          .arg(backup));
    QCOMPARE(m_controller->device().deviceInfo().deviceVersion, QStringLiteral("1.3"));

    // The editor's update log, with the same steps.
    const QString log = newestLog();
    // The log names two ports: the run starts on ttyACM0, and the boot loader shows up as ttyACM1,
    // which is where esptool has to write.
    for (const QString &step :
         {QStringLiteral("qvctl update on /dev/ttyACM0"), QStringLiteral("download: "),
          QStringLiteral("boot port: /dev/ttyACM1"), QStringLiteral("esptool> Leaving..."),
          QStringLiteral("phase success"), QStringLiteral("reports version \"1.3\""), "v" + claimed,
          "backup of the device's settings: " + backup,
          QStringLiteral("after the update: the settings match the backup")})
        QVERIFY2(log.contains(step), qPrintable(step + "\n" + log));
    // qvctl receives the password with the database credentials during this run, so a log that
    // copied the server's answer would give it away.
    QVERIFY(!log.contains(kPassword));
    QVERIFY2(!log.contains("Deprecated"), qPrintable(log)); // esptool 5 was given its own names
}

void QvctlUpdateTest::declinedAtThePromptChangesNothing()
{
    SKIP_WITHOUT_THE_SERVER();
    // Two ways to say no: a plain "n", and an input that ends without an answer, which counts as
    // the N that the prompt shows as its default.
    for (const QByteArray &answer : {QByteArray("n\n"), QByteArray()}) {
        const Run run = qvctl({"update"}, answer);
        QVERIFY2(run.exitCode == 1, qPrintable(run.describe()));
        QCOMPARE(run.err, QStringLiteral("qvctl: not confirmed; nothing was changed\n"));
    }
    // Covers both runs: the question comes before the download, so a no costs no traffic.
    QCOMPARE(m_https.targets.filter("firmware-Fetch"), QStringList());
    QVERIFY(!m_controller->isInBootLoader());
    // The simulated controller may notice the closing a little after qvctl has ended, hence the
    // waiting comparison. Equal counts mean that each opened link was closed again.
    QTRY_COMPARE(m_controller->device().closeCount(), m_controller->device().openCount());
}

void QvctlUpdateTest::failures_data()
{
    QTest::addColumn<QByteArray>("served"); // the image the server sends
    QTest::addColumn<bool>("withEsptool");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    QByteArray otherChip = qv::sim::firmwareImage("1.3");
    // The changed byte is what the chip check has to object to; the version in the image is still
    // the one on offer.
    otherChip[12] = 2;
    QTest::newRow("refused chip")
        << otherChip << true << 9
        << "qvctl: The downloaded firmware is not for this device. Please contact support. Failed step: chipCheck";
    QTest::newRow("missing esptool")
        << m_image << false << 10
        << "qvctl: esptool was not found: see \"esptool\" in the README. Failed step: esptool";
}

void QvctlUpdateTest::failures()
{
    SKIP_WITHOUT_THE_SERVER();
    QFETCH(QByteArray, served);
    QFETCH(bool, withEsptool);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    m_https.setResponse("/api/firmware-Fetch", {200, "application/octet-stream", served});
    if (!withEsptool)
        m_workingDirectory = m_empty;
    // Counted before the run, because the check below is about the links this run adds and not
    // about the total.
    const int opensBefore = m_controller->device().openCount();

    const Run run = qvctl({"update", "--yes"});
    // Just the beginning is compared, as the error goes on with the path of the log, whose file
    // name the case cannot know.
    QVERIFY2(run.exitCode == exitCode && run.err.startsWith(error), qPrintable(run.describe()));
    QVERIFY2(run.err.contains("; update log: " + m_work.filePath("data/QV_Editor/update-logs/update-")),
             qPrintable(run.err));
    // The message, the failed step and the log's path share a single line, so the error stays one
    // record for whoever reads it by lines.
    QVERIFY(run.err.count(u'\n') == 1);
    // Neither failure touches the controller.
    QVERIFY(!m_controller->isInBootLoader());
    QVERIFY(m_controller->port());
    QCOMPARE(m_controller->device().deviceInfo().deviceVersion, QStringLiteral("1.2"));
    QCOMPARE(m_controller->device().openCount(), opensBefore + 1); // the one link, to read model and version
    // A missing esptool is found out before the download, so no image is fetched that could not be
    // written anyway.
    if (!withEsptool)
        QCOMPARE(m_https.targets.filter("firmware-Fetch"), QStringList());
}

// An image at hand: the update server is never asked, the chip check still
// runs. On a terminal, esptool's progress is a bar redrawn in place.
void QvctlUpdateTest::installsALocalImageOffline()
{
    // Nothing answers at this URL, so a run that asked the update server would fail. That is also
    // why the case does not need the trust store and has no skip.
    m_environment.insert("QV_UPDATE_SERVER_URL", "https://127.0.0.1:1/unreachable/");
    // A copy of the good image with one byte changed, so the refusal below can have no other cause
    // than that byte.
    QByteArray otherChip = m_image;
    otherChip[12] = 2;
    const QString good = m_work.filePath("good.bin");
    const QString other = m_work.filePath("other.bin");
    for (const auto &[path, bytes] : {std::pair{good, m_image}, std::pair{other, otherChip}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be read ends with status 9, the same as an image that is refused; the
    // text tells them apart.
    const Run missing = qvctl({"update", "--yes", "--file", m_work.filePath("missing.bin")});
    QVERIFY2(missing.exitCode == 9 && missing.err.startsWith("qvctl: cannot read " + m_work.filePath("missing.bin")),
             qPrintable(missing.describe()));
    const Run refused = qvctl({"update", "--yes", "--file", other});
    QVERIFY2(refused.exitCode == 9, qPrintable(refused.describe()));

    const Run run = qvctl({"update", "--yes", "--file", good}, QByteArray(), {}, true);
    // cleanup() does not restore this variable, so the case does, and before the checks on this
    // run, which may return early.
    m_environment.insert("QV_UPDATE_SERVER_URL", m_https.url("/api/").toString());
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.describe() + newestLog()));
    // For the comparisons by line. The check of the bar uses run.out as it came, because there the
    // carriage returns are the point.
    const QString out = QString(run.out).remove(u'\r'); // the terminal's line ends
    QVERIFY2(
        out.startsWith(QStringLiteral("Installed  V1.2\nImage      %1 (%2 bytes)\n").arg(good).arg(m_image.size())),
        qPrintable(run.out));
    // The bar is 40 cells wide: at 50 % it has 20 "#" and 20 "-", at 100 % it has 40 "#". Each
    // drawing starts with a carriage return and no line feed, so the second covers the first. The
    // percent signs in the text are not followed by a digit, so arg() leaves them as they are.
    const QString bar = QStringLiteral("Updating... do not disconnect your device\r\n\r[%1%2]  50 %\r[%3] 100 %\r\n")
                            .arg(QString(20, u'#'), QString(20, u'-'), QString(40, u'#'));
    QVERIFY2(run.out.contains(bar), qPrintable(run.out));
    QVERIFY2(out.endsWith(QStringLiteral("Installed  V1.3 (the controller is back on /dev/ttyACM0)\n"
                                         "The controller's settings match the backup taken before the update.\n")),
             qPrintable(out));
    QCOMPARE(m_controller->device().deviceInfo().deviceVersion, QStringLiteral("1.3"));
    // No request at all, not even for the credentials.
    QCOMPARE(m_https.targets, QStringList());
}

// Firmware that starts with the factory settings: qvctl prints what differs
// from the backup; with --yes it writes nothing and prints the command that
// does, and on a yes at its question it writes back only what differs.
void QvctlUpdateTest::settingsResetByTheUpdateAreWrittenBackOnRequest()
{
    const QString good = imageFile("good.bin", m_image);
    QVERIFY(!good.isEmpty());
    // Gives the controller two settings that differ from the factory's, "QV Studio" and 2, so that
    // the reset during the update has something to lose.
    m_controller->device().receive("NAME Stage Left\nPR 9\n");
    m_controller->setUpdateResetsSettings(true);
    // The left side is what the controller holds after the reset, the right side what the backup
    // holds. Both updates in this case have to print the same text.
    const QString differences = QStringLiteral("The controller's settings differ from the backup taken before the "
                                               "update (now → backup):\n"
                                               "  device name: \"QV Studio\" → \"Stage Left\"\n"
                                               "  pitch range: 2 → 9\n");
    static const QRegularExpression backupLine(QStringLiteral("Backup of the controller's settings: (.+)\n"));

    // --yes answers the install's question only.
    qsizetype mark = m_controller->device().receivedLines().size();
    const Run unasked = qvctl({"update", "--yes", "--file", good});
    QVERIFY2(unasked.exitCode == 0 && unasked.err.isEmpty(), qPrintable(unasked.describe() + newestLog()));
    const QString backup = backupLine.match(unasked.out).captured(1);
    // With an image file there is no version from the server to name, so the ending says
    // "to-image". The name in it is the one the controller had before the reset.
    QVERIFY2(backup.endsWith("_Stage-Left_V1.2-to-image.json"), qPrintable(unasked.out));
    QVERIFY2(unasked.out.endsWith(differences + "To write them back later: qvctl restore " + backup + "\n"),
             qPrintable(unasked.out));
    QCOMPARE(m_controller->device().pitchRange(), 2);
    // Looks at the lines received since the mark and keeps those that start with a command listed
    // here, NAME and PR among them. An empty list shows that --yes did not stretch to writing the
    // settings back.
    QCOMPARE(m_controller->device().receivedLines().mid(mark).filter(QRegularExpression("^(NAME|PR|PN|PV|PS|H)")),
             QStringList());
    QVERIFY(newestLog().contains("after the update: 2 settings differ from the backup"));

    // The command it printed, as the user would run it.
    mark = m_controller->device().receivedLines().size();
    // Uses the path exactly as the update printed it, so the case also proves that the printed
    // command works.
    const Run restored = qvctl({"restore", backup});
    QVERIFY2(restored.exitCode == 0, qPrintable(restored.describe()));
    QCOMPARE(m_controller->device().pitchRange(), 9);
    QCOMPARE(m_controller->device().deviceInfo().deviceName, QStringLiteral("Stage Left"));

    // Asked and answered yes: the same restore, in the same words, within the update.
    m_controller->device().restoreFactorySettings();
    m_controller->device().receive("NAME Stage Left\nPR 9\n");
    // Marked after the two settings were sent above, so that those lines cannot be taken for
    // qvctl's own.
    mark = m_controller->device().receivedLines().size();
    // The first "y" installs the image, the second answers the question about writing the settings
    // back.
    const Run asked = qvctl({"update", "--file", good}, "y\ny\n");
    QVERIFY2(asked.exitCode == 0 && asked.err.isEmpty(), qPrintable(asked.describe() + newestLog()));
    const QString second = backupLine.match(asked.out).captured(1);
    // The second update must make a backup of its own and leave the first one's path alone.
    QVERIFY(!second.isEmpty() && second != backup);
    QVERIFY2(asked.out.endsWith(differences
                                + "Write the backup's settings back to the controller? [y/N] "
                                  "restored "
                                + second
                                + " to the controller on /dev/ttyACM0: device name \"QV Studio\" → \"Stage "
                                  "Left\"; pitch range 2 → 9; the controller reads them back as written\n"),
             qPrintable(asked.out));
    // Just the two settings that differ are sent, name first; a restore that wrote the whole
    // backup would leave more lines here.
    QCOMPARE(m_controller->device().receivedLines().mid(mark).filter(QRegularExpression("^(NAME|PR|PN|PV|PS|H)")),
             QStringList({"NAME Stage Left", "PR 9"}));
    QCOMPARE(m_controller->device().pitchRange(), 9);
    QCOMPARE(m_controller->device().deviceInfo().deviceName, QStringLiteral("Stage Left"));
    QVERIFY(newestLog().contains("restore of the backup: exit status 0"));
}

void QvctlUpdateTest::backupThatCannotBeSavedStopsBeforeTheTouch()
{
    const QString good = imageFile("good.bin", m_image);
    QVERIFY(!good.isEmpty());
    // A data folder for this case alone, so that the blocked backup folder does not get in the way
    // of the others. cleanup() points XDG_DATA_HOME back to the shared one.
    const QString data = m_work.filePath("blocked-data");
    QVERIFY(QDir().mkpath(data + "/QV_Editor"));
    QFile blocker(data + "/QV_Editor/update-backups"); // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    m_environment.insert("XDG_DATA_HOME", data);

    const Run run = qvctl({"update", "--yes", "--file", good});

    // The log can still be written, since just the backup folder is blocked, and the error gives
    // its path in this same data folder.
    QVERIFY2(run.exitCode == 7
                 && run.err.startsWith("qvctl: Could not save a backup of your device's settings, so the update did "
                                       "not start. The update log says why. Failed step: backup; update log: "
                                       + data),
             qPrintable(run.describe()));
    QVERIFY(!run.out.contains("Backup of the controller's settings"));
    // The backup comes before the restart in update mode, so a failure there leaves the controller
    // running its old firmware.
    QVERIFY(!m_controller->isInBootLoader());
    QCOMPARE(m_controller->device().deviceInfo().deviceVersion, QStringLiteral("1.2"));
}

void QvctlUpdateTest::refusesWhileTheEditorHoldsThePort()
{
    // The link is declared before the state that refers to it, so it is destroyed after it.
    qv::SerialManager editorLink;
    qv::AppState editorState(editorLink);
    // Opens the port from the test's own process, in the editor's place. waitFor() runs the event
    // loop until the connection is made, and the port stays taken during the runs below.
    QVERIFY(QCoro::waitFor(editorLink.connect(m_controller->port()->systemName(), &editorState)));

    // Even --check is refused, because it needs the port to read the installed version.
    for (const QStringList &arguments : {QStringList{"update", "--check"}, QStringList{"update", "--yes"}}) {
        const Run run = qvctl(arguments);
        QVERIFY2(run.exitCode == 5 && run.err.contains("The port is busy"), qPrintable(run.describe()));
    }
    // The port is tried before the server is asked, so the case works without the trust store and
    // has no skip.
    QCOMPARE(m_https.targets, QStringList());
    QVERIFY(!m_controller->isInBootLoader());
    // Ends the link while the controller is still plugged in; cleanup() pulls it out afterwards.
    QCoro::waitFor(editorLink.disconnectDevice());
}

// The write stopped at each point the sequence's own test stops it: the
// error and the exit status, "qvctl ports" after a replug, and the way back
// with the image kept from the download.
void QvctlUpdateTest::cutOffs_data()
{
    QTest::addColumn<QByteArray>("cut"); // the stand-in's FAKE_ESPTOOL_CUT, or "unplug"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("waitsInBootLoader");

    // The same text for four of the rows: wherever the write stops once it has begun, the user is
    // told the same and gets status 12.
    const QString stopped = QStringLiteral(
        "qvctl: The update stopped while the firmware was being written. The controller will wait in update mode, "
        "also after you unplug it: \"qvctl update\" installs the firmware again. Failed step: interruptedWrite");
    QTest::newRow("before the first byte")
        << QByteArray("no-answer") << 11
        << "qvctl: Could not connect to the device. Please make sure you follow the steps correctly and try again. "
               + kReplug + ". Failed step: flash"
        << false;
    QTest::newRow("at about 50 %") << QByteArray("half") << 12 << stopped << true;
    QTest::newRow("at the last block") << QByteArray("last-block") << 12 << stopped << true;
    QTest::newRow("esptool killed") << QByteArray("kill") << 12 << stopped << true;
    QTest::newRow("port unplugged") << QByteArray("unplug") << 12 << stopped << true;
}

void QvctlUpdateTest::cutOffs()
{
    SKIP_WITHOUT_THE_SERVER();
    QFETCH(QByteArray, cut);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QFETCH(bool, waitsInBootLoader);

    std::function<void(const QString &)> onOutput;
    if (cut == "unplug") {
        // The stand-in holds its write after its first progress line.
        m_environment.insert("FAKE_ESPTOOL_PAUSE_MS", "3000");
        // Called with the output while qvctl still runs. The pause of 3000 ms set above keeps the
        // write open after the 50 % line, so the plug is pulled in the middle of it and not after
        // its end.
        onOutput = [this](const QString &out) {
            if (out.contains(QLatin1String("50 %")) && m_controller->isInBootLoader())
                m_controller->unplug();
        };
    } else {
        m_environment.insert("FAKE_ESPTOOL_CUT", QString::fromLatin1(cut));
    }
    const Run run = qvctl({"update", "--yes"}, QByteArray(), onOutput);
    // Taken out here and not left to cleanup(), because the update that repairs the controller
    // further down must run without the cut or the pause.
    m_environment.remove("FAKE_ESPTOOL_CUT");
    m_environment.remove("FAKE_ESPTOOL_PAUSE_MS");
    QVERIFY2(run.exitCode == exitCode && run.err.startsWith(error), qPrintable(run.describe()));

    m_controller->unplug();
    m_controller->plugIn();
    // Replugging tells the two outcomes apart: a controller with a broken write comes back in its
    // boot loader, one that was never written to comes back on its firmware.
    QCOMPARE(m_controller->isInBootLoader(), waitsInBootLoader);
    const Run ports = qvctl({"ports"});
    QVERIFY2(ports.exitCode == 0, qPrintable(ports.describe()));
    // The boot loader has a port name of its own, ttyACM1, while the running firmware is on
    // ttyACM0. The listing has to name the right one and, for the first, say what to do.
    if (waitsInBootLoader)
        QVERIFY2(ports.out.contains("/dev/ttyACM1: a controller in update mode (the chip's boot loader)\n")
                     && ports.out.endsWith("/dev/ttyACM1 is a controller waiting in update mode; \"qvctl update\" "
                                           "installs its firmware again.\n"),
                 qPrintable(ports.out));
    else
        QVERIFY2(ports.out.contains("/dev/ttyACM0: picked\n"), qPrintable(ports.out));

    // The way back: the kept image onto the waiting boot loader, or nothing
    // to do but read the controller that came back on its old firmware.
    const Run back = waitsInBootLoader ? qvctl({"update", "--yes"}) : qvctl({"update", "--check"});
    QVERIFY2(back.exitCode == 0 && back.err.isEmpty(), qPrintable(back.describe() + newestLog()));
    if (waitsInBootLoader) {
        // No "Installed" line comes first here, unlike in an update of a running controller. The
        // image is the one saved by the run that was cut off.
        QVERIFY2(back.out.startsWith("The controller waits in update mode on /dev/ttyACM1.\nImage      QV-12 V1.3, "
                                     "kept from the last download ("
                                     + QString::number(m_image.size()) + " bytes)\n"),
                 qPrintable(back.out));
        // This is the last line: the controller was already in update mode when the run began, and
        // no comparison with a backup follows.
        QVERIFY2(back.out.endsWith("Installed  V1.3 (the controller is back on /dev/ttyACM0)\n"), qPrintable(back.out));
        QCOMPARE(m_controller->device().deviceInfo().deviceVersion, QStringLiteral("1.3"));
        // Back on the kept version: nothing is kept any more.
        const Run again = qvctl({"update", "--check"});
        QVERIFY2(again.out.startsWith("Installed  V1.3\n"), qPrintable(again.describe()));
        // Checked after the run above, which has read version 1.3 from the controller and so could
        // tell that the kept image has done its job.
        QVERIFY(!QFile::exists(m_work.filePath("cache/QV_Editor/firmware/kept-firmware.json")));
    } else {
        QVERIFY2(back.out.startsWith("Installed  V1.2\nAvailable  V1.3\n"), qPrintable(back.out));
        // The controller is still on 1.2, so the image of 1.3 has not been installed and stays for
        // the next try.
        QVERIFY(QFile::exists(m_work.filePath("cache/QV_Editor/firmware/kept-firmware.json")));
    }
}

// Without a kept image, a controller in update mode takes an image file,
// checked for its chip as always.
void QvctlUpdateTest::fileImageOnAControllerInUpdateMode()
{
    // Although the image comes from a file later on, the first run downloads one to get the
    // controller stuck in update mode.
    SKIP_WITHOUT_THE_SERVER();
    m_environment.insert("FAKE_ESPTOOL_CUT", "half");
    const Run cut = qvctl({"update", "--yes"});
    m_environment.remove("FAKE_ESPTOOL_CUT");
    QVERIFY2(cut.exitCode == 12, qPrintable(cut.describe()));
    // Throws away the image that the cut-off run has kept, so that the next run finds a waiting
    // controller and nothing to install.
    QVERIFY(QDir(m_work.filePath("cache")).removeRecursively());
    m_controller->unplug();
    m_controller->plugIn();
    QVERIFY(m_controller->isInBootLoader());

    // Status 9 again, as for an image that cannot be used, and the error names the command that
    // helps.
    const Run nothingKept = qvctl({"update", "--yes"});
    QVERIFY2(nothingKept.exitCode == 9
                 && nothingKept.err.startsWith("qvctl: the controller waits in update mode on /dev/ttyACM1, and no "
                                               "firmware image is kept (no image is kept): install one with \"qvctl "
                                               "update --file IMAGE\""),
             qPrintable(nothingKept.describe()));

    // Differs from the good image in this one byte, so the refusal comes from the chip check and
    // not from a damaged file.
    QByteArray otherChip = m_image;
    otherChip[12] = 2;
    const QString good = m_work.filePath("good.bin");
    const QString other = m_work.filePath("other.bin");
    for (const auto &[path, bytes] : {std::pair{good, m_image}, std::pair{other, otherChip}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const Run refused = qvctl({"update", "--yes", "--file", other});
    // The wording is not the one for a download: it speaks of the chosen file and asks for
    // another, though the failed step is chipCheck in both cases.
    QVERIFY2(refused.exitCode == 9
                 && refused.err.startsWith("qvctl: This file is not firmware for this device. Choose the firmware "
                                           "image (.bin) made for it. Failed step: chipCheck"),
             qPrintable(refused.describe()));
    // The refused image was not written, and the controller still waits, ready for the good one
    // below.
    QVERIFY(m_controller->isInBootLoader());

    const Run run = qvctl({"update", "--yes", "--file", good});
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe() + newestLog()));
    QVERIFY2(run.out.endsWith("Installed  V1.3 (the controller is back on /dev/ttyACM0)\n"), qPrintable(run.out));
    QVERIFY(!m_controller->isInBootLoader());
}

QV_TEST_BED_MAIN(QvctlUpdateTest)

#include "tst_qvctl_update.moc"
