// The serial link through the real libserialport, on simulated USB ports.

#include "core/log.h"
#include "core/serial/libserialport_connection.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/test_bed_main.h"

#include <QCoroTask>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <linux/capability.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using qv::testbed::PortDescriptor;
using qv::testbed::SerialTestBed;
using qv::testbed::SimulatedPort;

namespace {

// Threads of this process with the given name; other threads (Qt's pool,
// umockdev's) come and go on their own schedule.
int threadsNamed(const QByteArray &name)
{
    int count = 0;
    // Each thread has a folder here, and its comm file holds the name plus a newline, hence the
    // trim. A thread that ends between the listing and the open merely fails to open and is not
    // counted. Linux keeps at most 15 characters of a thread name, so a longer name passed in
    // would never match.
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::Dirs);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

// Returns nullopt when the name is not listed. Callers that dereference the result at once must
// have checked the list of names first.
std::optional<qv::SerialPortInfo> portNamed(const QList<qv::SerialPortInfo> &ports, const QString &name)
{
    for (const qv::SerialPortInfo &port : ports) {
        if (port.name == name)
            return port;
    }
    return std::nullopt;
}

// Keeps the order of the listing, which the test of findQvUsbPorts relies on; a caller that does
// not care about order sorts the result itself.
QStringList namesOf(const QList<qv::SerialPortInfo> &ports)
{
    QStringList names;
    for (const qv::SerialPortInfo &port : ports)
        names.append(port.name);
    return names;
}

// Blocks until the open coroutine is done and keeps only the connection, dropping the error. The
// result is null when the open failed, so callers verify it before use.
std::unique_ptr<qv::SerialConnection> openConnection(const QString &name)
{
    return QCoro::waitFor(qv::LibSerialPortConnection::open(name)).connection;
}

// While it lives, the calling thread opens files as an ordinary user would:
// without the capabilities with which root passes over file modes and
// exclusive ttys. When the test does not run as root there is nothing to drop.
class OrdinaryUserPrivileges {
public:
    OrdinaryUserPrivileges()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            qFatal("capget: %s", strerror(errno));
        // Version 3 of the interface splits the capabilities over two 32-bit words. The three
        // dropped here are all numbered below 32, so only word 0 changes; a capability from 32 up
        // would need reduced[1] and a shift reduced by 32. Only the effective set is cleared: the
        // permitted set stays, and that is what lets the destructor raise them again.
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_SYS_ADMIN})
            reduced[0].effective &= ~(1u << capability);
        if (syscall(SYS_capset, &m_header, reduced) != 0)
            qFatal("capset: %s", strerror(errno));
    }
    // Puts back the sets read in the constructor, also when a failing check returns from the test
    // early. It must run on the thread that built the object, because the raw system call changes
    // the calling thread only.
    ~OrdinaryUserPrivileges() { syscall(SYS_capset, &m_header, m_saved); }
    OrdinaryUserPrivileges(const OrdinaryUserPrivileges &) = delete;
    OrdinaryUserPrivileges &operator=(const OrdinaryUserPrivileges &) = delete;

private:
    // Pid 0 means the calling thread. Both system calls use this header.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};

// How a port refuses to be opened.
enum class Refusal {
    // The name is opened without any port having been plugged in.
    neverThere,
    // The port is plugged in and listed, then removed before the open.
    unplugged,
    driverBusy,
    permissionDenied,
    // Differs from the case above in the advice expected: joining the port's group would not help
    // here, so the message must not suggest it.
    permissionDeniedToAllButRoot,
    heldByAnotherProgram,
    heldByModemManager,
    heldByProgramNamedWithAnEscape, // a name that would steer the terminal the log is printed on
    lockedByAnotherProgram,         // the way the editor and qvctl hold it
};

} // namespace

// Lets the enums travel through the columns of the data-driven test, from addColumn to QFETCH. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(qv::PortOpenError::Kind)

class RealLibSerialPortTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and around each data row, so every
    // row starts on a new bed and no port carries over from the row before.
    void init() { m_bed = std::make_unique<SerialTestBed>(); }
    void cleanup() { m_bed.reset(); }

    void listPortsDescribesEachKindOfPort();
    void findQvUsbPortsKeepsMatchesInListingOrder();
    void openAppliesLineSettingsAndCarriesBytesBothWays();
    void writeLongerThanTheDriverBufferIsShortButSucceeds();
    void unplugEndsTheReaderAndCloseStillCompletes();
    void failedOpenSaysWhyAndLeavesNothingOpen_data();
    void failedOpenSaysWhyAndLeavesNothingOpen();
    void managerConnectsConfirmsAnEditAndNoticesUnplug();
    void listPortsCommandSaysWhichPortIsPicked();

private:
    std::unique_ptr<SerialTestBed> m_bed;
};

void RealLibSerialPortTest::listPortsDescribesEachKindOfPort()
{
    m_bed->plug(PortDescriptor::qvController(QStringLiteral("ttyACM0")));
    m_bed->plug(PortDescriptor::builtIn(QStringLiteral("ttyAMA0")));
    // A USB adapter that reports ids but no product string, so that a missing name is told apart
    // from missing ids.
    PortDescriptor noProduct = PortDescriptor::otherVendor(QStringLiteral("ttyUSB0"));
    noProduct.product.reset();
    m_bed->plug(noProduct);

    qv::SerialManager manager;
    const QList<qv::SerialPortInfo> ports = manager.listPorts();
    QStringList names = namesOf(ports);
    // Sorted because this test makes no claim about the order in which ports are listed.
    names.sort();
    // A mismatch returns from the test here, which is why the lookups below may dereference their
    // results unchecked.
    QCOMPARE(names, (QStringList{"/dev/ttyACM0", "/dev/ttyAMA0", "/dev/ttyUSB0"}));

    const qv::SerialPortInfo controller = *portNamed(ports, "/dev/ttyACM0");
    QVERIFY2(controller.description.contains("QV-USB Controller"), qPrintable(controller.description));
    QCOMPARE(controller.productName, std::optional<QString>("QV-USB Controller"));
    QCOMPARE(controller.vendorId, std::optional<int>(0x303A));
    QCOMPARE(controller.productId, std::optional<int>(0x8161));

    // No USB ids at all: both absent together, and still a usable description.
    const qv::SerialPortInfo builtIn = *portNamed(ports, "/dev/ttyAMA0");
    QVERIFY(!builtIn.vendorId && !builtIn.productId && !builtIn.productName);
    QVERIFY(!builtIn.description.isEmpty());

    const qv::SerialPortInfo adapter = *portNamed(ports, "/dev/ttyUSB0");
    QVERIFY(!adapter.productName);
    QCOMPARE(adapter.vendorId, std::optional<int>(0x1A86));
    QCOMPARE(adapter.productId, std::optional<int>(0x7523));
    QVERIFY(!adapter.description.isEmpty());
}

void RealLibSerialPortTest::findQvUsbPortsKeepsMatchesInListingOrder()
{
    // The near misses each lack one thing: this port has the marker text in its product name but
    // another vendor's ids, and the next has the controller's ids but no marker. The boot loader
    // port with the marker added is expected to match, like the plain controller.
    PortDescriptor markerWithoutIds = PortDescriptor::otherVendor(QStringLiteral("ttyUSB0"));
    markerWithoutIds.product = QStringLiteral("qv-usb clone");
    PortDescriptor idsWithoutMarker = PortDescriptor::qvController(QStringLiteral("ttyACM3"));
    idsWithoutMarker.product = QStringLiteral("ESP32-S3 board");
    PortDescriptor bootWithMarker = PortDescriptor::bootLoader(QStringLiteral("ttyACM1"));
    bootWithMarker.product = QStringLiteral("QV-USB Boot");

    // ttyACM2 is plugged in before ttyACM1, with a port that must be rejected between them.
    m_bed->plug(markerWithoutIds);
    m_bed->plug(PortDescriptor::qvController(QStringLiteral("ttyACM2")));
    m_bed->plug(idsWithoutMarker);
    m_bed->plug(PortDescriptor::builtIn(QStringLiteral("ttyAMA0")));
    m_bed->plug(bootWithMarker);

    qv::SerialManager manager;
    const QStringList listed = namesOf(manager.listPorts());
    const QStringList found = namesOf(manager.findQvUsbPorts());

    // The expected order is taken from the listing itself, not written out, so the test holds
    // whatever order the system gives. Filtering may drop entries but must not reorder them.
    QStringList expected;
    for (const QString &name : listed) {
        if (name == "/dev/ttyACM2" || name == "/dev/ttyACM1")
            expected.append(name);
    }
    // Without this check, a listing that lacked both ports would compare empty with empty and
    // pass.
    QCOMPARE(expected.size(), 2);
    QCOMPARE(found, expected);
}

void RealLibSerialPortTest::openAppliesLineSettingsAndCarriesBytesBothWays()
{
    SimulatedPort *port = m_bed->plug(PortDescriptor::qvController());
    QByteArray fromHost;
    // Connected before the port is opened, so that nothing the host sends is missed. Bytes may
    // come in several pieces, hence the appending.
    QObject::connect(port, &SimulatedPort::hostBytes, this, [&](const QByteArray &bytes) { fromHost += bytes; });

    std::unique_ptr<qv::SerialConnection> connection = openConnection(port->systemName());
    QVERIFY(connection);
    // Polled, because the simulated side learns of the open while the event loop runs.
    QTRY_VERIFY(port->isHostOpen());
    QVERIFY(port->dtr());
    QVERIFY(port->rts());
    // The speed is waited for first; the remaining settings are then read once, from a single
    // snapshot.
    QTRY_COMPARE(port->baudRate(), std::optional<int>(115200));
    const qv::testbed::LineSettings line = *port->lineSettings();
    QCOMPARE(line.dataBits, 8);
    QVERIFY(!line.parity);
    QCOMPARE(line.stopBits, 1);
    QVERIFY(!line.rtsCts);
    QVERIFY(!line.xonXoff);
    QVERIFY(connection->isAlive());

    QVERIFY(connection->write("CONFIG\n"));
    QTRY_COMPARE(fromHost, QByteArray("CONFIG\n"));

    // More than one read's worth, with bytes that are not text.
    QByteArray payload;
    // Runs through all byte values: 20000 bytes are 78 full rounds of 256 and 32 more. That
    // includes zero, CR, LF and the XON and XOFF characters, which a line left in text mode or
    // with software flow control would change or swallow.
    for (int i = 0; i < 20000; ++i)
        payload.append(char(i % 256));
    QByteArray delivered;
    QObject::connect(connection.get(), &qv::SerialConnection::data, this,
                     [&](const QByteArray &chunk) { delivered += chunk; });
    port->sendToHost(payload);
    // The size is waited for before the contents are compared, since the payload arrives in chunks
    // of no fixed length.
    QTRY_COMPARE(delivered.size(), payload.size());
    QCOMPARE(delivered, payload);

    // Attached before close, which has to announce the end of the data exactly once.
    QSignalSpy ended(connection.get(), &qv::SerialConnection::dataEnded);
    QCoro::waitFor(connection->close());
    QCOMPARE(ended.size(), 1);
    QTRY_VERIFY(!port->isHostOpen());
}

void RealLibSerialPortTest::writeLongerThanTheDriverBufferIsShortButSucceeds()
{
    SimulatedPort *port = m_bed->plug(PortDescriptor::qvController());
    QByteArray received;
    QObject::connect(port, &SimulatedPort::hostBytes, this, [&](const QByteArray &bytes) { received += bytes; });
    std::unique_ptr<qv::SerialConnection> connection = openConnection(port->systemName());
    QVERIFY(connection);

    // 1 << 20 is 1048576 characters, 1048577 with the newline, far more than the pty takes in one
    // go.
    const QByteArray line = QByteArray(1 << 20, 'x') + '\n';
    // True here means that the write did not fail, not that the whole line went out; the size
    // check below shows the difference.
    QVERIFY(connection->write(line));
    // A fixed wait rather than a polled check: the test has to give any further bytes time to
    // arrive before it can say that the line stayed short.
    QTest::qWait(200);
    QVERIFY(!received.isEmpty());
    QVERIFY2(received.size() < line.size(), "the pty took a whole megabyte at once");

    QCoro::waitFor(connection->close());
}

void RealLibSerialPortTest::unplugEndsTheReaderAndCloseStillCompletes()
{
    SimulatedPort *port = m_bed->plug(PortDescriptor::qvController());
    // A baseline of zero, so that the reader counted below can only belong to this connection.
    QCOMPARE(threadsNamed("qv-serial-read"), 0);
    std::unique_ptr<qv::SerialConnection> connection = openConnection(port->systemName());
    QVERIFY(connection);
    QCOMPARE(threadsNamed("qv-serial-read"), 1);
    QCOMPARE(threadsNamed("testbed-pump"), 1);
    QVERIFY(connection->isAlive());

    m_bed->unplug(port);
    // Checked straight after the unplug, without running the event loop: the connection must not
    // need the reader to tell it that the port is gone.
    QVERIFY(!connection->isAlive());
    // The reader notices by itself; the port's own pump thread is gone too.
    QTRY_COMPARE(threadsNamed("qv-serial-read"), 0);
    QCOMPARE(threadsNamed("testbed-pump"), 0);
    QVERIFY(!connection->write("P 1\n"));

    // The reader thread has already ended, and the spy counts only from here. One signal is still
    // expected, so listeners get their end of data from the close even after an unplug.
    QSignalSpy ended(connection.get(), &qv::SerialConnection::dataEnded);
    QCoro::waitFor(connection->close());
    QCOMPARE(ended.size(), 1);
}

void RealLibSerialPortTest::failedOpenSaysWhyAndLeavesNothingOpen_data()
{
    using Error = qv::PortOpenError::Kind;
    using Failure = qv::Failure::Kind;
    // Each row is checked at two levels: kind is what the bare open returns, failure what the
    // manager makes of it. Several rows share both and differ only in the reason text built in the
    // test itself.
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<Error>("kind");
    QTest::addColumn<Failure>("failure"); // what the manager's connect reports
    QTest::newRow("never there") << Refusal::neverThere << Error::gone << Failure::portGone;
    QTest::newRow("unplugged after listing") << Refusal::unplugged << Error::gone << Failure::portGone;
    QTest::newRow("driver says busy") << Refusal::driverBusy << Error::busy << Failure::portBusy;
    QTest::newRow("permission denied") << Refusal::permissionDenied << Error::permissionDenied << Failure::portDenied;
    QTest::newRow("permission denied to all but root")
        << Refusal::permissionDeniedToAllButRoot << Error::permissionDenied << Failure::portDenied;
    QTest::newRow("held by another program") << Refusal::heldByAnotherProgram << Error::busy << Failure::portBusy;
    QTest::newRow("held by ModemManager") << Refusal::heldByModemManager << Error::busy << Failure::portBusy;
    QTest::newRow("held by a program named with an escape")
        << Refusal::heldByProgramNamedWithAnEscape << Error::busy << Failure::portBusy;
    QTest::newRow("locked by another program") << Refusal::lockedByAnotherProgram << Error::busy << Failure::portBusy;
}

void RealLibSerialPortTest::failedOpenSaysWhyAndLeavesNothingOpen()
{
    QFETCH(Refusal, refusal);
    QFETCH(qv::PortOpenError::Kind, kind);
    QFETCH(qv::Failure::Kind, failure);
    const QString gone =
        QStringLiteral("The port is gone: the device was unplugged or restarted. Plug it in and try again.");
    // The default serves the rows where the port is missing; the other cases below replace it.
    QString reason = gone;
    // Declared out here because the holder has to keep the tty open through both open attempts
    // below. In rows without a holder it is never started, and the shutdown at the end is skipped.
    QProcess holder;

    if (refusal != Refusal::neverThere) {
        SimulatedPort *port = m_bed->plug(PortDescriptor::qvController());
        // Shows that the port was there to be listed before it starts to refuse.
        qv::SerialManager lister;
        QCOMPARE(namesOf(lister.listPorts()), QStringList{"/dev/ttyACM0"});
        // The tty behind the test bed's node, as the system has it.
        const QString tty = QFile::symLinkTarget(m_bed->rootDir() + QStringLiteral("/dev/ttyACM0"));
        // The cases below change the owner and mode of this path, so the test stops unless it
        // really is a pty.
        QVERIFY(tty.startsWith("/dev/pts/"));

        switch (refusal) {
        case Refusal::neverThere:
        // The never-there case cannot reach this switch; its label only completes the list of enum
        // values.
        case Refusal::unplugged: m_bed->unplug(port); break;
        case Refusal::driverBusy:
            port->setRefusingOpen(true);
            reason = QStringLiteral("The port is busy: another program has it open, or ModemManager is still probing "
                                    "the new port. Close that program, or wait a few seconds, and try again.");
            break;
        case Refusal::permissionDenied: {
            // Like a real /dev/ttyACM0: root's, readable and writable by the group dialout only.
            const group *dialout = getgrnam("dialout");
            QVERIFY(dialout);
            // As root, the tty goes to a different owner, so that with 0660 the group decides. An
            // ordinary user cannot give the file away and owns it, so the mode becomes 0, which
            // shuts out the owner as well.
            if (geteuid() == 0)
                QCOMPARE(chown(tty.toLocal8Bit().constData(), 65534, dialout->gr_gid), 0);
            QCOMPARE(chmod(tty.toLocal8Bit().constData(), geteuid() == 0 ? 0660 : 0), 0);
            // Read back from the file, because the group is dialout only when the test runs as
            // root; otherwise it is whatever group the pty already had.
            const QString groupName = QFileInfo(tty).group();
            reason = QStringLiteral("Permission denied: the port belongs to the group \"%1\". Join it with \"sudo "
                                    "usermod -aG %1 $USER\" and log in again, or, for the QV controller, install the "
                                    "qv-editor package, whose udev rule lets the logged-in user open it.")
                         .arg(groupName);
            break;
        }
        case Refusal::permissionDeniedToAllButRoot:
            if (geteuid() != 0)
                QSKIP("only root can give the port to root's group");
            // The owner's alone, in root's group (which the test, as root, is in).
            QCOMPARE(chown(tty.toLocal8Bit().constData(), 65534, 0), 0);
            QCOMPARE(chmod(tty.toLocal8Bit().constData(), 0600), 0);
            reason = QStringLiteral("Permission denied: only root may open this port. But for the QV controller, "
                                    "install the qv-editor package, whose udev rule lets the logged-in user open it, "
                                    "then plug it in again.");
            break;
        case Refusal::heldByAnotherProgram:
        case Refusal::heldByModemManager:
        case Refusal::heldByProgramNamedWithAnEscape:
        case Refusal::lockedByAnotherProgram: {
            // A process is named after its executable's file.
            QString program = QStringLiteral(QV_PORT_HOLDER_PATH);
            QString holderName = QStringLiteral("qv_port_holder");
            if (refusal == Refusal::heldByModemManager) {
                // A copy under another file name gives the process that name. QFile::copy does not
                // overwrite, so the name must still be free in the temporary folder.
                program = QDir::temp().filePath(QStringLiteral("ModemManager"));
                QVERIFY(QFile::copy(QStringLiteral(QV_PORT_HOLDER_PATH), program));
            } else if (refusal == Refusal::heldByProgramNamedWithAnEscape) {
                // ESC [2J would clear the screen of the terminal that shows the log.
                program = QDir::temp().filePath(QStringLiteral("qv\x1b[2Jholder"));
                QVERIFY(QFile::copy(QStringLiteral(QV_PORT_HOLDER_PATH), program));
                // The name is expected with the escape character replaced by U+FFFD and the rest
                // kept, so the terminal sees plain text.
                holderName = QStringLiteral("qv\uFFFD[2Jholder");
            }
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The holder gets the real pty path and needs no simulated devices, so it runs without
            // the preloaded library that this process uses.
            environment.remove(QStringLiteral("LD_PRELOAD"));
            holder.setProcessEnvironment(environment);
            holder.start(program,
                         refusal == Refusal::lockedByAnotherProgram ? QStringList{"--lock", tty} : QStringList{tty});
            // The holder prints its line once it has the tty. Going on without waiting for it
            // would let the open below win the race and succeed.
            QVERIFY(holder.waitForReadyRead(5000));
            QCOMPARE(holder.readAllStandardOutput(), QByteArray("holding\n"));
            // The process id is known only now that the holder runs. ModemManager gets its own
            // advice, because it lets go by itself and is not a program the user would close.
            if (refusal == Refusal::heldByModemManager)
                reason = QStringLiteral("The port is busy: \"ModemManager\" (process %1) has it open. ModemManager "
                                        "probes new ports for a few seconds: try again then, or install the qv-editor "
                                        "package, whose udev rule keeps ModemManager away from the QV controller.")
                             .arg(holder.processId());
            else
                reason = QStringLiteral("The port is busy: \"%1\" (process %2) has it open. Close that program and "
                                        "try again.")
                             .arg(holderName)
                             .arg(holder.processId());
            break;
        }
        }
    }

    QStringList log;
    // Set only after the preparations, so that the list holds the lines logged by the attempts
    // below.
    qv::setLogObserver([&log](const QString &line) { log.append(line); });
    // Both results are carried out of the block, so that the checks on them run with the
    // privileges restored.
    std::optional<qv::PortOpenError> error;
    std::optional<qv::Result<void>> outcome;
    qv::SerialManager manager;
    qv::AppState appState(manager);
    {
        // Limited to the two attempts. As root, without this, the modes set above and the holder's
        // exclusive lock would not stop the open.
        const OrdinaryUserPrivileges ordinaryUser;
        qv::PortOpenResult opened = QCoro::waitFor(qv::LibSerialPortConnection::open(QStringLiteral("/dev/ttyACM0")));
        QVERIFY(!opened.connection);
        error = opened.error;
        // Checked between the attempts, so that a descriptor left open by the bare open is not
        // blamed on the manager.
        QCOMPARE(SerialTestBed::openPortDescriptors(), 0);
        outcome = QCoro::waitFor(manager.connect(QStringLiteral("/dev/ttyACM0"), &appState));
    }
    // The observer refers to the local list, so it is taken off as soon as the attempts are over.
    qv::setLogObserver({});

    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    // Two questions in one: the connect was run to its end, and its result is a failure. Only then
    // is failure() read.
    QVERIFY(outcome && !*outcome);
    QCOMPARE(outcome->failure().kind, failure);
    // The failure text stays; the reason is a line of its own under it.
    QCOMPARE(outcome->failure().text.english(), QStringLiteral("Could not open /dev/ttyACM0\n") + reason);
    // The list is searched for whole entries, so this asks for the failure and its reason as two
    // separate log lines, each with its own prefix. In the row with the escape it also proves that
    // the log carries the replaced name.
    QVERIFY2(log.contains(QStringLiteral("[CONNECT] Could not open /dev/ttyACM0")), qPrintable(log.join('\n')));
    QVERIFY2(log.contains(QStringLiteral("[CONNECT] ") + reason), qPrintable(log.join('\n')));
    QVERIFY(!manager.isConnecting() && !manager.isConnected());
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);

    // Closing its input makes the holder exit, and waiting for that frees the tty before the bed
    // is taken down.
    if (holder.state() != QProcess::NotRunning) {
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(5000));
    }
}

void RealLibSerialPortTest::managerConnectsConfirmsAnEditAndNoticesUnplug()
{
    SimulatedPort *port = m_bed->plug(PortDescriptor::qvController());
    qv::sim::SimulatedDevice device;
    qv::testbed::attachDevice(port, &device);

    qv::SerialManager manager;
    // The state is built on the manager and the manager's connect reports into the state, so both
    // have to live through the whole session.
    qv::AppState appState(manager);

    QVERIFY(QCoro::waitFor(manager.connect(port->systemName(), &appState)));
    QVERIFY(manager.isConnected());
    QVERIFY(appState.isConnected());
    QCOMPARE(manager.portName(), std::optional<QString>(port->systemName()));
    // Compared without waiting: the device's details must already be in the state when connect
    // completes.
    QCOMPARE(appState.deviceInfo().deviceName, device.deviceInfo().deviceName);
    QVERIFY(manager.isPortStillPresent());

    // A report the device sends on its own.
    device.sendReport(QStringLiteral("PR 7"));
    // Nothing was asked for, so there is no call to await; the report arrives through the event
    // loop and is polled for.
    QTRY_COMPARE(appState.pitchRange(), 7);

    // A confirmed edit: the device answers "OK" and the preset becomes active.
    QVERIFY(QCoro::waitFor(appState.togglePreset(1)));
    QCOMPARE(device.receivedLines().last(), QStringLiteral("P 1"));
    QCOMPARE(appState.presets()[1].stat, 1);
    QVERIFY(!appState.actionError());

    m_bed->unplug(port);
    QVERIFY(!manager.isPortStillPresent());
    // Disconnecting must complete although the port has vanished, and must also clear the port
    // name and close the descriptor.
    QCoro::waitFor(manager.disconnectDevice());
    QVERIFY(!manager.isConnected());
    QVERIFY(!manager.portName());
    QCOMPARE(SerialTestBed::openPortDescriptors(), 0);
}

// QV_Editor --list-ports as a user runs it, on the ports the test bed plugs in.
void RealLibSerialPortTest::listPortsCommandSaysWhichPortIsPicked()
{
    // The foreign adapter is plugged in first, so picking simply the first port plugged in would
    // not pass.
    m_bed->plug(PortDescriptor::otherVendor(QStringLiteral("ttyUSB0")));
    m_bed->plug(PortDescriptor::qvController(QStringLiteral("ttyACM0")));

    // The child inherits umockdev's preload and the test bed's folder.
    QProcess editor;
    editor.start(QStringLiteral(QV_EDITOR_PATH), {QStringLiteral("--list-ports")});
    QVERIFY(editor.waitForFinished(10000));
    QCOMPARE(editor.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(editor.readAllStandardOutput());
    // Matched as one block, so the details must follow their own port's line in this order. The
    // ids are printed as four lower-case hex digits without a prefix: 0x303A becomes 303a.
    QVERIFY2(output.contains("/dev/ttyACM0: picked\n"
                             "    description  QV-USB Controller - QV0001\n"
                             "    USB product  QV-USB Controller\n"
                             "    USB ids      303a:8161\n"),
             qPrintable(output));
    // A port that is passed over must come with the reason, naming both the id found and the id
    // wanted.
    QVERIFY2(output.contains("/dev/ttyUSB0: not picked: USB vendor id 1a86 is not 303a\n"), qPrintable(output));
    // The verdict has to be the last line, after all the ports.
    QVERIFY2(output.endsWith("\n/dev/ttyACM0 is the port that the editor connects to by itself.\n"),
             qPrintable(output));
}

QV_TEST_BED_MAIN(RealLibSerialPortTest)

#include "tst_serial_real.moc"
