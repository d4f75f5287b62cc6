/*
 * Drives the simulated device with raw bytes and checks three things: the bytes it sends back, the
 * state it keeps and the lines it records. A signal spy on transmit is set up before the bytes go
 * in, because it only sees later emissions. No event loop runs in these tests, so the device has
 * to answer before receive returns. Most checks of state go through configDocument, the rest
 * through accessors such as presets and transpose.
 */
#include "simulator/simulated_device.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using qv::sim::SimulatedDevice;

namespace {

// Everything the device sent, as one text.
QString sent(const QSignalSpy &transmits)
{
    // The pieces are joined before decoding, so a UTF-8 character split between two transmits
    // still comes out whole.
    QByteArray bytes;
    for (const QList<QVariant> &call : transmits)
        bytes += call.at(0).toByteArray();
    return QString::fromUtf8(bytes);
}

} // namespace

// The simulator stands in for the device in other tests and in the demo, so
// its protocol must be right for those to mean anything.
class TestSimulatedDevice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is one command line, the keyboard mode it meets, the reply and one value of the
    // configuration document afterwards. An empty reply means that nothing may be sent. An index
    // of -1 means that the key holds a single value instead of an array.
    void appliesCommands_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<qint64>("keyboardMode");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QJsonValue>("expected");

        const qint64 open = 0;
        const qint64 restricted = SimulatedDevice::kRestrictedKeyboardMode;
        QTest::newRow("B toggles") << "B 3" << open << ""
                                   << "Notes Stat" << 3 << QJsonValue(1);
        QTest::newRow("BV accepted") << "BV 3 -7" << open << "OK"
                                     << "Notes" << 3 << QJsonValue(-7);
        // In the restricted mode this value is refused, and the note must keep its starting value
        // of -50.
        QTest::newRow("BV refused") << "BV 3 -25" << restricted << "NO"
                                    << "Notes" << 3 << QJsonValue(-50);
        // Valid indexes end at 11. The last note is checked to still hold 16, so an index that is
        // too large must not be clamped onto it.
        QTest::newRow("BV index 12") << "BV 12 1" << open << "NO"
                                     << "Notes" << 11 << QJsonValue(16);
        // A number too large for 64 bits must be refused, not wrapped or cut to the limit.
        QTest::newRow("BV beyond 64 bits") << "BV 3 99999999999999999999" << open << "NO"
                                           << "Notes" << 3 << QJsonValue(-50);
        QTest::newRow("P activates") << "P 2" << open << "OK"
                                     << "Presets Stat" << 2 << QJsonValue(1);
        // Preset 0 is active in a new device, as the last row shows, so choosing it again turns it
        // off.
        QTest::newRow("P deactivates the active one") << "P 0" << open << "OK"
                                                      << "Presets Stat" << 0 << QJsonValue(0);
        QTest::newRow("P refused") << "P 9" << restricted << "NO"
                                   << "Presets Stat" << 9 << QJsonValue(0);
        // Blanks around the name are dropped, while the two between the words stay.
        QTest::newRow("PN keeps inner blanks") << "PN 4  Bass  Lead " << open << ""
                                               << "Presets Names" << 4 << QJsonValue("Bass  Lead");
        // The first number is the preset and the twelve after it are its values, so slot 11
        // receives 12.
        QTest::newRow("PV twelve") << "PV 1 1 2 3 4 5 6 7 8 9 10 11 12" << open << ""
                                   << "Preset 1" << 11 << QJsonValue(12);
        // With fewer than twelve values nothing is stored: slot 0 stays at -50 instead of becoming
        // 1.
        QTest::newRow("PV three ignored") << "PV 1 1 2 3" << open << ""
                                          << "Preset 1" << 0 << QJsonValue(-50);
        QTest::newRow("PS twelve") << "PS 1 1 1 1 1 1 1 1 1 1 1 1 1" << open << ""
                                   << "Preset 1 Stats" << 1 << QJsonValue(1);
        QTest::newRow("T up") << "T 1" << open << "OK"
                              << "Transpose" << -1 << QJsonValue(1);
        QTest::newRow("T bad digit") << "T 2" << open << "NO"
                                     << "Transpose" << -1 << QJsonValue(0);
        // 0 means down, so the octave goes from 0 to -1. The restricted mode does not block it.
        QTest::newRow("TO down") << "TO 0" << restricted << "OK"
                                 << "Octave" << -1 << QJsonValue(-1);
        QTest::newRow("K selects a mode") << "K 0 6" << open << "OK"
                                          << "Keys" << 0 << QJsonValue(6);
        QTest::newRow("K unknown mode") << "K 0 99" << open << "NO"
                                        << "Keys" << 0 << QJsonValue(0);
        QTest::newRow("K refused resets the buttons") << "K 0 99" << open << "NO"
                                                      << "Notes Stat" << 0 << QJsonValue(0);
        // Only the first number differs in kind from the accepted "K 0 6": key 1 is refused and
        // the mode of key 0 stays 0.
        QTest::newRow("K other key") << "K 1 2" << open << "NO"
                                     << "Keys" << 0 << QJsonValue(0);
        QTest::newRow("CANCEL") << "CANCEL" << open << ""
                                << "Presets Stat" << 0 << QJsonValue(0);
        QTest::newRow("NAME") << "NAME  Studio B" << open << ""
                              << "Device name" << -1 << QJsonValue("Studio B");
        QTest::newRow("PR") << "PR 12" << open << ""
                            << "Pitch Range" << -1 << QJsonValue(12);
        // The key must match the document letter for letter, since a missing key gives an
        // undefined value. The mode is stored as a JSON boolean, so the number 1 would not compare
        // equal to true.
        QTest::newRow("HMode") << "HMode 1" << open << ""
                               << "HARMONTY_MODE" << -1 << QJsonValue(true);
        QTest::newRow("HKey") << "HKey 5" << open << ""
                              << "HARMONY_KEY_INDEX" << -1 << QJsonValue(5);
        QTest::newRow("HScale") << "HScale 3" << open << ""
                                << "HARMONY_SCALE_INDEX" << -1 << QJsonValue(3);
        QTest::newRow("HStats") << "HStats 0 0 1 1" << open << ""
                                << "HARMONY_NOTES_STATS" << 3 << QJsonValue(1);
        // -1 is a legal entry and must not stop the later numbers from being read.
        QTest::newRow("HIndexes") << "HIndexes -1 4 -1 7" << open << ""
                                  << "HARMONY_NOTES_INDEXES" << 3 << QJsonValue(7);
        QTest::newRow("HChannels") << "HChannels 1 2 3 16" << open << ""
                                   << "HARMONY_NOTES_CHANNELS" << 3 << QJsonValue(16);
        // Command names are case-sensitive. An unknown one gets no reply, not even "NO", and
        // preset 0 stays active.
        QTest::newRow("lower case ignored") << "cancel" << open << ""
                                            << "Presets Stat" << 0 << QJsonValue(1);
    }

    void appliesCommands()
    {
        QFETCH(QString, line);
        QFETCH(qint64, keyboardMode);
        QFETCH(QString, reply);
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(QJsonValue, expected);

        SimulatedDevice device;
        // Set before the line is sent, because the mode decides whether some commands are refused.
        device.setKeyboardMode(keyboardMode);
        QSignalSpy transmits(&device, &SimulatedDevice::transmit);
        // Ends in "\r\n" although the replies end in "\n" alone; the carriage return must not
        // reach the recorded line.
        device.receive(line.toUtf8() + "\r\n");

        QCOMPARE(sent(transmits), reply.isEmpty() ? QString() : reply + u'\n');
        const QJsonValue value = device.configDocument().value(key);
        QCOMPARE(index < 0 ? value : value.toArray().at(index), expected);
        QCOMPARE(device.receivedLines(), QStringList{line.trimmed()});
    }

    void confirmationsCanGoUnanswered()
    {
        SimulatedDevice device;
        // The commands must still take effect; only their "OK" is held back.
        device.setConfirmations(SimulatedDevice::Confirmations::Unanswered);
        QSignalSpy transmits(&device, &SimulatedDevice::transmit);
        device.receive("P 2\nT 1\n");
        QVERIFY(transmits.isEmpty());
        QCOMPARE(device.presets()[2].stat, 1);
        QCOMPARE(device.transpose(), 1);
    }

    void configReplyInPiecesAfterReports()
    {
        SimulatedDevice device;
        device.setConfigChunks(3);
        device.setReportsBeforeConfig({QStringLiteral("PR 9")});
        QSignalSpy transmits(&device, &SimulatedDevice::transmit);
        // Lines arrive in any chunking.
        device.receive("CON");
        device.receive("FIG\n");

        // One report and three pieces of the document.
        QCOMPARE(transmits.size(), 4);
        QCOMPARE(transmits.at(0).at(0).toByteArray(), QByteArray("PR 9\n"));
        // Skips the five characters of "PR 9\n", which leaves the document alone.
        const QString reply = sent(transmits).mid(5);
        QVERIFY(reply.endsWith(u"\r\n"));
        // The only line break is the final one, so a reader can treat the whole document as one
        // line.
        QCOMPARE(reply.count(u'\n'), 1);
        QJsonParseError error;
        const QJsonObject document = QJsonDocument::fromJson(reply.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The report sent beforehand also changed the device, so the document has to agree with
        // it.
        QCOMPARE(document.value(QStringLiteral("Pitch Range")).toInt(), 9);
        QCOMPARE(document.value(QStringLiteral("Keys 1")).toArray().size(), device.keyboardModes().size());
        QCOMPARE(document.value(QStringLiteral("Presets Names")).toArray().size(), 12);
        QCOMPARE(document.value(QStringLiteral("Preset 11 Stats")).toArray().size(), 12);
    }

    void silentAnswersNothing()
    {
        SimulatedDevice device;
        device.setSilent(true);
        QSignalSpy transmits(&device, &SimulatedDevice::transmit);
        device.receive("CONFIG\nP 1\n");
        QVERIFY(transmits.isEmpty());
        // Silence stops the answers, not the recording of lines.
        QCOMPARE(device.receivedLines(), (QStringList{QStringLiteral("CONFIG"), QStringLiteral("P 1")}));
    }
};

QTEST_GUILESS_MAIN(TestSimulatedDevice)
#include "tst_simulated_device.moc"
