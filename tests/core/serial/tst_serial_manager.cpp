/*
 * Runs the serial link from connecting to teardown against a simulated device, with no hardware. A
 * Rig joins device, port backend, manager and state: bytes the device sends go through the
 * manager, which splits them into lines, applies them to the state and then hands them to
 * listeners. Device, timers and coroutines share the test's event loop, so a test has to let that
 * loop run, by waitFor or a QTRY check, before it can expect an answer. SlowDeviceRig adds the
 * watchdog and late answers to measure the waits, and the program's log lines are collected per
 * test as further evidence.
 */
#include "core/connection/connection_watchdog.h"
#include "core/log.h"
#include "core/precise_sleep.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;
using qv::AppState;
using qv::SerialManager;
using qv::ShownText;
using qv::sim::SimulatedDevice;
using qv::sim::SimulatedPortBackend;

namespace {

const QString kPort = QStringLiteral("/dev/ttyACM0");
const QString kNotCompatible = QStringLiteral("Not a compatible device");

// The failure's text, or none once connected: what most cases compare.
std::optional<QString> failureText(const qv::Result<void> &outcome)
{
    return outcome ? std::nullopt : std::optional<QString>(outcome.failure().text.english());
}

QByteArray documentLine(const QJsonObject &document)
{
    // Compact, because the link works by lines: indented JSON would arrive as many lines, none of
    // them a whole document.
    return QJsonDocument(document).toJson(QJsonDocument::Compact) + "\r\n";
}

// Makes a silent device answer "CONFIG" with the given bytes instead.
void answerConfigWith(SimulatedDevice *device, QByteArray reply)
{
    // Silence stops the device's own answers while lineReceived is still emitted, so this reply is
    // the only one. The lambda holds its own copy of the bytes because it runs after this call has
    // returned.
    device->setSilent(true);
    QObject::connect(device, &SimulatedDevice::lineReceived, device, [device, reply](const QString &line) {
        if (line == u"CONFIG")
            device->sendRaw(reply);
    });
}

// One editor wired to one simulated port with a device behind it.
struct Rig {
    explicit Rig(QString port = kPort, bool withDevice = true)
        : portName(std::move(port))
    {
        if (withDevice)
            device = std::make_shared<SimulatedDevice>();
        backend->plug({SimulatedPortBackend::qvUsbPortInfo(portName), device, true});
    }

    QCoro::Task<qv::Result<void>> connect() { return manager.connect(portName, &state); }
    // waitFor runs an event loop until the task is done; the simulated device's answers and the
    // timers need that loop to get through.
    std::optional<QString> connectNow() { return failureText(QCoro::waitFor(connect())); }

    QString portName;
    std::shared_ptr<SimulatedDevice> device;
    // The order of these members matters. The backend is made before the manager that takes
    // ownership of it, and the state comes last because it is given the manager and must be gone
    // before it. The bare pointer is good for as long as the manager lives.
    SimulatedPortBackend *backend = new SimulatedPortBackend;
    SerialManager manager{std::unique_ptr<qv::SerialPortBackend>(backend)};
    AppState state{manager};
};

// A rig whose device takes its time: it answers "CONFIG" after 4.8 s and
// "TO 1" after 1.95 s, just inside the 5 s and 2 s it is promised, and
// refuses "TO 0" at once. The watchdog starts the connection.
struct SlowDeviceRig {
    SlowDeviceRig()
    {
        // Noted as it happens: the first tick starts the attempt.
        QObject::connect(&rig.manager, &SerialManager::changed, &rig.manager, [this] {
            // changed is emitted at the end of an attempt as well; the two conditions keep the
            // time of the first start.
            if (rig.manager.isConnecting() && attemptAt < 0)
                attemptAt = clock.elapsed();
        });
        SimulatedDevice *device = rig.device.get();
        device->setSilent(true);
        QObject::connect(device, &SimulatedDevice::lineReceived, device, [this, device](const QString &line) {
            if (line == u"CONFIG") {
                configAt = clock.elapsed();
                // Precise, because a coarse timer may be 5 % off: 4.8 s could become 5.04 s and
                // miss the 5 s limit, and 1.95 s below could become about 2.05 s and miss the 2 s
                // one.
                QTimer::singleShot(4800ms, Qt::PreciseTimer, device,
                                   [device] { device->sendRaw(documentLine(device->configDocument())); });
            } else if (line == u"TO 1") {
                QTimer::singleShot(1950ms, Qt::PreciseTimer, device, [device] { device->sendRaw("OK\n"); });
            } else if (line == u"TO 0") {
                device->sendRaw("NO\n");
            }
        });
    }

    Rig rig;
    // Declared after the rig, so that it is destroyed before the manager and the state it works
    // on.
    qv::ConnectionWatchdog watchdog{rig.manager, rig.state};
    // Not running until runTimedWaits starts it, just before the watchdog; both times below count
    // from there, and -1 means not yet seen.
    QElapsedTimer clock;
    qint64 attemptAt = -1;
    qint64 configAt = -1;
};

// Runs the rig's waits one after the other, starting after `phase`; the
// result names every wait that ended early.
QCoro::Task<QStringList> runTimedWaits(SlowDeviceRig *slow, std::chrono::milliseconds phase)
{
    co_await qv::sleepPrecisely(phase);
    SerialManager &manager = slow->rig.manager;
    AppState &state = slow->rig.state;
    QStringList early;

    slow->clock.start();
    slow->watchdog.start();
    // Waits before it asks: right after start() no attempt is running yet, and a plain while loop
    // would end at once. The first signal reports the start, and the loop goes on until the
    // attempt is over.
    do
        co_await qCoro(&manager, &SerialManager::changed);
    while (manager.isConnecting());
    // The limits are the full waits: 2 s to the first tick, then 300 ms before CONFIG is sent.
    // With 5 % taken off they would be 1900 and 285 ms.
    if (slow->attemptAt < 2000)
        early.append(QStringLiteral("first tick after %1 ms").arg(slow->attemptAt));
    if (slow->configAt - slow->attemptAt < 300)
        early.append(QStringLiteral("settle delay of %1 ms").arg(slow->configAt - slow->attemptAt));
    // A handshake cut by 5 % would give up at 4.75 s, before the answer at 4.8 s. The steps below
    // need a connection, so the run ends here with what was found.
    if (!manager.isConnected())
        co_return early << QStringLiteral("handshake over before the answer at 4.8 s");

    co_await state.incrementOctave();
    if (state.octave() != 1)
        early.append(QStringLiteral("confirmation over before the answer at 1.95 s"));

    // Read before the request goes out, so the time measured includes the moment until NO arrives.
    // changed may be emitted for other reasons, hence the loop that asks for the error again.
    const qint64 refusedAt = slow->clock.elapsed();
    co_await state.decrementOctave();
    while (state.actionError())
        co_await qCoro(&state, &AppState::changed);
    const qint64 errorShown = slow->clock.elapsed() - refusedAt;
    if (errorShown < 3000)
        early.append(QStringLiteral("action error shown for %1 ms").arg(errorShown));
    co_return early;
}

QStringList values(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &call : spy)
        list.append(call.at(0).toString());
    return list;
}

// Standard output goes to a pipe while this lives.
class StandardOutputToPipe {
public:
    StandardOutputToPipe()
    {
        // Text already in stdio's buffer belongs to the old output; without this flush it would
        // come out of the pipe later.
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        // Non-blocking, so that readAvailable ends at an empty pipe instead of waiting for more:
        // the write end is still open, so an end of file would not come.
        if (m_saved >= 0 && pipe2(m_pipe, O_NONBLOCK) == 0)
            m_isOpen = dup2(m_pipe[1], STDOUT_FILENO) >= 0;
    }
    ~StandardOutputToPipe()
    {
        // Flushed first, so that what was printed during the redirection goes to the pipe and not
        // to the restored output. Descriptors that were not opened are still -1 and are left
        // alone.
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
        }
        for (int fd : m_pipe) {
            if (fd >= 0)
                close(fd);
        }
    }
    StandardOutputToPipe(const StandardOutputToPipe &) = delete;
    StandardOutputToPipe &operator=(const StandardOutputToPipe &) = delete;

    bool isOpen() const { return m_isOpen; }
    // What has reached the pipe so far, without flushing.
    QByteArray readAvailable()
    {
        QByteArray text;
        char buffer[4096];
        for (ssize_t n; (n = read(m_pipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, n);
        return text;
    }

private:
    int m_saved = -1;
    int m_pipe[2] = {-1, -1};
    bool m_isOpen = false;
};

} // namespace

class TestSerialManager : public QObject {
    Q_OBJECT

    QStringList m_log;

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function and each data row. The
    // observer holds a pointer to this object and fills m_log, so each case starts with an empty
    // log and leaves no observer behind.
    void init()
    {
        m_log.clear();
        qv::setLogObserver([this](const QString &line) { m_log.append(line); });
    }

    void cleanup() { qv::setLogObserver({}); }

    void handshakeFillsTheState()
    {
        Rig rig;
        // The reply comes in four pieces, so the handshake has to collect them until the line
        // ends; each piece gives one [RX] entry in the log below.
        rig.device->setConfigChunks(4);
        QSignalSpy changed(&rig.manager, &SerialManager::changed);
        QSignalSpy transmits(rig.device.get(), &SimulatedDevice::transmit);

        QCOMPARE(rig.connectNow(), std::nullopt);

        QVERIFY(rig.manager.isConnected());
        QVERIFY(!rig.manager.isConnecting());
        QCOMPARE(rig.manager.portName(), kPort);
        QCOMPARE(changed.size(), 2);
        QVERIFY(rig.state.isConnected());
        QCOMPARE(rig.device->receivedLines(), QStringList{QStringLiteral("CONFIG")});

        QStringList expectedLog{QStringLiteral("[CONNECT] wrote CONFIG, ok=true")};
        QCOMPARE(transmits.size(), 4);
        for (const QList<QVariant> &chunk : transmits)
            expectedLog.append(QStringLiteral("[RX] %1 bytes").arg(chunk.at(0).toByteArray().size()));
        expectedLog.append(QStringLiteral("[CONNECT] result for ") + kPort + QStringLiteral(": null"));
        QCOMPARE(m_log, expectedLog);

        const SimulatedDevice &device = *rig.device;
        const qv::DeviceInfo &info = rig.state.deviceInfo();
        QCOMPARE(info.deviceName, device.deviceInfo().deviceName);
        QCOMPARE(info.deviceVersion, device.deviceInfo().deviceVersion);
        QCOMPARE(info.keys1, device.keyboardModes());
        QCOMPARE(info.key1Index, device.deviceInfo().key1Index);
        QCOMPARE(info.harmonyScales, device.deviceInfo().harmonyScales);
        QCOMPARE(rig.state.harmonyChannels(), device.harmonyChannels());
        QCOMPARE(rig.state.pitchRange(), device.pitchRange());
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(rig.state.buttons()[i].value, device.buttons()[i].value);
            QCOMPARE(rig.state.buttons()[i].stat, device.buttons()[i].stat);
            QCOMPARE(rig.state.presets()[i].values, device.presets()[i].values);
            QCOMPARE(rig.state.presets()[i].stat, device.presets()[i].stat);
        }
        QCOMPARE(rig.state.presets()[0].name, device.presets()[0].name);
        // This name counts from one: index 10 is "Preset 11". The document's keys count from zero:
        // "Preset 2" in shortPresetListsThenActivation fills index 2.
        QCOMPARE(rig.state.presets()[10].name, QStringLiteral("Preset 11"));
    }

    void reportLinesBeforeTheReplyAreApplied()
    {
        Rig rig;
        QJsonObject document = rig.device->configDocument();
        // Without this key the document cannot set the range, so the 9 checked below can only come
        // from the PR line sent before it.
        document.remove(QStringLiteral("Pitch Range"));
        answerConfigWith(rig.device.get(), "PR 9\n" + documentLine(document));

        QCOMPARE(rig.connectNow(), std::nullopt);
        QCOMPARE(rig.state.pitchRange(), 9);
        QCOMPARE(rig.state.deviceInfo().deviceName, rig.device->deviceInfo().deviceName);
    }

    // Every way to miss the handshake, run side by side so that the suite
    // waits for the five seconds only once.
    void handshakeFailsAfterFiveSeconds()
    {
        std::vector<std::unique_ptr<Rig>> rigs;
        auto add = [&rigs](const QString &port, bool withDevice = true) -> Rig & {
            rigs.push_back(std::make_unique<Rig>(port, withDevice));
            return *rigs.back();
        };
        Rig &silent = add(QStringLiteral("/dev/silent"));
        silent.device->setSilent(true);
        add(QStringLiteral("/dev/nothing-behind"), false);
        Rig &array = add(QStringLiteral("/dev/array"));
        // A JSON array is not a configuration: it goes to the listeners as an ordinary line, and
        // the handshake waits on until its time is up.
        answerConfigWith(array.device.get(), "[1,2,3]\r\n");
        Rig &rejected = add(QStringLiteral("/dev/rejected"));
        QJsonObject document = rejected.device->configDocument();
        document.insert(QStringLiteral("Keys"), 3);
        answerConfigWith(rejected.device.get(), documentLine(document));
        Rig &pulled = add(QStringLiteral("/dev/pulled"));
        // Gone during the settle delay: the request cannot be written.
        QTimer::singleShot(100ms, &pulled.manager, [&pulled] { pulled.backend->unplug(pulled.portName); });

        QSignalSpy arrayLines(&array.manager, &SerialManager::lines);
        std::vector<QCoro::Task<qv::Result<void>>> attempts;
        // A task runs from the moment it is called, so all five attempts are under way before the
        // first wait and their limits pass together.
        for (auto &rig : rigs)
            attempts.push_back(rig->connect());
        for (std::size_t i = 0; i < rigs.size(); ++i) {
            Rig &rig = *rigs[i];
            const qv::Result<void> outcome = QCoro::waitFor(attempts[i]);
            QCOMPARE(failureText(outcome), kNotCompatible);
            QCOMPARE(outcome.failure().kind, qv::Failure::Kind::noAnswer);
            QVERIFY(!rig.manager.isConnected());
            QVERIFY(!rig.manager.isConnecting());
            QCOMPARE(rig.manager.portName(), std::nullopt);
            QVERIFY(!rig.state.isConnected());
            if (rig.device)
                QCOMPARE(rig.device->closeCount(), 1);
            QVERIFY2(m_log.contains(QStringLiteral("[CONNECT] result for ") + rig.portName + QStringLiteral(": ")
                                    + kNotCompatible),
                     qPrintable(rig.portName));
        }
        QCOMPARE(values(arrayLines), QStringList{QStringLiteral("[1,2,3]")});
        // Only the pulled port fails to take the request: it goes at 100 ms, inside the settle
        // delay of 300 ms.
        QCOMPARE(m_log.count(QStringLiteral("[CONNECT] wrote CONFIG, ok=false")), 1);
        // The rejected document stopped before the device identity was replaced.
        QCOMPARE(rejected.state.deviceInfo().deviceName, QString());
    }

    // A coarse timer, QCoro::sleepFor's among them, snaps its deadline to a
    // round fraction of the second and so may end a wait up to 5 % early,
    // depending on when the wait began. Rigs started 25 ms apart across one
    // second meet every such phase; in each, every wait lasts its full length.
    void timedWaitsLastTheirFullLength()
    {
        constexpr int rigCount = 40;
        std::vector<std::unique_ptr<SlowDeviceRig>> rigs;
        std::vector<QCoro::Task<QStringList>> runs;
        for (int i = 0; i < rigCount; ++i) {
            rigs.push_back(std::make_unique<SlowDeviceRig>());
            runs.push_back(runTimedWaits(rigs.back().get(), i * 25ms));
        }
        QStringList early;
        for (auto &run : runs)
            early += QCoro::waitFor(run);
        QVERIFY2(early.isEmpty(), qPrintable(early.join(QStringLiteral("; "))));
    }

    void reportsPortsThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("portName");
        QTest::newRow("listed but busy") << kPort;
        QTest::newRow("not listed") << QStringLiteral("/dev/ttyUSB9");
    }

    void reportsPortsThatCannotBeOpened()
    {
        QFETCH(QString, portName);
        Rig rig;
        rig.backend->setOpenable(kPort, false);
        QSignalSpy changed(&rig.manager, &SerialManager::changed);

        QCOMPARE(failureText(QCoro::waitFor(rig.manager.connect(portName, &rig.state))),
                 QStringLiteral("Could not open ") + portName);
        // An attempt that cannot open its port still reports its start and its end.
        QCOMPARE(changed.size(), 2);
        QVERIFY(!rig.manager.isConnecting());
        QVERIFY(!rig.manager.isConnected());
        QCOMPARE(rig.device->openCount(), 0);
    }

    void secondConnectCompletesAtOnce()
    {
        Rig rig;
        auto first = rig.connect();
        QVERIFY(rig.manager.isConnecting());
        // A call made during or after another attempt returns at once and counts as a success,
        // though the link may not be up yet: no failure here does not mean connected. The port is
        // opened once and CONFIG sent once.
        auto whileConnecting = rig.connect();
        QVERIFY(whileConnecting.isReady());
        QCOMPARE(failureText(QCoro::waitFor(whileConnecting)), std::nullopt);

        QCOMPARE(failureText(QCoro::waitFor(first)), std::nullopt);
        auto whileConnected = rig.connect();
        QVERIFY(whileConnected.isReady());
        QCOMPARE(failureText(QCoro::waitFor(whileConnected)), std::nullopt);
        QVERIFY(rig.manager.isConnected());
        QCOMPARE(rig.device->openCount(), 1);
        QCOMPARE(rig.device->receivedLines(), QStringList{QStringLiteral("CONFIG")});
    }

    void confirmedEdits_data()
    {
        QTest::addColumn<qint64>("keyboardMode");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("reply");

        const qint64 open = 0;
        // In this mode the device takes -24 for button 4 and refuses -25, so the two value rows
        // stand on either side of its limit.
        const qint64 restricted = SimulatedDevice::kRestrictedKeyboardMode;
        QTest::newRow("preset accepted") << open << true << "preset" << 9 << qint64(0) << "OK";
        QTest::newRow("preset refused") << restricted << true << "preset" << 9 << qint64(0) << "NO";
        QTest::newRow("preset unanswered") << open << false << "preset" << 3 << qint64(0) << "";
        QTest::newRow("value accepted") << restricted << true << "value" << 4 << qint64(-24) << "OK";
        QTest::newRow("value refused") << restricted << true << "value" << 4 << qint64(-25) << "NO";
    }

    void confirmedEdits()
    {
        QFETCH(qint64, keyboardMode);
        QFETCH(bool, answered);
        QFETCH(QString, edit);
        QFETCH(int, index);
        QFETCH(qint64, value);
        QFETCH(QString, reply);

        Rig rig;
        rig.device->setKeyboardMode(keyboardMode);
        if (!answered)
            rig.device->setConfirmations(SimulatedDevice::Confirmations::Unanswered);
        QCOMPARE(rig.connectNow(), std::nullopt);
        const std::array<qv::ButtonModel, 12> buttonsBefore = rig.state.buttons();
        QSignalSpy lines(&rig.manager, &SerialManager::lines);
        QSignalSpy failures(&rig.state, &AppState::presetActivationFailures);

        const qv::Result<void> outcome = edit == u"preset" ? QCoro::waitFor(rig.state.togglePreset(index))
                                                       : QCoro::waitFor(rig.state.setButtonValue(index, value));
        QCOMPARE(outcome.succeeded(), reply == u"OK");

        QCOMPARE(values(lines), reply.isEmpty() ? QStringList{} : QStringList{reply});
        const auto &device = *rig.device;
        const auto &state = rig.state;
        if (edit == u"preset") {
            QCOMPARE(state.presets()[index].stat, reply == u"OK" ? 1 : 0);
            // The unanswered row is where the two sides differ: the device has switched the preset
            // on and holds 1, while the editor, with no OK, keeps 0 and reports a failure.
            QCOMPARE(device.presets()[index].stat, reply == u"NO" ? 0 : 1);
            QTRY_COMPARE(failures.size(), reply == u"OK" ? 0 : 1);
            if (reply == u"OK")
                QCOMPARE(state.buttons()[0].value, device.presets()[index].values[0]);
            if (reply == u"NO")
                QCOMPARE(state.actionError().value_or(ShownText()).english(),
                         QStringLiteral("Preset not compatible with current keyboard mode."));
            if (reply.isEmpty())
                QCOMPARE(state.buttons()[0].value, buttonsBefore[0].value);
        } else {
            const qint64 expected = reply == u"OK" ? value : buttonsBefore[index].value;
            QCOMPARE(state.buttons()[index].value, expected);
            QCOMPARE(device.buttons()[index].value, expected);
            if (reply == u"NO")
                QCOMPARE(state.actionError().value_or(ShownText()).english(),
                         QStringLiteral("Scale value out of range for current keyboard mode."));
        }
    }

    void receivedLinesAfterTheHandshake()
    {
        Rig rig;
        QCOMPARE(rig.connectNow(), std::nullopt);
        const qint64 button3 = rig.state.buttons()[3].stat;
        QSignalSpy lines(&rig.manager, &SerialManager::lines);

        QJsonObject document;
        document.insert(QStringLiteral("Device name"), QStringLiteral("Other"));
        // Seven line ends but five lines: the one with only blanks and the empty one are dropped,
        // and a carriage return goes with the break. A document after the handshake is passed on
        // like the other lines and does not change the device name.
        rig.device->sendRaw("OK\r\n \t \r\n\nNO\nB 3\n" + documentLine(document) + "[1]\n");

        const QStringList expected{QStringLiteral("OK"), QStringLiteral("NO"), QStringLiteral("B 3"),
                                   QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)),
                                   QStringLiteral("[1]")};
        QTRY_COMPARE(values(lines), expected);
        QCOMPARE(rig.state.buttons()[3].stat, button3 == 1 ? 0 : 1);
        QCOMPARE(rig.state.deviceInfo().deviceName, rig.device->deviceInfo().deviceName);
    }

    // Chunks handed over in one turn are applied before their lines reach
    // the listeners, which get each line once and in order, also when one of
    // them runs a nested event loop while more chunks arrive.
    void linesKeepTheirOrderAcrossChunksAndNestedLoops()
    {
        Rig rig;
        QCOMPARE(rig.connectNow(), std::nullopt);
        QStringList seen;
        QList<qint64> pitchRangeWhenSeen;
        const auto listen = [&rig, &seen, &pitchRangeWhenSeen](const QString &line) {
            seen.append(line);
            pitchRangeWhenSeen.append(rig.state.pitchRange());
            // The nested loop runs while PR 3 and PR 4 still wait for delivery. PR 5 and PR 6
            // arrive inside it, yet must be handed on after them.
            if (line == u"PR 2") {
                rig.device->sendRaw("PR 5\nPR 6\n");
                QTest::qWait(50);
            }
        };
        QObject::connect(&rig.manager, &SerialManager::lines, &rig.manager, listen);

        rig.device->sendRaw("PR 1\nPR 2\n");
        rig.device->sendRaw("PR 3\nPR 4\n");
        QTRY_COMPARE(seen.size(), 6);
        QCOMPARE(seen, QStringList({"PR 1", "PR 2", "PR 3", "PR 4", "PR 5", "PR 6"}));
        // PR 1 is handed over when all four lines have been applied, so its listener already sees
        // 4.
        QCOMPARE(pitchRangeWhenSeen.first(), 4);
        QCOMPARE(rig.state.pitchRange(), 6);
    }

    // The receive step logs every chunk without flushing each: a reader on a
    // pipe gets the line once the event loop waits.
    void rxLogReachesAPipeWhenTheLoopWaits()
    {
        Rig rig;
        QCOMPARE(rig.connectNow(), std::nullopt);
        QByteArray piped;
        {
            StandardOutputToPipe redirected;
            QVERIFY(redirected.isOpen());
            rig.device->sendRaw("PR 7\n");
            QEventLoop loop;
            QTimer::singleShot(50ms, &loop, &QEventLoop::quit);
            loop.exec();
            // readAvailable does not flush, so what it finds was flushed by the program itself. It
            // has to run before the block ends and closes the pipe; the checks stand outside so
            // that their messages reach the real output.
            piped = redirected.readAvailable();
        }
        QCOMPARE(rig.state.pitchRange(), 7);
        QVERIFY2(piped.contains("[RX] 5 bytes\n"), piped.constData());
    }

    void badInputIsContained()
    {
        Rig rig;
        QCOMPARE(rig.connectNow(), std::nullopt);
        const qint64 button0 = rig.state.buttons()[0].value;
        QSignalSpy lines(&rig.manager, &SerialManager::lines);
        SimulatedDevice &device = *rig.device;

        device.sendRaw("NAME A\xff"
                       "B\n");
        // "é" split between two reads and a four-byte character over three.
        device.sendRaw("PN 1 Caf\xc3");
        device.sendRaw("\xa9 Bar \xf0\x9f");
        device.sendRaw("\x8e");
        device.sendRaw("\xb9\n");
        // A line break right after a truncated character still ends the line.
        device.sendRaw("HKey 3\xe2\x82");
        device.sendRaw("\nHScale 4\n");
        // This number is too large even for an unsigned 64-bit integer. Button 0 keeps its value,
        // but the line still reaches the listeners.
        device.sendRaw("BV 0 99999999999999999999\n");
        // Three pieces make 1.5 MiB without a line end, over the 1 MiB limit. The whole line is
        // dropped with one log entry, and the next line end lets PR 7 through as usual.
        const QByteArray endless(512 * 1024, 'x');
        for (int i = 0; i < 3; ++i)
            device.sendRaw(endless);
        device.sendRaw("\nPR 7\n");

        QTRY_COMPARE(rig.state.pitchRange(), 7);
        QCOMPARE(rig.state.deviceInfo().harmonyScaleIndex, 4);
        QCOMPARE(rig.state.deviceInfo().deviceName, QStringLiteral("A\uFFFDB"));
        QCOMPARE(rig.state.presets()[1].name, QString::fromUtf8("Caf\xc3\xa9 Bar \xf0\x9f\x8e\xb9"));
        QCOMPARE(rig.state.buttons()[0].value, button0);
        QCOMPARE(m_log.count(QStringLiteral("[RX] dropped a line longer than 1 MiB")), 1);
        QTRY_COMPARE(lines.size(), 6);
        QCOMPARE(lines.last().at(0).toString(), QStringLiteral("PR 7"));
    }

    // A character cut off by the end of one link must not spoil the first
    // line of the next.
    void partialCharacterEndsWithItsLink()
    {
        Rig rig;
        QCOMPARE(rig.connectNow(), std::nullopt);
        rig.device->sendRaw("NAME Caf\xc3");
        // The nine bytes must have been read before the link is closed; otherwise nothing would be
        // left over and the test would prove nothing.
        QTRY_VERIFY(m_log.contains(QStringLiteral("[RX] 9 bytes")));
        QCoro::waitFor(rig.manager.disconnectDevice());

        QCOMPARE(rig.connectNow(), std::nullopt);
        QCOMPARE(rig.state.deviceInfo().deviceName, rig.device->deviceInfo().deviceName);
    }

    // The document may carry presets of any length; activating one must
    // still fill exactly the twelve buttons.
    void shortPresetListsThenActivation()
    {
        Rig rig;
        QJsonObject document = rig.device->configDocument();
        // Preset 2 has three values and one stat, preset 3 fourteen values. Missing values come
        // out as -50 and missing stats as 0, so button 2 gets 9 with stat 0 and button 11 gets
        // -50; of preset 3, the values 13 and 14 are left out.
        document.insert(QStringLiteral("Preset 2"), QJsonArray{7, 8, 9});
        document.insert(QStringLiteral("Preset 2 Stats"), QJsonArray{1});
        document.insert(QStringLiteral("Preset 3"), QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        answerConfigWith(rig.device.get(), documentLine(document));
        QCOMPARE(rig.connectNow(), std::nullopt);

        rig.device->sendReport(QStringLiteral("P 2"));
        QTRY_COMPARE(rig.state.presets()[2].stat, 1);
        QCOMPARE(rig.state.buttons()[0].value, 7);
        QCOMPARE(rig.state.buttons()[0].stat, 1);
        QCOMPARE(rig.state.buttons()[2].value, 9);
        QCOMPARE(rig.state.buttons()[2].stat, 0);
        QCOMPARE(rig.state.buttons()[11].value, -50);

        rig.device->sendReport(QStringLiteral("P 3"));
        QTRY_COMPARE(rig.state.presets()[3].stat, 1);
        QCOMPARE(rig.state.presets()[2].stat, 0);
        QCOMPARE(rig.state.buttons()[11].value, 12);
    }

    void unplugThenOverlappingDisconnects()
    {
        Rig rig;
        QCOMPARE(rig.connectNow(), std::nullopt);
        QVERIFY(rig.manager.isPortStillPresent());
        rig.backend->unplug(kPort);
        QVERIFY(!rig.manager.isPortStillPresent());

        QSignalSpy changed(&rig.manager, &SerialManager::changed);
        // Both are called before the loop runs again, so the second meets a teardown in progress.
        // The port is closed once, and isConnected stays true until the teardown is done.
        auto first = rig.manager.disconnectDevice();
        auto second = rig.manager.disconnectDevice();
        QVERIFY(rig.manager.isConnected());
        // Bounded waits: a teardown that never finishes must fail, not hang.
        QTRY_VERIFY_WITH_TIMEOUT(first.isReady(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(second.isReady(), 1000);

        QCOMPARE(rig.device->closeCount(), 1);
        QVERIFY(!rig.manager.isConnected());
        QCOMPARE(rig.manager.portName(), std::nullopt);
        QVERIFY(!changed.isEmpty());
        QVERIFY(!rig.manager.isPortStillPresent());

        // With the link gone, the edit sends nothing: the device has still seen only CONFIG.
        rig.state.toggleButton(0);
        QCOMPARE(rig.device->receivedLines(), QStringList{QStringLiteral("CONFIG")});
    }

    // A teardown that waits for another one ends, and frees its frame, also
    // when the manager is destroyed while the first is still closing.
    void overlappingDisconnectsEndWhenTheManagerGoesAway()
    {
        auto rig = std::make_unique<Rig>();
        QCOMPARE(rig->connectNow(), std::nullopt);
        auto first = rig->manager.disconnectDevice();
        auto second = rig->manager.disconnectDevice();
        QVERIFY(!second.isReady());
        // Destroys the state, the manager and the backend while the teardown is under way. The
        // tasks are locals of the test and live on, so they can still be asked whether they ended.
        rig.reset();
        QTRY_VERIFY_WITH_TIMEOUT(first.isReady(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(second.isReady(), 1000);
    }
};

QTEST_GUILESS_MAIN(TestSerialManager)
#include "tst_serial_manager.moc"
