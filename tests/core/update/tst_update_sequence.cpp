// The firmware update sequence without a window, with every real part: the
// simulated controller on the real libserialport (umockdev test bed), a
// MariaDB server holding the version, an HTTPS server on loopback with the
// credentials and the image, and the stand-in esptool writing to the boot
// loader's port.

#include "core/configuration/configuration.h"
#include "core/configuration/configuration_file.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/flasher.h"
#include "core/update/kept_image.h"
#include "core/update/update_sequence.h"
#include "simulator/firmware_image.h"
#include "tests/support/fixtures/stand_in_esptool.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_controller.h"
#include "tests/support/serial_test_bed/test_bed_main.h"
#include "tests/support/update_servers/https_fixture.h"
#include "tests/support/update_servers/local_update_server.h"
#include "tests/support/update_servers/mariadb_fixture.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;
using namespace qv::testbed;
using namespace std::chrono_literals;
using Phase = UpdateSequence::Phase;
using Step = Failure::Kind;

namespace {

// Given to the database and to the credentials answer, and searched for in the logs afterwards, so
// it has to be a word that no log line would hold by chance.
const QString kPassword = QStringLiteral("upd4te-pw");
const QString kServerMessage =
    QStringLiteral("Could not reach the update server.\nCheck your internet connection and try again.");
const QString kDownloadMessage =
    QStringLiteral("Error downloading firmware.\nCheck your internet connection and try again.");
const QString kChipMessage = QStringLiteral("The downloaded firmware is not for this device.\nPlease contact support.");
const QString kBootMessage =
    QStringLiteral("Could not switch the device to update mode.\nUnplug it, plug it back in and try again.");
const QString kConnectMessage =
    QStringLiteral("Could not connect to the device.\nPlease make sure you follow the steps correctly and try again.");
const QString kReplug = QStringLiteral("To bring the device back, unplug it and plug it in again.");
const QString kInterrupted = QStringLiteral(
    "The update stopped while the firmware was being written.\nThe device will wait in update mode, also after you "
    "unplug it: \"Connect\" installs the firmware again from the connect screen.");
// The port the simulated controller shows in its boot loader; the running application is on
// /dev/ttyACM0.
const QString kBootPort = QStringLiteral("/dev/ttyACM1");
const QString kUpdating = QStringLiteral("Updating... do not disconnect your device");
// The switch into the boot loader may take three 4-second waits.
constexpr int kInstallTimeoutMs = 30000;

// An unreadable log gives a readable placeholder instead of an empty string, because the result
// mostly ends up as the explanation of a failed check.
QString logText(const QString &path)
{
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QStringLiteral("no update log");
}

// Which esptool the working directory offers.
enum class Esptool { working, missing, failing };

} // namespace

// Lets QTest carry the enum in a data column, which stores its values as QVariant. The macro has
// to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Esptool)

class UpdateSequenceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs initTestCase() once, but init() and cleanup() around every test function and
    // every data row. Servers, folders and the test bed are therefore shared, while controller,
    // serial manager and state are new each time.
    void initTestCase();
    void init();
    void cleanup();

    void installsAndTheDeviceComesBack_data();
    void installsAndTheDeviceComesBack();
    void failures_data();
    void failures();
    void backupThatCannotBeSavedStopsBeforeTheTouch();
    void localImageIsCheckedLikeADownload();
    void cutOffs_data();
    void cutOffs();
    void bootLoaderThatDoesNotAnswerIsSaidPlainly();
    void reconnectGivesUpWhenTheDeviceStaysAway();
    void failedCheckLogsItsCause_data();
    void failedCheckLogsItsCause();
    void keepsTheNewestLogs();

private:
    void connectController();
    QStringList temporaryImages() const;

    MariaDbFixture m_database;
    HttpsFixture m_https;
    QTemporaryDir m_work;
    QString m_tree;    // working directory with the stand-in esptool in its development place
    QString m_empty;   // working directory without any esptool
    QString m_failing; // working directory with an esptool that cannot even tell its version
    QByteArray m_path;
    // These four depend on each other in this order: the controller is built on the bed, the state
    // on the serial manager. Members are destroyed in reverse order, so no object outlives the one
    // it refers to.
    std::unique_ptr<SerialTestBed> m_bed;
    std::unique_ptr<SimulatedController> m_controller;
    std::unique_ptr<SerialManager> m_serialManager;
    std::unique_ptr<AppState> m_appState;
    const QByteArray m_image = sim::firmwareImage("1.3", 48 * 1024);
};

void UpdateSequenceTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    // The helpers that set up servers and esptool return an error text, and an empty text means
    // success.
    const QString serverError = startLocalUpdateServer(m_database, m_https, kPassword);
    QVERIFY2(serverError.isEmpty(), qPrintable(serverError));
    m_https.trustInThisProcess();

    // Whatever the function's name says, the value is used here as the ending of the esptool file
    // name in the linux folder.
    const std::optional<QString> arch = Flasher::macArch();
    QVERIFY(arch);
    m_tree = m_work.filePath("tree");
    m_empty = m_work.filePath("empty");
    m_failing = m_work.filePath("failing");
    const QString esptoolError = test::placeStandInEsptool(m_tree);
    QVERIFY2(esptoolError.isEmpty(), qPrintable(esptoolError));
    QVERIFY(QDir().mkpath(m_failing + "/tools/esptool/linux"));
    QVERIFY(QDir().mkpath(m_empty));
    // Found, but its interpreter is not installed.
    QFile failing(m_failing + "/tools/esptool/linux/esptool-" + *arch);
    QVERIFY(failing.open(QIODevice::WriteOnly));
    // Exit code 127 is what a shell reports for a command that was not found. The file exists and
    // starts, so the sequence has to notice that running it fails, not that it is missing.
    failing.write("#!/bin/sh\necho 'python3: not found' >&2\nexit 127\n");
    failing.close();
    QVERIFY(failing.setPermissions(failing.permissions() | QFileDevice::ExeOwner));
    // No esptool on the PATH either; uname stays reachable.
    m_path = qgetenv("PATH");
    qputenv("PATH", "/usr/bin:/bin");
    // A system-wide esptool in /usr/bin would be found in the "esptool missing" row and make it
    // pass the wrong step. The run stops here instead.
    QVERIFY(QStandardPaths::findExecutable("esptool").isEmpty()
            && QStandardPaths::findExecutable("esptool.py").isEmpty());
    // Backups and update logs go below the data folder, so both variables keep the test out of the
    // home directory of whoever runs it. Single tests replace XDG_DATA_HOME for a while and must
    // put this value back.
    qputenv("XDG_DATA_HOME", m_work.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_work.filePath("cache").toLocal8Bit());
    m_bed = std::make_unique<SerialTestBed>();
}

// A controller on version 1.2, connected as the watchdog would connect it.
void UpdateSequenceTest::init()
{
    // The servers outlive a single test, and rows of failures() and failedCheckLogsItsCause()
    // change their answers. Every test therefore starts by setting the good answers again.
    m_https.setResponse("/api/get_db_credentials",
                        {200, "application/json", updateDatabaseCredentials(m_database, kPassword)});
    m_https.setResponse("/api/firmware-Fetch", {200, "application/octet-stream", m_image});
    // The table is emptied first, because a row may be left from the test before or may have been
    // deleted by it. The blanks around 1.3 are deliberate input: check() still has to arrive at
    // the number 1.3.
    m_database.run("DELETE FROM updates.settings; INSERT INTO updates.settings VALUES ('version_QV-12', ' 1.3 ');");
    // The working directory decides which esptool is found, and failures() may have left it in the
    // empty or the failing one.
    QVERIFY(QDir::setCurrent(m_tree));
    // A cut-off write leaves its download kept on disk. Without this, a later test that expects no
    // kept image would find the one of an earlier test.
    KeptImage::discard();
    m_controller = std::make_unique<SimulatedController>(*m_bed);
    // Set before the connect below, which reads the device's version: 1.2 is what makes 1.3 an
    // update.
    m_controller->device().setFirmwareVersion("1.2");
    m_controller->plugIn();
    m_serialManager = std::make_unique<SerialManager>();
    m_appState = std::make_unique<AppState>(*m_serialManager);
    connectController();
}

void UpdateSequenceTest::connectController()
{
    // Waits for the connect to finish, so the tests start with a device whose data is already in
    // the state.
    const Result<void> connected = QCoro::waitFor(m_serialManager->connect(
        QString::fromLatin1("/dev/") + SimulatedController::kApplicationNode, m_appState.get()));
    QVERIFY2(connected, qPrintable(connected ? QString() : connected.failure().text.english()));
    // Nothing else marks the state as connected here; the test does it in place of the watchdog.
    m_appState->setConnected(true);
}

void UpdateSequenceTest::cleanup()
{
    // Child processes inherit these variables, so one left over would spoil the next test's
    // esptool. They are cleared here because QTest calls cleanup() after a failed test too, where
    // the test's own clean-up was skipped.
    qunsetenv("FAKE_ESPTOOL_EXIT");
    qunsetenv("FAKE_ESPTOOL_PAUSE_MS");
    qunsetenv("FAKE_ESPTOOL_VERSION");
    qunsetenv("FAKE_ESPTOOL_CUT");
    // The link is closed first, while the manager still exists. The state goes before the manager
    // it refers to, and the controller is unplugged only when nobody uses its port any more.
    QCoro::waitFor(m_serialManager->disconnectDevice());
    m_appState.reset();
    m_serialManager.reset();
    m_controller->unplug();
    m_controller.reset();
    // Runs after everything that could hold a port is gone, so a descriptor still open here was
    // leaked by the test just finished.
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);
}

// Lists what is left in the system's temporary folder under the editor's prefix, hidden entries
// included. The tests expect an empty list after success and after failure, so a download must not
// stay behind there.
QStringList UpdateSequenceTest::temporaryImages() const
{
    return QDir(QDir::tempPath()).entryList({"qv_editor*"}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void UpdateSequenceTest::installsAndTheDeviceComesBack_data()
{
    QTest::addColumn<QByteArray>("claimed");  // the stand-in esptool's version
    QTest::addColumn<QString>("version");     // what the log names
    QTest::addColumn<QString>("halfWritten"); // esptool's line as the message shows it

    // Half and whole size of the image as esptool 5 prints them in its progress line. Version 4
    // prints only the percentage, in another form, so both forms have to be understood.
    const QString bytes = QStringLiteral("%1/%2").arg(m_image.size() / 2).arg(m_image.size());
    QTest::newRow("esptool 4") << QByteArray("4.7.0") << "version: esptool.py v4.7.0"
                               << "Writing at 0x00010000... (50 %)";
    QTest::newRow("esptool 5.0") << QByteArray("5.0.2") << "version: esptool v5.0.2"
                                 << "Writing at 0x00010000 50.0% " + bytes + " bytes...";
    QTest::newRow("esptool 5.3") << QByteArray("5.3.0") << "version: esptool v5.3.0"
                                 << "Writing at 0x00010000 50.0% " + bytes + " bytes...";
}

// Runs one update from check() to reconnect() and compares the traces it leaves: phases, messages,
// progress, backup, log and the version the device reports in the end.
void UpdateSequenceTest::installsAndTheDeviceComesBack()
{
    QFETCH(QByteArray, claimed);
    QFETCH(QString, version);
    QFETCH(QString, halfWritten);
    qputenv("FAKE_ESPTOOL_VERSION", claimed);

    UpdateSequence sequence(*m_serialManager, *m_appState, m_https.url("/api/"));
    QStringList messages;
    // changed() may come without a new text, so a message is noted only when it differs from the
    // last one. On the empty list value(-1) gives an empty string instead of failing, so an empty
    // message at the start is not noted either.
    connect(&sequence, &UpdateSequence::changed, this, [&messages, &sequence] {
        if (messages.value(messages.size() - 1) != sequence.message().english())
            messages.append(sequence.message().english());
    });
    QSignalSpy progress(&sequence, &UpdateSequence::progress);
    // The settings as the editor shows them, saved while the device still runs its firmware.
    m_appState->setPitchRange(9);
    const Configuration before = configurationOf(*m_appState);
    bool savedBeforeTheTouch = false;
    // Looks at the device at the very moment of the signal. Checked after the install, the link
    // would have been closed and opened again, and the order of backup and restart could no longer
    // be told.
    connect(&sequence, &UpdateSequence::backupSaved, this,
            [&] { savedBeforeTheTouch = m_serialManager->isConnected() && !m_controller->isInBootLoader(); });

    QCoro::waitFor(sequence.check());
    QCOMPARE(sequence.phase(), Phase::confirm);
    QCOMPARE(sequence.installedVersion(), 1.2);
    QCOMPARE(sequence.availableVersion(), 1.3);

    // A QCoro task runs at once up to its first wait, so the phase has already changed when the
    // call returns. The serial manager is not yet marked as updating at this point: that comes
    // later in the install.
    QCoro::Task<> install = sequence.install();
    QCOMPARE(sequence.phase(), Phase::flashing);
    QVERIFY(!m_serialManager->updateInProgress());
    // Returns without starting a second install; the first one, still held in the variable, is
    // then waited for on its own.
    QCoro::waitFor(sequence.install()); // a second press while flashing does nothing
    QCoro::waitFor(install);
    QVERIFY2(sequence.phase() == Phase::success, qPrintable(logText(sequence.logPath())));
    QCOMPARE(sequence.message().english(),
             QStringLiteral("Update successfully installed.\nYour device will reconnect automatically."));
    QVERIFY(!sequence.failure());
    QVERIFY(!m_serialManager->updateInProgress());
    QCOMPARE(temporaryImages(), QStringList());

    QCOMPARE(messages.mid(0, 3),
             QStringList({"Downloading firmware...", "Restarting device in update mode...", kUpdating}));
    // esptool's own line is shown below the fixed text, so the user sees both the warning and how
    // far the write has come.
    QVERIFY2(messages.contains(kUpdating + "\n" + halfWritten), qPrintable(messages.join("\n--\n")));
    QCOMPARE(messages.count(kUpdating), 1); // no blank line of esptool's blanks the message
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.at(0).at(0).toInt(), 50);
    QCOMPARE(progress.at(1).at(0).toInt(), 100);

    // The install ends when the image is written. Only reconnect() waits for the device to start
    // again and reads its data, so the new version can be compared only after it.
    QVERIFY(QCoro::waitFor(sequence.reconnect(15s)));
    QCOMPARE(m_appState->deviceInfo().deviceVersion, QStringLiteral("1.3"));

    QVERIFY(savedBeforeTheTouch);
    QVERIFY(sequence.backup());
    const QString backupPath = sequence.backup()->path;
    QCOMPARE(QFileInfo(backupPath).absolutePath(),
             QDir(m_work.filePath("data/QV_Editor/update-backups")).absolutePath());
    QVERIFY2(QFileInfo(backupPath).fileName().endsWith("_QV-Studio_V1.2-to-V1.3.json"), qPrintable(backupPath));
    QVERIFY(UpdateBackup::isBackupFileName(QFileInfo(backupPath).fileName()));
    const Result<Configuration> saved = readConfigurationFile(backupPath);
    QVERIFY(saved);
    // Compared with the copy taken before the install, because the state has been read anew from
    // the device since then.
    QCOMPARE(*saved, before);
    QCOMPARE(saved->pitchRange, 9);
    // This firmware keeps the settings.
    QCOMPARE(configurationOf(*m_appState).pitchRange, 9);

    const QString text = logText(sequence.logPath());
    // Each text must occur somewhere in the log; their order is not checked. On a miss the whole
    // log is printed after the missing text.
    for (const QString &step :
         {QStringLiteral("esptool: "), version, QStringLiteral("database credentials received"),
          QStringLiteral("boot port: /dev/ttyACM1"), QStringLiteral("esptool: done"), QStringLiteral("phase success"),
          QStringLiteral("backup of the device's settings: ") + backupPath,
          QStringLiteral("reconnect: /dev/ttyACM0 reports version \"1.3\"")})
        QVERIFY2(text.contains(step), qPrintable(step + "\n" + text));
    QVERIFY(!text.contains(kPassword));
    // esptool 5 was given its own names: it had nothing to warn about.
    QVERIFY2(!text.contains("Deprecated"), qPrintable(text));
}

// The columns up to esptool arrange a fault, and the last four say what must come of it. The rows
// follow the order of the steps, from the credentials to the write, and each breaks one thing
// while the rest stays good.
void UpdateSequenceTest::failures_data()
{
    QTest::addColumn<int>("credentialsStatus");
    QTest::addColumn<bool>("versionRow");
    QTest::addColumn<bool>("unplugFirst");
    QTest::addColumn<int>("firmwareStatus");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<qsizetype>("declaredLength"); // -1: the body's own
    QTest::addColumn<bool>("ignoresTouch");
    QTest::addColumn<int>("esptoolExit");
    QTest::addColumn<Esptool>("esptool");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("touched"); // the device left its application

    const QByteArray image = sim::firmwareImage("1.3");
    // Differs from the good image in byte 12 alone, so the refusal in the "another chip" row can
    // only come from there.
    QByteArray otherChip = image;
    otherChip[12] = 2;
    const auto check = Phase::checkError;
    const auto failure = Phase::failure;
    const auto ok = Esptool::working;
    const qsizetype own = -1;
    //                                  creds  row   unplug fw   body       length touch  exit esptool
    QTest::newRow("no credentials") << 404 << true << false << 200 << image << own << false << 0 << ok << check
                                    << Step::credentials << kServerMessage << false;
    // The user reads the same message as without credentials, since both are trouble with the
    // server. Only the step tells the two apart.
    QTest::newRow("no version") << 200 << false << false << 200 << image << own << false << 0 << ok << check
                                << Step::version << kServerMessage << false;
    QTest::newRow("device gone") << 200 << true << true << 200 << image << own << false << 0 << ok << failure
                                 << Step::device << "Device is no longer connected." << false;
    QTest::newRow("esptool missing") << 200 << true << false << 200 << image << own << false << 0 << Esptool::missing
                                     << failure << Step::esptool
                                     << "esptool was not found: see \"esptool\" in the README." << false;
    QTest::newRow("esptool does not run")
        << 200 << true << false << 200 << image << own << false << 0 << Esptool::failing << failure << Step::esptool
        << "esptool does not run: see \"esptool\" in the README." << false;
    QTest::newRow("404") << 200 << true << false << 404 << image << own << false << 0 << ok << failure << Step::download
                         << kDownloadMessage << false;
    // Sends 40 bytes but declares the length of the whole image, as when a connection breaks off.
    // The status is still 200, so only the length gives it away.
    QTest::newRow("truncated download") << 200 << true << false << 200 << image.left(40) << image.size() << false << 0
                                        << ok << failure << Step::download << kDownloadMessage << false;
    QTest::newRow("another chip") << 200 << true << false << 200 << otherChip << own << false << 0 << ok << failure
                                  << Step::chipCheck << kChipMessage << false;
    // The device keeps running its application, yet it counts as touched: its port was already
    // closed and opened to ask for the restart.
    QTest::newRow("no boot port") << 200 << true << false << 200 << image << own << true << 0 << ok << failure
                                  << Step::bootMode << kBootMessage << true;
    // All of the image may be written, but an exit code other than 0 still counts as an
    // interrupted write, because nothing vouches for the firmware then.
    QTest::newRow("esptool exit 2 after the write") << 200 << true << false << 200 << image << own << false << 2 << ok
                                                    << failure << Step::interruptedWrite << kInterrupted << true;
}

void UpdateSequenceTest::failures()
{
    QFETCH(int, credentialsStatus);
    QFETCH(bool, versionRow);
    QFETCH(bool, unplugFirst);
    QFETCH(int, firmwareStatus);
    QFETCH(QByteArray, firmware);
    QFETCH(qsizetype, declaredLength);
    QFETCH(bool, ignoresTouch);
    QFETCH(int, esptoolExit);
    QFETCH(Esptool, esptool);
    QFETCH(Phase, phase);
    QFETCH(Step, step);
    QFETCH(QString, message);
    QFETCH(bool, touched);

    m_https.setResponse("/api/get_db_credentials",
                        {credentialsStatus, "application/json", updateDatabaseCredentials(m_database, kPassword)});
    HttpsFixture::Response download{firmwareStatus, "application/octet-stream", firmware};
    // Any negative value leaves the fixture's own length in place, so only the truncated row
    // declares a false one.
    if (declaredLength >= 0)
        download.declaredLength = declaredLength;
    m_https.setResponse("/api/firmware-Fetch", download);
    if (!versionRow)
        m_database.run("DELETE FROM updates.settings;");
    m_controller->setIgnoresTouch(ignoresTouch);
    if (esptoolExit != 0)
        qputenv("FAKE_ESPTOOL_EXIT", QByteArray::number(esptoolExit));
    // Works only because initTestCase() took other esptools off the PATH; otherwise changing the
    // directory would not hide the tool.
    if (esptool != Esptool::working)
        QVERIFY(QDir::setCurrent(esptool == Esptool::missing ? m_empty : m_failing));
    // Connecting in init() may already have counted, so later checks look at the difference and
    // not at the number itself.
    const int closesBefore = m_controller->device().closeCount();
    // The list of requests is shared by all tests. Emptied here, it shows only what this row asked
    // for.
    m_https.targets.clear();

    UpdateSequence sequence(*m_serialManager, *m_appState, m_https.url("/api/"));
    QCoro::waitFor(sequence.check());
    // Rows that expect checkError end with check(); there is nothing to confirm or install after
    // it.
    if (phase != Phase::checkError) {
        QCOMPARE(sequence.phase(), Phase::confirm);
        if (unplugFirst) {
            // As the watchdog closes the link of a vanished port.
            m_controller->unplug();
            QCoro::waitFor(m_serialManager->disconnectDevice());
        }
        QCoro::Task<> install = sequence.install();
        // Polls the task while events go on being handled, with a limit: an install that hangs
        // fails the row after 30 seconds instead of blocking the run. Three waits of 4 seconds
        // take 12, so the limit leaves room for the rest.
        QVERIFY(QTest::qWaitFor([&install] { return install.isReady(); }, kInstallTimeoutMs));
    }

    QVERIFY2(sequence.phase() == phase && sequence.message().english() == message,
             qPrintable(logText(sequence.logPath())));
    QVERIFY(sequence.failure());
    QCOMPARE(sequence.failure()->kind, step);
    QCOMPARE(sequence.failure()->text.english(), message);
    QCOMPARE(sequence.deviceTouched(), touched);
    QVERIFY(!m_serialManager->updateInProgress());
    QCOMPARE(temporaryImages(), QStringList());
    const QString log = logText(sequence.logPath());
    QVERIFY2(log.contains("failed at step " + Failure::kindName(step) + ": "), qPrintable(log));
    // esptool is checked before the download: without it, nothing is fetched or touched.
    if (step == Step::esptool || unplugFirst)
        QVERIFY(m_https.targets.filter("firmware-Fetch").isEmpty());
    // A touched device had its link closed at least once more. An untouched one has the same
    // count, is still connected and runs its application. With unplugFirst the test closed the
    // link itself, so neither check would mean anything.
    if (touched) {
        QVERIFY(m_controller->device().closeCount() > closesBefore);
    } else if (!unplugFirst) {
        QCOMPARE(m_controller->device().closeCount(), closesBefore);
        QVERIFY(m_serialManager->isConnected());
        QVERIFY(!m_controller->isInBootLoader());
    }
}

// Without a backup the update does not go on: the device is never touched.
void UpdateSequenceTest::backupThatCannotBeSavedStopsBeforeTheTouch()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // Only the last folder is blocked. QV_Editor itself exists, so the update log can still be
    // written beside it and name the cause.
    QVERIFY(QDir().mkpath(data.filePath("QV_Editor")));
    QFile blocker(data.filePath("QV_Editor/update-backups")); // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QByteArray sharedData = qgetenv("XDG_DATA_HOME");
    // Has to happen before the sequence is built, since its log is created in the data folder by
    // then.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const int closesBefore = m_controller->device().closeCount();

    UpdateSequence sequence(*m_serialManager, *m_appState, m_https.url("/api/"));
    QCoro::waitFor(sequence.check());
    QCoro::waitFor(sequence.install());
    // Put back before the first check: a failed QCOMPARE leaves the function at once, and the
    // tests after it would go on with a folder that is being deleted.
    qputenv("XDG_DATA_HOME", sharedData);

    QCOMPARE(sequence.phase(), Phase::failure);
    QCOMPARE(sequence.message().english(),
             QStringLiteral("Could not save a backup of your device's settings, so the update did "
                            "not start.\nThe update log says why."));
    QCOMPARE(sequence.failure()->kind, Step::backup);
    QVERIFY(!sequence.deviceTouched());
    // Neither a half-made nor an earlier backup is offered when saving fails.
    QVERIFY(!sequence.backup());
    QVERIFY(!m_serialManager->updateInProgress());
    QVERIFY(m_serialManager->isConnected());
    QVERIFY(!m_controller->isInBootLoader());
    QCOMPARE(m_controller->device().closeCount(), closesBefore);
    QCOMPARE(temporaryImages(), QStringList());
    const QString log = logText(sequence.logPath());
    QVERIFY2(log.contains("failed at step backup: cannot make the folder " + data.filePath("QV_Editor/update-backups")),
             qPrintable(log));
}

// An image at hand skips the server, but not esptool's check nor the chip check.
void UpdateSequenceTest::localImageIsCheckedLikeADownload()
{
    QByteArray otherChip = m_image;
    otherChip[12] = 2;
    UpdateSequence refused(*m_serialManager, *m_appState, m_https.url("/api/"));
    // Emptied once for both sequences, so the comparison further down also shows that the refused
    // image asked the server for nothing.
    m_https.targets.clear();
    // installImage() is called without check() before it: with an image at hand there is no
    // version to look up.
    QCoro::waitFor(refused.installImage(otherChip, QStringLiteral("other.bin")));
    QCOMPARE(refused.phase(), Phase::failure);
    // The step is the same as for a download of the wrong kind, but the advice differs: here the
    // user can choose another file.
    QCOMPARE(
        refused.message().english(),
        QStringLiteral("This file is not firmware for this device.\nChoose the firmware image (.bin) made for it."));
    QCOMPARE(refused.failure()->kind, Step::chipCheck);
    // The refused image left the link open, so the second sequence can start from the same
    // connection.
    QVERIFY(m_serialManager->isConnected());

    UpdateSequence local(*m_serialManager, *m_appState, m_https.url("/api/"));
    QCoro::waitFor(local.installImage(m_image, QStringLiteral("image.bin")));
    QVERIFY2(local.phase() == Phase::success, qPrintable(logText(local.logPath())));
    QCOMPARE(m_https.targets, QStringList());
    QVERIFY(QCoro::waitFor(local.reconnect(15s)));
    QCOMPARE(m_appState->deviceInfo().deviceVersion, QStringLiteral("1.3"));
    QVERIFY(!KeptImage::load()); // only a download is kept
}

// A write that stops: what the user is told, where the controller is after
// a replug, and the way back from there to a connected controller whose
// configuration has been read.
void UpdateSequenceTest::cutOffs_data()
{
    QTest::addColumn<QByteArray>("cut"); // the stand-in's FAKE_ESPTOOL_CUT, or "unplug"
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("waitsInBootLoader"); // after the replug

    // Nothing has been written yet, so the old firmware still starts after a replug and the
    // message only asks for that. In the other rows the image is damaged and the device waits in
    // its boot loader.
    QTest::newRow("before the first byte")
        << QByteArray("no-answer") << Step::flash << kConnectMessage + "\n" + kReplug << false;
    QTest::newRow("at about 50 %") << QByteArray("half") << Step::interruptedWrite << kInterrupted << true;
    QTest::newRow("at the last block") << QByteArray("last-block") << Step::interruptedWrite << kInterrupted << true;
    QTest::newRow("esptool killed") << QByteArray("kill") << Step::interruptedWrite << kInterrupted << true;
    QTest::newRow("port unplugged") << QByteArray("unplug") << Step::interruptedWrite << kInterrupted << true;
}

// Each row goes the whole way: cut the write, check what the user is told and what is kept, replug
// twice, then get the device back by installing again or, if nothing was written, by reconnecting
// alone.
void UpdateSequenceTest::cutOffs()
{
    QFETCH(QByteArray, cut);
    QFETCH(Step, step);
    QFETCH(QString, message);
    QFETCH(bool, waitsInBootLoader);

    UpdateSequence sequence(*m_serialManager, *m_appState, m_https.url("/api/"));
    if (cut == "unplug") {
        // The stand-in holds its write after the first progress line.
        qputenv("FAKE_ESPTOOL_PAUSE_MS", "3000");
        // The unplug is queued and runs from the event loop, after the signal's handlers have
        // returned. The sequence is thus not caught in the middle of handling esptool's output.
        connect(&sequence, &UpdateSequence::progress, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { m_controller->unplug(); }, Qt::QueuedConnection);
        });
    } else {
        qputenv("FAKE_ESPTOOL_CUT", cut);
    }
    QCoro::waitFor(sequence.check());
    QCoro::Task<> install = sequence.install();
    QVERIFY(QTest::qWaitFor([&install] { return install.isReady(); }, kInstallTimeoutMs));
    // Cleared before the way back, which starts esptool again and needs it to work.
    qunsetenv("FAKE_ESPTOOL_CUT");
    qunsetenv("FAKE_ESPTOOL_PAUSE_MS");

    QVERIFY2(sequence.phase() == Phase::failure && sequence.message().english() == message,
             qPrintable(logText(sequence.logPath())));
    QCOMPARE(sequence.failure()->kind, step);
    QVERIFY(!m_serialManager->updateInProgress());
    // The download is kept before the controller is touched.
    const Result<KeptImage> kept = KeptImage::load();
    QVERIFY(kept);
    // Byte for byte the image that was served, together with its version: the way back can do
    // without the server.
    QCOMPARE(kept->image, m_image);
    QCOMPARE(kept->version, 1.3);

    m_controller->unplug();
    m_controller->plugIn();
    QCOMPARE(m_controller->isInBootLoader(), waitsInBootLoader);
    m_controller->unplug();
    m_controller->plugIn();
    QCOMPARE(m_controller->isInBootLoader(), waitsInBootLoader); // at every plug-in

    // The empty address shows that installing from the boot loader and reconnecting ask no server
    // for anything.
    UpdateSequence wayBack(*m_serialManager, *m_appState, QUrl());
    if (waitsInBootLoader) {
        // Installs the image as loaded from disk and not the test's own copy, so the kept file
        // itself is put to use.
        QCoro::waitFor(wayBack.installInBootLoader(kBootPort, kept->image, QStringLiteral("kept")));
        QVERIFY2(wayBack.phase() == Phase::success, qPrintable(logText(wayBack.logPath())));
        QCOMPARE(wayBack.message().english(),
                 QStringLiteral("Update successfully installed.\nYour device will reconnect "
                                "automatically."));
    }
    const Result<void> back = QCoro::waitFor(wayBack.reconnect(15s));
    QVERIFY2(back, qPrintable(logText(wayBack.logPath())));
    // A device whose write never began comes back with its old version 1.2; the others run the 1.3
    // just installed.
    const QString version = waitsInBootLoader ? QStringLiteral("1.3") : QStringLiteral("1.2");
    QCOMPARE(m_appState->deviceInfo().deviceVersion, version);
    QCOMPARE(m_appState->deviceInfo().deviceModel, QStringLiteral("QV-12"));
    QVERIFY(!m_appState->deviceInfo().keys1.isEmpty()); // the configuration was read
    // Kept until the controller runs the kept version.
    QCOMPARE(KeptImage::load().succeeded(), !waitsInBootLoader);
}

// The install on a waiting boot loader that esptool gets no answer from:
// said plainly, with what to try, and the controller stays where it is.
void UpdateSequenceTest::bootLoaderThatDoesNotAnswerIsSaidPlainly()
{
    UpdateSequence cut(*m_serialManager, *m_appState, m_https.url("/api/"));
    // A write stopped half way is the means to get a controller that waits in its boot loader. It
    // is not replugged, so it stays on the boot port for the next sequence.
    qputenv("FAKE_ESPTOOL_CUT", "half");
    QCoro::waitFor(cut.check());
    QCoro::Task<> install = cut.install();
    QVERIFY(QTest::qWaitFor([&install] { return install.isReady(); }, kInstallTimeoutMs));
    QCOMPARE(cut.failure()->kind, Step::interruptedWrite);

    // The variable is read by the next esptool started, so the same controller now gives no answer
    // at all.
    qputenv("FAKE_ESPTOOL_CUT", "no-answer");
    UpdateSequence wayBack(*m_serialManager, *m_appState, QUrl());
    QCoro::waitFor(wayBack.installInBootLoader(kBootPort, m_image, QStringLiteral("kept")));
    QCOMPARE(wayBack.phase(), Phase::failure);
    // The step is the same as in the "before the first byte" row of cutOffs(), but a replug alone
    // would not bring this device back: its firmware is already damaged. The message therefore
    // names the port and the BOOT button.
    QCOMPARE(wayBack.message().english(),
             QStringLiteral("The device did not answer in update mode on /dev/ttyACM1.\nUnplug it, plug it in again "
                            "and install again. If it still does not answer, hold its BOOT button while you plug it "
                            "in."));
    QCOMPARE(wayBack.failure()->kind, Step::flash);
    // The failed attempt changed nothing, so the user can try the install again from the same
    // place.
    QVERIFY(m_controller->isInBootLoader() && m_controller->isFirmwareDamaged());
    QVERIFY(!m_serialManager->updateInProgress());
}

// After a written image the device never comes back: that failure, too,
// leaves it to be plugged in again.
void UpdateSequenceTest::reconnectGivesUpWhenTheDeviceStaysAway()
{
    UpdateSequence sequence(*m_serialManager, *m_appState, m_https.url("/api/"));
    // Stands for a device that went away after the write. No install runs here; reconnect() is
    // called straight away and finds no port to open.
    m_controller->unplug();
    QCoro::waitFor(m_serialManager->disconnectDevice());

    // The short limit keeps the test quick, and it must reappear in the message as "within 1 s".
    const Result<void> back = QCoro::waitFor(sequence.reconnect(1s));

    QVERIFY(!back);
    QCOMPARE(back.failure().kind, Step::reconnect);
    QCOMPARE(back.failure().text.english(),
             "The firmware was written, but the controller did not come back within 1 s.\n" + kReplug);
    // The failure is returned to the caller and also kept in the sequence. The device counts as
    // touched although this sequence installed nothing.
    QCOMPARE(sequence.failure()->kind, Step::reconnect);
    QVERIFY(sequence.deviceTouched());
    const QString log = logText(sequence.logPath());
    QVERIFY2(log.contains("failed at step reconnect: the device did not come back"), qPrintable(log));
}

void UpdateSequenceTest::failedCheckLogsItsCause_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("cause");

    QTest::newRow("HTTP status") << 503 << QByteArray("Down for maintenance")
                                 << "failed at step credentials: update server: no database credentials: HTTP status "
                                    "503; the server answered \"Down for maintenance\"";
    // The credentials themselves arrive in good order, so the credentials step passes and the
    // login fails one step later. The database's refusal names the user, which the log has to
    // replace by an ellipsis.
    QTest::newRow("database refusal") << 200 << updateDatabaseCredentials(m_database, QStringLiteral("wr0ng-pw"))
                                      << "failed at step version: update database: no version for \"version_QV-12\": "
                                         "database login failed: Access denied for user '…'@'127.0.0.1' (using "
                                         "password: YES)";
}

// The message stays the same; the update log and standard output say why,
// without the credentials.
void UpdateSequenceTest::failedCheckLogsItsCause()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, cause);
    m_https.setResponse("/api/get_db_credentials", {status, "application/json", body});
    QStringList logLines;
    // The observer refers to the local list. It is removed before the checks, because a failed one
    // would leave the function and the next log line would be written to a list that no longer
    // exists.
    setLogObserver([&logLines](const QString &line) { logLines.append(line); });

    UpdateSequence sequence(*m_serialManager, *m_appState, m_https.url("/api/"));
    QCoro::waitFor(sequence.check());
    setLogObserver({});

    QCOMPARE(sequence.phase(), Phase::checkError);
    QCOMPARE(sequence.message().english(), kServerMessage);
    const QString log = logText(sequence.logPath());
    QVERIFY2(log.contains(cause), qPrintable(log));
    // Exactly one line, so the cause is neither missing from standard output nor said twice.
    QVERIFY2(logLines.filter("[UPDATE] " + cause).size() == 1, qPrintable(logLines.join('\n')));
    // Searched for as part of any line, in both the file and the observed output, so a secret
    // inside a longer text is found as well.
    for (const QString &secret : {QStringLiteral("wr0ng-pw"), kPassword, QStringLiteral("updater")})
        QVERIFY2(!log.contains(secret) && logLines.filter(secret).isEmpty(), qPrintable(secret));
}

// Every sequence starts a log of its own; the newest five are kept.
void UpdateSequenceTest::keepsTheNewestLogs()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QByteArray sharedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QStringList made;
    for (int i = 0; i < UpdateLog::kKeptFiles + 2; ++i) {
        // Building the sequence is enough to create its log; neither check() nor install() is
        // called.
        const UpdateSequence sequence(*m_serialManager, *m_appState, m_https.url("/api/"));
        made.append(QFileInfo(sequence.logPath()).fileName());
        QTest::qWait(2); // a log's name holds the time to the millisecond
    }
    qputenv("XDG_DATA_HOME", sharedData);

    const QDir logs(data.filePath("QV_Editor/update-logs"));
    // Sorted by name the logs stand in the order they were made. With five kept, seven are made
    // and mid(2) leaves out the two oldest, which must be gone.
    QCOMPARE(logs.entryList({"update-*.log"}, QDir::Files, QDir::Name), made.mid(2));
    // The newest log already holds text, although its sequence did nothing but start.
    QVERIFY(QFileInfo(logs.filePath(made.constLast())).size() > 0);
}

QV_TEST_BED_MAIN(UpdateSequenceTest)

#include "tst_update_sequence.moc"
