/*
 * Checks without hardware how BootMode::enterBootMode finds the port a device comes back on.
 * ScriptedPorts plays a list of port listings, one per look, and records the touches it is asked
 * for. Most tests pass it in with the names listed beforehand, wait for the coroutine to end, then
 * compare the port or the failure and the recorded touches with what the script should lead to.
 * The last test uses no script and calls the static functions on a name that does not exist.
 */
#include "core/update/boot_mode.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QTest>

using namespace qv;

namespace {

struct Port {
    QString name;
    std::optional<int> vendorId;
    std::optional<int> productId;
};
using Listing = QList<Port>;

// Answers each look at the port list with the next listing of a script (the
// last one repeats); ids are those of the listing seen last.
class ScriptedPorts final : public BootPorts {
public:
    // The script needs at least one listing, because portNames() indexes up to size - 1. Starting
    // from the first listing lets ids be asked for before any look.
    explicit ScriptedPorts(QList<Listing> script)
        : m_script(std::move(script))
        , m_current(m_script.value(0))
    {
    }

    QStringList portNames() override
    {
        // A script of three listings is read at index 0, 1, 2, 2, 2 and so on. Ids asked for
        // afterwards come from this same listing.
        m_current = m_script.at(std::min<qsizetype>(m_next++, m_script.size() - 1));
        QStringList names;
        for (const Port &port : m_current)
            names.append(port.name);
        return names;
    }
    std::optional<int> vendorId(const QString &name) override { return find(name).vendorId; }
    std::optional<int> productId(const QString &name) override { return find(name).productId; }
    QCoro::Task<> touch1200(QString name) override
    {
        touched.append(name);
        co_return;
    }

    QStringList touched;

private:
    Port find(const QString &name) const
    {
        for (const Port &port : m_current) {
            if (port.name == name)
                return port;
        }
        // An unlisted name gets no ids, just like a listed port that has none.
        return Port{name, std::nullopt, std::nullopt};
    }

    QList<Listing> m_script;
    qsizetype m_next = 0;
    Listing m_current;
};

const Port kSerial{"ttyS0", std::nullopt, std::nullopt};
const Port kApplication{"ttyACM0", 0x303A, 0x8161};
const Port kBootLoaderSameName{"ttyACM0", 0x303A, 0x1001};
const Port kBootLoaderNewName{"ttyACM1", 0x303A, 0x1001};
const Port kOtherVendor{"ttyUSB0", 0x10C4, 0xEA60};
const Port kWithoutIds{"ttyACM1", std::nullopt, std::nullopt};
// ttyACM0 is in this list, so its return is not a new name and has to be recognised some other
// way.
const QStringList kBefore{"ttyS0", "ttyACM0"};
// The real timing scaled down, so that a wait that runs out costs little.
const BootTiming kFast{3, std::chrono::milliseconds(120), std::chrono::milliseconds(3), std::chrono::milliseconds(15)};

} // namespace

// Lets a whole script travel as a test data column. The macro belongs at global scope, so it
// follows the closed namespace.
Q_DECLARE_METATYPE(QList<Listing>)

class BootModeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheBootPort_data();
    void findsTheBootPort();
    void unchangedPortGivesUpAfterThreeTouches();
    void vanishedPortIsNeverTouched();
    void unknownPortIsIgnored();
};

void BootModeTest::findsTheBootPort_data()
{
    QTest::addColumn<QList<Listing>>("script");
    QTest::addColumn<QString>("bootPort");
    QTest::addColumn<QStringList>("touched");

    QTest::newRow("new name") << QList<Listing>{{kSerial, kApplication}, {kSerial}, {kSerial, kBootLoaderNewName}}
                              << "ttyACM1" << QStringList{"ttyACM0"};
    // The other vendor's port is listed first, so taking the first new name would give ttyUSB0;
    // vendor 0x303A has to outweigh the order.
    QTest::newRow("Espressif vendor preferred among new ports")
        << QList<Listing>{{kSerial, kApplication}, {kSerial, kOtherVendor, kBootLoaderNewName}} << "ttyACM1"
        << QStringList{"ttyACM0"};
    // Neither new port has vendor 0x303A, so listing order decides and ttyUSB0 wins over ttyACM1.
    QTest::newRow("first new port when none is Espressif")
        << QList<Listing>{{kSerial, kApplication}, {kSerial, kOtherVendor, kWithoutIds}} << "ttyUSB0"
        << QStringList{"ttyACM0"};
    QTest::newRow("new port without USB ids")
        << QList<Listing>{{kSerial, kApplication}, {kSerial, kWithoutIds}} << "ttyACM1" << QStringList{"ttyACM0"};
    // The name is already in kBefore; what differs is the product id, 0x8161 before and 0x1001
    // after.
    QTest::newRow("same name back as boot loader")
        << QList<Listing>{{kSerial, kApplication}, {kSerial}, {kSerial, kBootLoaderSameName}} << "ttyACM0"
        << QStringList{"ttyACM0"};
    // kBefore names ttyACM0 but the first listing lacks it, so there is nothing to touch.
    QTest::newRow("port gone before the first attempt: no touch, still found")
        << QList<Listing>{{kSerial}, {kSerial}, {kSerial, kBootLoaderSameName}} << "ttyACM0" << QStringList{};
}

void BootModeTest::findsTheBootPort()
{
    QFETCH(QList<Listing>, script);
    QFETCH(QString, bootPort);
    QFETCH(QStringList, touched);
    ScriptedPorts ports(script);
    QElapsedTimer clock;
    clock.start();

    // waitFor runs an event loop until the task ends, so the local ports object outlives the
    // coroutine that points to it.
    const Result<QString> found = QCoro::waitFor(BootMode::enterBootMode("ttyACM0", kBefore, &ports, kFast));

    // The message may be built even when the check passes, so failure() is read only if there is
    // no port.
    QVERIFY2(found, qPrintable(found ? QString() : found.failure().cause));
    QCOMPARE(*found, bootPort);
    QCOMPARE(ports.touched, touched);
    // Only a lower bound is checked, so a slow machine cannot fail it.
    QVERIFY2(clock.elapsed() >= kFast.settle.count(), "the port must settle before it is reported");
}

// The device already ran its boot loader: an unchanged product id is no sign.
// Waits the full three attempts.
void BootModeTest::unchangedPortGivesUpAfterThreeTouches()
{
    // The single listing repeats for each look, so neither the names nor product id 0x1001 ever
    // change.
    ScriptedPorts ports({{kSerial, kBootLoaderSameName}});
    QElapsedTimer clock;
    clock.start();
    const Result<QString> found = QCoro::waitFor(BootMode::enterBootMode("ttyACM0", kBefore, &ports, kFast));
    QVERIFY(!found);
    QCOMPARE(found.failure().kind, Failure::Kind::bootMode);
    QCOMPARE(found.failure().text.english(),
             QStringLiteral("Could not switch the device to update mode.\nUnplug it, plug it "
                            "back in and try again."));
    QCOMPARE(found.failure().cause, QStringLiteral("boot port: none after 3 attempts; ttyACM0 was touched 3 times"));
    QCOMPARE(ports.touched, QStringList({"ttyACM0", "ttyACM0", "ttyACM0"}));
    QVERIFY2(clock.elapsed() >= 3 * kFast.wait.count(), "each attempt waits its full time");
}

// A port that never comes back is not touched, and the failure says so.
void BootModeTest::vanishedPortIsNeverTouched()
{
    // ttyS0 is in kBefore and must not be taken for a new port.
    ScriptedPorts ports({{kSerial}});
    const Result<QString> found = QCoro::waitFor(BootMode::enterBootMode("ttyACM0", kBefore, &ports, kFast));
    QVERIFY(!found);
    QCOMPARE(found.failure().cause,
             QStringLiteral("boot port: none after 3 attempts; ttyACM0 was never listed, so it was not touched"));
    QCOMPARE(ports.touched, QStringList());
}

// The real libserialport on a name that cannot be looked up.
void BootModeTest::unknownPortIsIgnored()
{
    QCoro::waitFor(BootMode::touch1200("/dev/qv-no-such-port"));
    QCOMPARE(BootMode::productId("/dev/qv-no-such-port"), std::nullopt);
    QCOMPARE(BootMode::vendorId("/dev/qv-no-such-port"), std::nullopt);
}

// waitFor needs the event loop of a QCoreApplication, but no GUI.
QTEST_GUILESS_MAIN(BootModeTest)
#include "tst_boot_mode.moc"
