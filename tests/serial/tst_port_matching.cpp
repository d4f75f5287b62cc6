/*
 * Checks which serial ports are taken for the device and in what order they come back. The
 * data-driven test passes one made-up port at a time to the static filter, which needs no backend.
 * The order test goes through a whole manager fed by a simulated backend. The last test asks the
 * real backend of the machine it runs on, so it can only check rules that hold for whatever ports
 * are there.
 */
#include "app/serial/libserialport_backend.h"
#include "app/serial/serial_manager.h"
#include "tools/device_simulator/simulated_port_backend.h"

#include <QSet>
#include <QTest>

using qv::SerialManager;
using qv::SerialPortInfo;
using qv::sim::SimulatedPortBackend;

// Makes the struct known to Qt's metatype system, which addColumn and QFETCH use to carry it in a
// data table.
Q_DECLARE_METATYPE(qv::SerialPortInfo)

namespace {

// The port name is the same in each row, so a verdict can only come from the description, the
// product and the ids.
SerialPortInfo port(QString description, std::optional<QString> product, std::optional<int> vendorId,
                    std::optional<int> productId)
{
    return SerialPortInfo{QStringLiteral("/dev/ttyACM0"), std::move(description), std::move(product), vendorId,
                          productId};
}

} // namespace

class TestPortMatching : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recognisesTheDevice_data()
    {
        QTest::addColumn<SerialPortInfo>("info");
        QTest::addColumn<bool>("kept");

        const auto qv = QStringLiteral("QV-USB Controller");
        const auto other = QStringLiteral("USB JTAG/serial debug unit");
        QTest::newRow("marker in product") << port(other, qv, 0x303A, 0x8161) << true;
        // The marker counts in the description too, and letter case does not matter.
        QTest::newRow("marker in description, lower case, no product")
            << port(QStringLiteral("my qv-usb port"), std::nullopt, 0x303A, 0x8161) << true;
        QTest::newRow("marker in mixed case") << port(other, QStringLiteral("Qv-Usb"), 0x303A, 0x8161) << true;
        // 0x1001 is accepted beside 0x8161, but still only together with the marker.
        QTest::newRow("boot loader product id") << port(other, qv, 0x303A, 0x1001) << true;
        QTest::newRow("right ids, no marker") << port(other, QStringLiteral("ESP32-S3"), 0x303A, 0x8161) << false;
        QTest::newRow("right ids, absent product, no marker") << port(other, std::nullopt, 0x303A, 0x8161) << false;
        QTest::newRow("marker, other vendor") << port(other, qv, 0x10C4, 0x8161) << false;
        QTest::newRow("marker, other product") << port(other, qv, 0x303A, 0x1002) << false;
        QTest::newRow("marker, not a USB port") << port(qv, qv, std::nullopt, std::nullopt) << false;
        // Product and description must be searched one by one: joined as "QV-" + "USB" they would
        // form the marker and let this port through.
        QTest::newRow("marker only across the join")
            << port(QStringLiteral("USB"), QStringLiteral("QV-"), 0x303A, 0x8161) << false;
    }

    void recognisesTheDevice()
    {
        QFETCH(SerialPortInfo, info);
        QFETCH(bool, kept);
        QCOMPARE(SerialManager::filterQvUsbPorts({info}).size(), kept ? 1 : 0);
    }

    void keepsTheSystemOrder()
    {
        auto *backend = new SimulatedPortBackend;
        SerialPortInfo plain{QStringLiteral("/dev/ttyS0"), QStringLiteral("ttyS0"), std::nullopt, std::nullopt,
                             std::nullopt};
        SerialPortInfo boot = SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM1"));
        // The second accepted product id, so this port must survive the filter as well.
        boot.productId = 0x1001;
        backend->plug({SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM7")), nullptr, true});
        backend->plug({plain, nullptr, true});
        backend->plug({boot, nullptr, true});
        SerialManager manager(std::unique_ptr<qv::SerialPortBackend>{backend});

        QStringList names;
        for (const SerialPortInfo &info : manager.findQvUsbPorts())
            names.append(info.name);
        // The plain port drops out and ACM7 stays ahead of ACM1, as plugged. Sorting by name would
        // swap them and fail here.
        QCOMPARE(names, (QStringList{QStringLiteral("/dev/ttyACM7"), QStringLiteral("/dev/ttyACM1")}));
    }

    // The real listing on this machine: ids come in pairs, names are unique.
    void systemListingIsConsistent()
    {
        const QList<SerialPortInfo> ports = qv::LibSerialPortBackend().listPorts();
        if (ports.isEmpty())
            QSKIP("this machine lists no serial ports");
        QSet<QString> names;
        for (const SerialPortInfo &info : ports) {
            QVERIFY(!info.name.isEmpty());
            QVERIFY(!info.description.isEmpty());
            // Either both ids are present, as for a USB port, or neither is.
            QCOMPARE(info.vendorId.has_value(), info.productId.has_value());
            QVERIFY2(!names.contains(info.name), qPrintable(info.name));
            names.insert(info.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestPortMatching)
#include "tst_port_matching.moc"
