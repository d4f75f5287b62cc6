/*
 * Checks how a serial port is judged to be the controller or not, from its USB ids and its texts,
 * and what the user is told about it. A table of made-up ports goes through both the verdict and
 * the manager's filter, so that the two cannot drift apart. The listing test compares the whole
 * printed text for a mix of ports, and the order test asks a SerialManager that sits on a
 * simulated backend. The last test reads the machine's real ports, so it checks rules that hold
 * for any listing instead of fixed values.
 */
#include "core/serial/libserialport_backend.h"
#include "core/serial/port_listing.h"
#include "core/serial/port_matching.h"
#include "core/serial/serial_manager.h"
#include "simulator/simulated_port_backend.h"

#include <QSet>
#include <QTest>

using qv::PortMatch;
using qv::SerialManager;
using qv::SerialPortInfo;
using qv::sim::SimulatedPortBackend;

// Test data passes through QVariant, which needs a meta type for each column's type.
Q_DECLARE_METATYPE(qv::SerialPortInfo)
Q_DECLARE_METATYPE(qv::PortMatch)

namespace {

// The name is the same for each row of the table, so a differing verdict can come only from the
// texts and the ids.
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
        QTest::addColumn<PortMatch>("match");

        const auto qv = QStringLiteral("QV-USB Controller");
        const auto other = QStringLiteral("USB JTAG/serial debug unit");
        QTest::newRow("marker in product") << port(other, qv, 0x303A, 0x8161) << PortMatch::qvUsb;
        QTest::newRow("marker in description, lower case, no product")
            << port(QStringLiteral("my qv-usb port"), std::nullopt, 0x303A, 0x8161) << PortMatch::qvUsb;
        QTest::newRow("marker in mixed case")
            << port(other, QStringLiteral("Qv-Usb"), 0x303A, 0x8161) << PortMatch::qvUsb;
        // The boot loader's product id counts as a match when the marker is there. The same id
        // without the marker is what the listing below calls update mode.
        QTest::newRow("boot loader product id") << port(other, qv, 0x303A, 0x1001) << PortMatch::qvUsb;
        QTest::newRow("right ids, no marker")
            << port(other, QStringLiteral("ESP32-S3"), 0x303A, 0x8161) << PortMatch::noMarker;
        QTest::newRow("right ids, absent product, no marker")
            << port(other, std::nullopt, 0x303A, 0x8161) << PortMatch::noMarker;
        // In this row and the next two the marker is present but the ids are wrong or absent: the
        // marker alone does not make a match.
        QTest::newRow("marker, other vendor") << port(other, qv, 0x10C4, 0x8161) << PortMatch::otherVendor;
        QTest::newRow("marker, other product") << port(other, qv, 0x303A, 0x1002) << PortMatch::otherProduct;
        QTest::newRow("marker, not a USB port") << port(qv, qv, std::nullopt, std::nullopt) << PortMatch::notUsb;
        // Product and description joined without a gap would read "QV-USB", but neither text holds
        // the marker by itself, so this must not match.
        QTest::newRow("marker only across the join")
            << port(QStringLiteral("USB"), QStringLiteral("QV-"), 0x303A, 0x8161) << PortMatch::noMarker;
    }

    void recognisesTheDevice()
    {
        QFETCH(SerialPortInfo, info);
        QFETCH(PortMatch, match);
        QCOMPARE(qv::matchQvUsbPort(info), match);
        // The filter must agree with the verdict: one port goes in, and it comes out only as
        // qvUsb.
        QCOMPARE(SerialManager::filterQvUsbPorts({info}).size(), match == PortMatch::qvUsb ? 1 : 0);
    }

    // What --list-ports prints: every port, the verdict and its reason, and the port connected by itself.
    void listingSaysWhyEachPortIsOrIsNotPicked()
    {
        SerialPortInfo builtIn{QStringLiteral("/dev/ttyS0"), QStringLiteral("ttyS0"), std::nullopt, std::nullopt,
                               std::nullopt};
        SerialPortInfo adapter{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB Serial"), std::nullopt, 0x1A86,
                               0x7523};
        SerialPortInfo devBoard{QStringLiteral("/dev/ttyACM2"), QStringLiteral("USB JTAG/serial debug unit"),
                                QStringLiteral("USB JTAG/serial debug unit"), 0x303A, 0x1001};
        // Starts as a simulated controller and changes just the product id, so the reason in the
        // listing can only be that id. 0x0002 also shows that ids are padded to four digits.
        SerialPortInfo otherProduct = qv::sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM3"));
        otherProduct.productId = 0x0002;
        SerialPortInfo controller = qv::sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM0"));
        // In the product name set below, the literal is split after \x07 because the C of
        // "Controller" would otherwise be read as one more hex digit. Escape and bell each come
        // out as U+FFFD and the printable rest stays.
        SerialPortInfo second = qv::sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM1"));
        // A device's texts reach the terminal without their control characters.
        second.productName = QStringLiteral("QV-USB \x1b]0;owned\x07"
                                            "Controller");

        // Goes into the closing sentence when a boot loader is the only candidate. In the first
        // listing a controller is picked, so devBoard's presence does not bring the hint up.
        const QString hint = QStringLiteral("the connect screen installs its firmware again");
        QCOMPARE(qv::portListing({builtIn, adapter, devBoard, otherProduct, controller, second},
                                 QStringLiteral("the editor"), hint)
                     .english(),
                 QStringLiteral("/dev/ttyS0: not picked: not a USB port\n"
                                "    description  ttyS0\n"
                                "    USB product  none\n"
                                "    USB ids      none\n"
                                "/dev/ttyUSB0: not picked: USB vendor id 1a86 is not 303a\n"
                                "    description  USB Serial\n"
                                "    USB product  none\n"
                                "    USB ids      1a86:7523\n"
                                "/dev/ttyACM2: a controller in update mode (the chip's boot loader)\n"
                                "    description  USB JTAG/serial debug unit\n"
                                "    USB product  USB JTAG/serial debug unit\n"
                                "    USB ids      303a:1001\n"
                                "/dev/ttyACM3: not picked: USB product id 0002 is neither 8161 nor 1001\n"
                                "    description  QV-USB Controller\n"
                                "    USB product  QV-USB Controller\n"
                                "    USB ids      303a:0002\n"
                                "/dev/ttyACM0: picked\n"
                                "    description  QV-USB Controller\n"
                                "    USB product  QV-USB Controller\n"
                                "    USB ids      303a:8161\n"
                                "/dev/ttyACM1: picked after /dev/ttyACM0, which the editor connects to first\n"
                                "    description  QV-USB Controller\n"
                                "    USB product  QV-USB \uFFFD]0;owned\uFFFDController\n"
                                "    USB ids      303a:8161\n"
                                "\n"
                                "/dev/ttyACM0 is the port that the editor connects to by itself.\n"));

        // Ports were found but none fits, so this follows the entries after a blank line. With no
        // ports at all, the last check expects another text that stands alone.
        const QString noController = QStringLiteral(
            "No port looks like a QV controller, which needs USB vendor id 303a, product id 8161 or 1001, and "
            "\"QV-USB\" in its USB product or description.\n");
        QVERIFY(qv::portListing({builtIn, adapter}, QStringLiteral("the editor"), hint)
                    .english()
                    .endsWith("\n\n" + noController));
        // A controller that waits in its boot loader, and no other.
        QVERIFY(qv::portListing({builtIn, devBoard}, QStringLiteral("the editor"), hint)
                    .english()
                    .endsWith("\n\n/dev/ttyACM2 is a controller waiting in update mode; the connect screen installs "
                              "its firmware again.\n"));
        // The controller's firmware may use the boot loader's ids with its own texts: a controller, picked.
        SerialPortInfo sameIds = controller;
        // Ids 303a:1001 fit both a boot loader and a controller; the marker in the texts decides.
        // devBoard has the same ids without it and is listed as in update mode.
        sameIds.productId = 0x1001;
        QVERIFY(!qv::looksLikeBootLoader(sameIds));
        QVERIFY(qv::portListing({sameIds}, QStringLiteral("the editor"), hint)
                    .english()
                    .startsWith("/dev/ttyACM0: picked\n"));
        QCOMPARE(qv::portListing({}, QStringLiteral("the editor"), hint).english(),
                 QStringLiteral("No serial ports found. A QV controller shows up with USB vendor id 303a, product id "
                                "8161 or 1001, and \"QV-USB\" in its USB product or description.\n"));
    }

    void keepsTheSystemOrder()
    {
        // A bare pointer, since the test still plugs ports in after making it; the manager takes
        // ownership below, so nothing here deletes it.
        auto *backend = new SimulatedPortBackend;
        SerialPortInfo plain{QStringLiteral("/dev/ttyS0"), QStringLiteral("ttyS0"), std::nullopt, std::nullopt,
                             std::nullopt};
        SerialPortInfo boot = SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM1"));
        boot.productId = 0x1001;
        // ttyACM7 goes in before ttyACM1, so a list sorted by name would come out the other way
        // round.
        backend->plug({SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM7")), nullptr, true});
        backend->plug({plain, nullptr, true});
        backend->plug({boot, nullptr, true});
        SerialManager manager(std::unique_ptr<qv::SerialPortBackend>{backend});

        QStringList names;
        for (const SerialPortInfo &info : manager.findQvUsbPorts())
            names.append(info.name);
        QCOMPARE(names, (QStringList{QStringLiteral("/dev/ttyACM7"), QStringLiteral("/dev/ttyACM1")}));
    }

    // The real listing on this machine: ids come in pairs, names are unique.
    void systemListingIsConsistent()
    {
        const QList<SerialPortInfo> ports = qv::LibSerialPortBackend().listPorts();
        // Skipped rather than passed: with no ports the loop below would check nothing.
        if (ports.isEmpty())
            QSKIP("this machine lists no serial ports");
        QSet<QString> names;
        for (const SerialPortInfo &info : ports) {
            QVERIFY(!info.name.isEmpty());
            QVERIFY(!info.description.isEmpty());
            QCOMPARE(info.vendorId.has_value(), info.productId.has_value());
            QVERIFY2(!names.contains(info.name), qPrintable(info.name));
            names.insert(info.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestPortMatching)
#include "tst_port_matching.moc"
