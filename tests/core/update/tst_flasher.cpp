#include "core/update/flasher.h"
#include "core/update/line_splitter.h"
#include "tests/support/fixtures/stand_in_esptool.h"

#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace qv;

namespace {

// Writes an executable shell script.
void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    // Closing writes out what QFile still buffers. It also has to come before the script is run,
    // since Linux can refuse to execute a file that is open for writing.
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

// Builds an image that passes matchesChip: random bytes, then the three header bytes that check
// looks at. The fixed seed gives the same image on every run, and random content makes a lost or
// moved byte show when the whole image is compared. The size must be at least 14, as index 13 is
// written.
QByteArray firmwareImage(int size)
{
    QByteArray image(size, '\0');
    QRandomGenerator generator(7);
    for (char &byte : image)
        byte = char(generator.bounded(256));
    image[0] = char(0xE9);
    image[12] = 9;
    image[13] = 0;
    return image;
}

// Keeps the elements of `all` that are in `wanted`, in their order.
QStringList onlyThese(const QStringList &all, const QStringList &wanted)
{
    QStringList kept;
    // Repeated lines are kept as often as they occur, so a comparison with the expected list also
    // notices a missing or doubled empty line.
    for (const QString &line : all) {
        if (wanted.contains(line))
            kept.append(line);
    }
    return kept;
}

// A serial port for the stand-in esptool to write to: a pty whose other end
// collects what arrives. Its own open end keeps the pty from hanging up
// between the tool's runs.
class PtyPort {
public:
    // Opens the master end without blocking, which the read loop below depends on. If a step
    // fails, the constructor returns early and m_slave stays -1, which isValid reports.
    PtyPort()
        : m_master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK))
    {
        char name[64] = {};
        // The order matters: the other end can be opened by its name only after grantpt and
        // unlockpt have succeeded on the master.
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0
            || ptsname_r(m_master, name, sizeof name) != 0)
            return;
        m_name = QString::fromLocal8Bit(name);
        // O_NOCTTY keeps the pty from becoming the controlling terminal of the test, and O_CLOEXEC
        // keeps this descriptor from being inherited by the esptool process.
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            char buffer[4096];
            ssize_t count;
            // Reads until nothing is left. On the non-blocking descriptor an empty pty gives -1
            // and ends the loop; a blocking one would hang the event loop here.
            while ((count = ::read(m_master, buffer, sizeof buffer)) > 0)
                received.append(buffer, count);
        });
    }
    ~PtyPort()
    {
        // The notifier goes first, because it must not watch a descriptor that is already closed,
        // and its handler uses this object.
        m_notifier.reset();
        ::close(m_slave);
        ::close(m_master);
    }

    bool isValid() const { return m_slave >= 0; }
    QString name() const { return m_name; }
    // Grows only while an event loop runs, so a test may have to wait for the last bytes even
    // after the tool has ended.
    QByteArray received;

private:
    int m_master;
    int m_slave = -1;
    QString m_name;
    // The connected handler holds a pointer to this object, so the port must stay at one address;
    // this member also rules out copying it.
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace

// Holds the folders shared by the cases and one port per case. Qt Test calls initTestCase once,
// and init and cleanup around every case, including each row of a table, so no row sees the port
// or the environment of the one before.
class FlasherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void matchesChip_data();
    void matchesChip();
    void lineSplitter_data();
    void lineSplitter();
    void architectureFromUname_data();
    void architectureFromUname();
    void checkEsptool_data();
    void checkEsptool();
    void flashPassesEveryLineAndTheImage_data();
    void flashPassesEveryLineAndTheImage();
    void flashFailureRemovesTheImage();
    void missingEsptoolFailsAfterRemovingTheImage();
    void missingPortFails();
    void secondFlashMeanwhileIsRefused();
    void imageIsSavedOnAWorker();

private:
    // Lists hidden entries too, so that a leftover whose name starts with a dot does not go
    // unnoticed.
    QStringList tempEntries() const
    {
        return QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Searches below the temporary folder as well, because the flasher puts the image in a
    // directory of its own there.
    bool imageOnDisk() const
    {
        QDirIterator files(m_tmp, {QStringLiteral("qv_editor_temp.bin")}, QDir::Files, QDirIterator::Subdirectories);
        return files.hasNext();
    }

    // Root of the folders below. It is created with the test object, before TMPDIR is changed, and
    // so never counts among the entries of m_tmp.
    QTemporaryDir m_work;
    QString m_tmp;                   // TMPDIR of this process during the tests
    QString m_tree;                  // a development tree holding the stand-in esptool
    QString m_empty;                 // a working directory without any esptool
    QString m_bin;                   // a PATH with only uname on it
    QByteArray m_path;               // the original PATH
    std::unique_ptr<PtyPort> m_port; // the boot port of each case
};

void FlasherTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    // Saved before any case replaces it; cleanup puts this value back.
    m_path = qgetenv("PATH");
    m_tmp = m_work.filePath("tmp");
    m_tree = m_work.filePath("tree");
    m_empty = m_work.filePath("empty");
    m_bin = m_work.filePath("bin");
    for (const QString &dir : {m_tmp, m_empty, m_bin})
        QVERIFY(QDir().mkpath(dir));
    const QString esptoolError = test::placeStandInEsptool(m_tree);
    QVERIFY2(esptoolError.isEmpty(), qPrintable(esptoolError));
    // Looked up while the original PATH is in force. The link then gives a PATH on which the
    // machine type can still be asked for but no esptool is found.
    const QString uname = QStandardPaths::findExecutable("uname");
    QVERIFY(!uname.isEmpty());
    QVERIFY(QFile::link(uname, m_bin + "/uname"));
    // From here on new temporary directories of this process land in m_tmp, which lets the cases
    // see what a flash leaves behind.
    qputenv("TMPDIR", m_tmp.toLocal8Bit());
    QVERIFY(QDir::setCurrent(m_tree));
}

// A new port for each row means that `received` starts out empty.
void FlasherTest::init()
{
    m_port = std::make_unique<PtyPort>();
    QVERIFY(m_port->isValid());
}

void FlasherTest::cleanup()
{
    m_port.reset();
    qputenv("PATH", m_path);
    qunsetenv("FAKE_ESPTOOL_EXIT");
    qunsetenv("FAKE_ESPTOOL_VERSION");
    QDir::setCurrent(m_tree);
}

void FlasherTest::matchesChip_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("matches");
    // A 16-byte header with the three bytes that count: 0xE9 at index 0, and the chip id at
    // indexes 12 and 13, low byte first, here 09 00 for 9.
    const QByteArray s3 = QByteArray::fromHex("e9000000000000000000000009000000");
    QTest::newRow("ESP32-S3 header") << s3 << true;
    // Index 13 is the last byte needed, so 14 bytes suffice and 13 must be refused without reading
    // past the end.
    QTest::newRow("14 bytes are enough") << s3.left(14) << true;
    QTest::newRow("13 bytes") << s3.left(13) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("other magic") << QByteArray(s3).replace(0, 1, "\xE8") << false;
    QTest::newRow("chip id 2") << QByteArray(s3).replace(12, 1, "\x02") << false;
    // The low byte is still 9 and only the high byte differs, so a check of index 12 alone would
    // wrongly accept this image.
    QTest::newRow("chip id 0x0109") << QByteArray(s3).replace(13, 1, "\x01") << false;
}

void FlasherTest::matchesChip()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, matches);
    QCOMPARE(Flasher::matchesChip(image), matches);
}

void FlasherTest::lineSplitter_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("last"); // a line without terminator at the end

    QTest::newRow("progress rewritten with lone CR") << QList<QByteArray>{"Writing 50 %\rWriting 100 %\r", "done"}
                                                     << QStringList{"Writing 50 %", "Writing 100 %"} << "done";
    // The splitter has to remember between two calls that the last byte was a CR. Otherwise the LF
    // that opens the second chunk would end an empty line between "a" and "b".
    QTest::newRow("CRLF split between reads is one terminator")
        << QList<QByteArray>{"a\r", "\nb\n"} << QStringList{"a", "b"} << QString();
    QTest::newRow("LF, CRLF and empty lines")
        << QList<QByteArray>{"x\n\ny\r\n\r\n"} << QStringList{"x", "", "y", ""} << QString();
    // The check mark is the three bytes E2 9C 93, one part in each chunk. Decoding chunk by chunk
    // would give replacement characters, so bytes must be held until the line is complete.
    QTest::newRow("character split between reads stays whole")
        << QList<QByteArray>{"ok \xE2", "\x9C", "\x93\n"} << QStringList{QString::fromUtf8("ok \u2713")} << QString();
    // The literal is broken after \xFF because a hexadecimal escape takes in every hex digit that
    // follows, and the "b" is one.
    QTest::newRow("invalid bytes become U+FFFD")
        << QList<QByteArray>{"a\xFF"
                             "b\n",
                             "c\xFF"}
        << QStringList{QString::fromUtf8("a\uFFFDb")} << QString::fromUtf8("c\uFFFD");
}

void FlasherTest::lineSplitter()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);
    QFETCH(QString, last);
    // One splitter takes all chunks in turn, since what it carries over from one to the next is
    // what is tested.
    LineSplitter splitter;
    QStringList seen;
    for (const QByteArray &chunk : chunks)
        seen += splitter.feed(chunk);
    QCOMPARE(seen, lines);
    // A missing rest and an empty one compare equal here, so the table needs no separate mark for
    // "nothing left".
    QCOMPARE(splitter.finish().value_or(QString()), last);
}

void FlasherTest::architectureFromUname_data()
{
    QTest::addColumn<QByteArray>("unamePrints");
    QTest::addColumn<QString>("esptool");
    // The doubled backslash leaves \n as two characters in the script, where printf turns them
    // into the line break.
    QTest::newRow("arm64 with line break") << QByteArray("arm64\\n") << "esptool-arm64";
    QTest::newRow("aarch64") << QByteArray("aarch64\\n") << "esptool-arm64";
    QTest::newRow("x86_64") << QByteArray("x86_64\\n") << "esptool-x86_64";
    // An unknown machine falls back to the x86_64 build. This answer also comes without a line
    // break, so none may be required.
    QTest::newRow("another word") << QByteArray("riscv64") << "esptool-x86_64";
}

// A uname of our own on the PATH decides which build esptoolPath picks.
void FlasherTest::architectureFromUname()
{
    QFETCH(QByteArray, unamePrints);
    QFETCH(QString, esptool);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("tools/esptool/linux");
    QVERIFY(QDir().mkpath(folder));
    // Both builds are present, so the outcome depends on the answer of uname and not on which file
    // exists.
    for (const QString name : {"esptool-arm64", "esptool-x86_64"})
        writeScript(folder + "/" + name, "exit 0");
    // The PATH is about to hold this folder alone. The script still works, because /bin/sh is
    // named in full and printf is built into the usual shells.
    writeScript(dir.filePath("uname"), "printf '" + unamePrints + "'");
    qputenv("PATH", dir.path().toLocal8Bit());
    QVERIFY(QDir::setCurrent(dir.path()));

    // Compares with currentPath and not with dir.path(), as the two can differ when the temporary
    // folder is reached through a symbolic link.
    QCOMPARE(Flasher::esptoolPath(), std::optional<QString>(QDir::currentPath() + "/tools/esptool/linux/" + esptool));
}

void FlasherTest::checkEsptool_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: the stand-in; "-": none at all
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("failure"); // the text shown; empty: it runs
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("major"); // -1: none read

    // An empty text stands for success; checkEsptool compares it with the empty string it uses
    // when there is no failure.
    const QString runs;
    const QString missing = QStringLiteral("esptool was not found: see \"esptool\" in the README.");
    const QString doesNotRun = QStringLiteral("esptool does not run: see \"esptool\" in the README.");
    QTest::newRow("stand-in tells its version")
        << QByteArray() << true << runs << "version: esptool.py v4.7.0 4.7.0" << 4;
    // The script prints two lines and the description has them joined by a blank: "esptool v5.0.2"
    // and "5.0.2" become "esptool v5.0.2 5.0.2".
    QTest::newRow("esptool 5") << QByteArray("echo 'esptool v5.0.2'; echo 5.0.2") << true << runs
                               << "version: esptool v5.0.2 5.0.2" << 5;
    // Ending with status 0 is enough to count as running. The major version merely stays unknown,
    // which flash accepts as well.
    QTest::newRow("an answer without a version")
        << QByteArray("echo 'Usage: esptool [OPTIONS]'") << true << runs << "version: Usage: esptool [OPTIONS]" << -1;
    QTest::newRow("none found") << QByteArray("-") << true << missing << "nor esptool or esptool.py on the PATH" << -1;
    QTest::newRow("ends with status 1") << QByteArray("echo 'No module named serial'; exit 1") << true << doesNotRun
                                        << "exit code 1, output \"No module named serial\"" << -1;
    QTest::newRow("not executable") << QByteArray("exit 0") << false << doesNotRun << "does not start" << -1;
    // With exec, sleep takes the place of the shell, so ending the started process ends sleep
    // itself and leaves no child behind. The row takes about five seconds, the limit named in the
    // expected text.
    QTest::newRow("never ends") << QByteArray("exec sleep 60") << true << doesNotRun << "no end within 5 s" << -1;
}

void FlasherTest::checkEsptool()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, executable);
    QFETCH(QString, failure);
    QFETCH(QString, detail);
    QFETCH(int, major);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Takes away both places a tool could come from: the tree below the working directory and the
    // PATH.
    if (script == "-") {
        qputenv("PATH", m_bin.toLocal8Bit());
        QVERIFY(QDir::setCurrent(m_empty));
    } else if (!script.isEmpty()) {
        const QString folder = dir.filePath("tools/esptool/linux");
        QVERIFY(QDir().mkpath(folder));
        // The file must carry the name that is looked for on this machine, so the suffix is asked
        // of the flasher and not written out.
        const QString path = folder + "/esptool-" + Flasher::macArch().value_or(QString());
        writeScript(path, script);
        if (!executable)
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    const Result<Flasher::Esptool> check = QCoro::waitFor(Flasher::checkEsptool());
    // Success and failure keep their detail in different fields; taking whichever applies lets one
    // column of the table serve both.
    const QString said = check ? check->description : check.failure().cause;
    QCOMPARE(check ? QString() : check.failure().text.english(), failure);
    if (check)
        QCOMPARE(check->majorVersion, major < 0 ? std::nullopt : std::optional<int>(major));
    else
        QCOMPARE(check.failure().kind, Failure::Kind::esptool);
    QVERIFY2(said.contains(detail), qPrintable(said));
}

void FlasherTest::flashPassesEveryLineAndTheImage_data()
{
    QTest::addColumn<QByteArray>("claimed"); // the stand-in's version
    QTest::addColumn<int>("major");          // what the flasher is told; -1: not known
    QTest::addColumn<QStringList>("output"); // standard output's lines, in order; "Serial port " names the port
    QTest::addColumn<QStringList>("errors"); // standard error's, in order; "Image: " stands for that line

    const QString port = QStringLiteral("Serial port ");
    // Besides plain text, the common last lines hold a multi-byte character and an invalid byte,
    // so decoding is tested through the whole path from process to callback.
    const QStringList end{QString::fromUtf8("Wrote 65536 bytes \u2713"), QString::fromUtf8("Bad byte \uFFFD here"),
                          "Hard resetting via RTS pin..."};
    const auto asciiBar = [](const QString &address, const QString &bar, const QString &figures) {
        return "Writing at " + address + " [" + bar + "] " + figures + " bytes... ";
    };
    // Pads the cells to a width of 30: 15 cells are followed by 15 blanks, and 30 cells by none.
    const auto drawnBar = [](const QString &address, int cells, const QString &figures) {
        return "Writing at " + address + " " + QString(cells, QChar(0x2501)) + QString(30 - cells, u' ') + " " + figures
               + " bytes... ";
    };
    // esptool 5.0 to 5.2 starts each bar with "\r" after the line break of the one before.
    const QStringList asciiWrite{
        "", asciiBar("0x00010000", QString(14, u'=') + '>' + QString(15, u' '), " 50.0% 32768/65536"), "",
        asciiBar("0x00018000", QString(30, u'='), "100.0% 65536/65536")};
    // Unlike the ASCII bars, these have no empty lines between them.
    const QStringList drawnWrite{drawnBar("0x00010000", 15, " 50.0% 32768/65536"),
                                 drawnBar("0x00018000", 30, "100.0% 65536/65536")};
    const QStringList warnings{"Deprecated: Option '--flash_size' is deprecated. Use '--flash-size' instead.",
                               "Deprecated: Command 'write_flash' is deprecated. Use 'write-flash' instead."};
    const auto prefixed = [](const QString &prefix, const QStringList &lines) {
        QStringList all;
        for (const QString &line : lines)
            all.append(prefix + line);
        return all;
    };

    // The rows also fix which output the banner uses: standard error for version 4, standard
    // output for version 5.
    QTest::newRow("esptool 4") << QByteArray(
        "4.7.0") << 4 << QStringList{port, "Writing at 0x00010000... (50 %)", "Writing at 0x00018000... (100 %)"} + end
                               << QStringList{"esptool.py v4.7.0 (stand-in)", "Image: ", "Leaving..."};
    QTest::newRow("esptool 5.0") << QByteArray("5.0.2") << 5
                                 << QStringList{"esptool v5.0.2 (stand-in)", port} + asciiWrite + end
                                 << QStringList{"Image: ", "Leaving..."};
    QTest::newRow("esptool 5.3") << QByteArray("5.3.0") << 5
                                 << QStringList{"esptool v5.3.0 (stand-in)", port} + drawnWrite + end
                                 << QStringList{"Image: ", "Leaving..."};
    // Its version unknown, esptool 5 is given the old names, and warns.
    QTest::newRow("esptool 5.0 taken for 4")
        << QByteArray("5.0.2") << -1
        << prefixed("Warning: ", warnings) + QStringList{"esptool v5.0.2 (stand-in)", port} + asciiWrite + end
        << QStringList{"Image: ", "Leaving..."};
    // Here the warnings are expected on standard error and with a capitalised prefix, while the
    // 5.0 row above has them on standard output.
    QTest::newRow("esptool 5.3 taken for 4")
        << QByteArray("5.3.0") << -1 << QStringList{"esptool v5.3.0 (stand-in)", port} + drawnWrite + end
        << prefixed("WARNING: ", warnings) + QStringList{"Image: ", "Leaving..."};
}

void FlasherTest::flashPassesEveryLineAndTheImage()
{
    QFETCH(QByteArray, claimed);
    QFETCH(int, major);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);
    qputenv("FAKE_ESPTOOL_VERSION", claimed);

    // 64 KiB is the 65536 in the expected lines, and 32768 is the half at which they show 50 %.
    const QByteArray image = firmwareImage(64 * 1024);
    QStringList lines;
    const Result<void> result = QCoro::waitFor(Flasher::flash(
        image, [&lines](const QString &line) { lines.append(line); }, m_port->name(),
        major < 0 ? std::nullopt : std::optional<int>(major)));

    // The message may be built even when the check holds, and a successful result has no failure
    // to ask for its cause.
    QVERIFY2(result, qPrintable(result ? QString() : result.failure().cause));
    // The last bytes can still be on their way when the tool has ended, so this keeps the event
    // loop running until they match or time runs out.
    QTRY_VERIFY(m_port->received == "write_flash 0x00010000 65536\n" + image + "hard_reset\n");

    // The two outputs interleave as they come; each keeps its own order.
    const QString imageLine = lines.filter(QRegularExpression("^Image: ")).value(0);
    // "Image: " is seven characters long; the path follows it.
    const QString imagePath = imageLine.mid(7);
    // The path and the port name are known only now, so they replace the placeholders. Every row
    // must contain both, as indexOf gives -1 for a missing one.
    errors.replace(errors.indexOf("Image: "), imageLine);
    output.replace(output.indexOf("Serial port "), "Serial port " + m_port->name());
    // onlyThese drops lines it does not know, so this count is what catches an unexpected extra
    // line.
    QVERIFY2(lines.size() == output.size() + errors.size(), qPrintable(lines.join('\n')));
    QCOMPARE(onlyThese(lines, output), output);
    QCOMPARE(onlyThese(lines, errors), errors);

    // Named as before, but inside a directory of this run's own.
    const QFileInfo written(imagePath);
    QCOMPARE(written.fileName(), QStringLiteral("qv_editor_temp.bin"));
    // The parent of the image's directory is the temporary folder, so the image lay exactly one
    // level down.
    QCOMPARE(QFileInfo(written.path()).path(), m_tmp);
    QVERIFY(!written.exists());
    QCOMPARE(tempEntries(), QStringList());
}

void FlasherTest::flashFailureRemovesTheImage()
{
    qputenv("FAKE_ESPTOOL_EXIT", "2");
    QStringList lines;
    // A failing tool must not cost the user its output: the lines printed before the end are still
    // expected below.
    const Result<void> result = QCoro::waitFor(Flasher::flash(
        firmwareImage(100), [&lines](const QString &line) { lines.append(line); }, m_port->name(), 4));

    QVERIFY(!result);
    QCOMPARE(result.failure().kind, Failure::Kind::flash);
    QCOMPARE(result.failure().cause, QStringLiteral("esptool: failed with exit code 2"));
    QVERIFY(lines.contains("Leaving..."));
    QVERIFY(m_port->received.startsWith("write_flash 0x00010000 100\n"));
    QVERIFY(!m_port->received.contains("hard_reset")); // a failed write does not restart the device
    QCOMPARE(tempEntries(), QStringList());
}

void FlasherTest::missingPortFails()
{
    QStringList lines;
    const Result<void> result = QCoro::waitFor(Flasher::flash(
        firmwareImage(100), [&lines](const QString &line) { lines.append(line); }, "/dev/qv-no-such-port", 4));

    QVERIFY(!result);
    // Only the start is compared, which leaves the tool free to choose its exit code. The actual
    // reason has to arrive through the line callback.
    QVERIFY2(result.failure().cause.startsWith("esptool: failed with exit code "), qPrintable(result.failure().cause));
    QVERIFY2(!lines.filter("A fatal error occurred: Could not open /dev/qv-no-such-port").isEmpty(),
             qPrintable(lines.join('\n')));
    QCOMPARE(tempEntries(), QStringList());
}

void FlasherTest::missingEsptoolFailsAfterRemovingTheImage()
{
    // With neither a tree nor a PATH entry the process cannot be started at all, so no exit code
    // exists and the clean-up has to work on this path too.
    qputenv("PATH", m_bin.toLocal8Bit());
    QVERIFY(QDir::setCurrent(m_empty));
    bool called = false;
    const Result<void> result = QCoro::waitFor(Flasher::flash(
        firmwareImage(100), [&called](const QString &) { called = true; }, m_port->name(), 4));

    QVERIFY(!result);
    QCOMPARE(result.failure().kind, Failure::Kind::flash);
    QVERIFY2(result.failure().cause.startsWith("esptool: could not start esptool at "),
             qPrintable(result.failure().cause));
    // The device waits in its boot loader: the user learns why and how to bring it back.
    QCOMPARE(result.failure().text.english(),
             QStringLiteral("Could not connect to the device.\nPlease make sure you follow the steps correctly and "
                            "try again.\nesptool was not found: see \"esptool\" in the README.\nTo bring the device "
                            "back, unplug it and plug it in again."));
    QVERIFY(!called);
    QCOMPARE(tempEntries(), QStringList());
}

void FlasherTest::secondFlashMeanwhileIsRefused()
{
    const auto ignore = [](const QString &) {};
    // The coroutine runs at once up to its first wait, so this write is already under way when the
    // second is asked for.
    QCoro::Task<Result<void>> first = Flasher::flash(firmwareImage(100), ignore, m_port->name(), 4);
    const Result<void> second = QCoro::waitFor(Flasher::flash(firmwareImage(100), ignore, m_port->name(), 4));
    QVERIFY(!second);
    QCOMPARE(second.failure().cause, QStringLiteral("esptool: another firmware write is running"));

    // The refusal must not disturb the first write or remove its image. Waiting for it here also
    // keeps the port alive until the tool is done with it.
    const Result<void> firstResult = QCoro::waitFor(first);
    QVERIFY(firstResult);
    QCOMPARE(tempEntries(), QStringList());
}

// With every worker of the pool held up, flash gets no further than handing
// the image to one: nothing is written on the calling thread.
void FlasherTest::imageIsSavedOnAWorker()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int workers = pool->maxThreadCount();
    QSemaphore held;
    QSemaphore release;
    for (int i = 0; i < workers; ++i) {
        pool->start([&held, &release] {
            held.release();
            release.acquire();
        });
    }
    // Waits until every worker is really inside its blocking task. Without this a free worker
    // could still pick up the image and spoil the test.
    held.acquire(workers);

    QCoro::Task<Result<void>> flash = Flasher::flash(
        firmwareImage(64 * 1024), [](const QString &) {}, m_port->name(), 4);
    const bool writtenAtOnce = imageOnDisk();
    // Runs the event loop for a while, so that a write merely put off to this thread would show up
    // too.
    QTest::qWait(100);
    const bool writtenWhileHeld = imageOnDisk() || flash.isReady();
    // The workers are let go before any check, because a failed QVERIFY returns at once and would
    // destroy the semaphores they are still waiting on. This is why the observations are stored
    // first.
    release.release(workers);
    const Result<void> result = QCoro::waitFor(flash);

    QVERIFY(!writtenAtOnce);
    QVERIFY(!writtenWhileHeld);
    QVERIFY(result);
    QCOMPARE(tempEntries(), QStringList());
}

// An application object without a GUI is enough: it provides the event loop that processes, the
// notifier and the coroutines need.
QTEST_GUILESS_MAIN(FlasherTest)
#include "tst_flasher.moc"
