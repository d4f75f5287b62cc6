// The keys of a scale sent to the simulated controller: onto the buttons
// with the editor's confirmed edits, and into a preset as the save dialog
// sends one.

#include "core/tuning/key_mapping.h"
#include "core/tuning/scala_scale.h"
#include "core/tuning/tuning_edits.h"
#include "tests/support/fixtures/connected_dialog_fixture.h"

#include <QCoroTask>
#include <QTest>

using namespace qv;

namespace {

TwelveKeys keysOf(const QByteArray &file)
{
    const Result<ScalaScale> scale = readScalaText(file);
    const Result<TwelveKeys> keys = scale ? placeOnKeys(*scale, 0) : Result<TwelveKeys>(scale.failure());
    return keys ? *keys : TwelveKeys{};
}

const ActionName imported{ActionName::Kind::import, QStringLiteral("rast.scl")};

const QByteArray rast = "Rast\n7\n200.0\n350.0\n500.0\n700.0\n900.0\n1050.0\n2/1\n";
const QByteArray justThirds = "Just thirds\n3\n6/5\n5/4\n2/1\n"; // D# 16, E -14

QString keysText(const std::array<ButtonModel, 12> &buttons)
{
    QStringList keys;
    for (const ButtonModel &button : buttons)
        keys.append(QStringLiteral("%1%2").arg(button.stat == 1 ? QStringLiteral("+") : QString()).arg(button.value));
    return keys.join(u' ');
}

} // namespace

class TuningEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsOnlyWhatDiffers();
    void leavesRefusedKeysOff();
    void reportsKeysNotAnswered();
    void storesThePresetAsTheSaveDialogDoes();
};

void TuningEditsTest::sendsOnlyWhatDiffers()
{
    test::ConnectedDialogFixture fixture;
    QCOMPARE(fixture.start(), QString());
    const qsizetype handshake = fixture.device->receivedLines().size();

    // The simulated controller starts with preset 0 on the buttons:
    // -20 -50 -6 -50 8 15 -50 -12 -50 2 -50 16, on at C D E F G A B. A key
    // to be switched off goes off before its value changes; E and B stay on.
    const ButtonsSent sent = QCoro::waitFor(sendToButtons(*fixture.appState, keysOf(rast), imported));
    QVERIFY(sent.refused.isEmpty());
    QVERIFY(sent.unanswered.isEmpty());
    QCOMPARE(fixture.device->receivedLines().mid(handshake),
             QStringList({"B 0", "BV 0 0", "BV 1 0", "B 2", "BV 2 0", "BV 3 0", "BV 4 -50", "B 5", "BV 5 0", "BV 6 0",
                          "B 7", "BV 7 0", "BV 8 0", "B 9", "BV 9 0", "BV 10 0", "BV 11 -50"}));
    const QString rastKeys = QStringLiteral("0 0 0 0 +-50 0 0 0 0 0 0 +-50");
    QCOMPARE(keysText(fixture.appState->buttons()), rastKeys);
    QTRY_COMPARE(keysText(fixture.device->buttons()), rastKeys);

    // A key is switched on only once its value has taken (D#).
    const qsizetype before = fixture.device->receivedLines().size();
    QCoro::waitFor(sendToButtons(*fixture.appState, keysOf(justThirds), imported));
    QCOMPARE(fixture.device->receivedLines().mid(before),
             QStringList({"BV 3 16", "B 3", "BV 4 -14", "B 11", "BV 11 0"}));
    QTRY_COMPARE(keysText(fixture.device->buttons()), QStringLiteral("0 0 0 +16 +-14 0 0 0 0 0 0 0"));

    const qsizetype again = fixture.device->receivedLines().size();
    QCoro::waitFor(sendToButtons(*fixture.appState, keysOf(justThirds), imported));
    QCOMPARE(fixture.device->receivedLines().size(), again);
}

void TuningEditsTest::leavesRefusedKeysOff()
{
    test::ConnectedDialogFixture fixture;
    QCOMPARE(fixture.start(), QString());
    QCoro::waitFor(sendToButtons(*fixture.appState, keysOf(justThirds), imported));
    // A mode that refuses values beyond ±24: Rast's half-flats on E and B.
    QVERIFY(QCoro::waitFor(fixture.appState->setKey1(sim::SimulatedDevice::kRestrictedKeyboardMode)));

    const ButtonsSent sent = QCoro::waitFor(sendToButtons(*fixture.appState, keysOf(rast), imported));
    QCOMPARE(sent.refused, QList<int>({4, 11}));
    QVERIFY(sent.unanswered.isEmpty());
    QCOMPARE(fixture.appState->actionError().value_or(ShownText()).english(),
             std::optional<QString>(QStringLiteral("Scale value out of range for current keyboard mode.")));
    // E was on with -14: it goes off rather than sound with a value that is
    // not the scale's.
    const QString expected = QStringLiteral("0 0 0 0 -14 0 0 0 0 0 0 0");
    QCOMPARE(keysText(fixture.appState->buttons()), expected);
    QTRY_COMPARE(keysText(fixture.device->buttons()), expected);
}

void TuningEditsTest::reportsKeysNotAnswered()
{
    test::ConnectedDialogFixture fixture;
    QCOMPARE(fixture.start(), QString());
    QCoro::waitFor(sendToButtons(*fixture.appState, keysOf(rast), imported));
    fixture.device->setConfirmations(sim::SimulatedDevice::Confirmations::Unanswered);

    // One value to change, so the wait of two seconds comes once.
    const QByteArray rastWithSharpE = "Rast\n7\n200.0\n360.0\n500.0\n700.0\n900.0\n1050.0\n2/1\n";
    const ButtonsSent sent = QCoro::waitFor(sendToButtons(*fixture.appState, keysOf(rastWithSharpE), imported));
    QVERIFY(sent.refused.isEmpty());
    QCOMPARE(sent.unanswered, QList<int>({4}));
    QCOMPARE(fixture.appState->buttons().at(4).stat, 0);
}

void TuningEditsTest::storesThePresetAsTheSaveDialogDoes()
{
    test::ConnectedDialogFixture fixture;
    QCOMPARE(fixture.start(), QString());
    const qsizetype handshake = fixture.device->receivedLines().size();
    const QString name = fixture.appState->presets().at(3).name;
    const QString buttons = keysText(fixture.appState->buttons());

    sendToPreset(*fixture.appState, 3, keysOf(rast), imported);
    QTRY_COMPARE(fixture.device->receivedLines().mid(handshake),
                 QStringList({QStringLiteral("PN 3 ") + name, QStringLiteral("PV 3 0 0 0 0 -50 0 0 0 0 0 0 -50"),
                              QStringLiteral("PS 3 0 0 0 0 1 0 0 0 0 0 0 1")}));
    const PresetModel &preset = fixture.appState->presets().at(3);
    QCOMPARE(preset.name, name);
    QCOMPARE(preset.values, QList<qint64>({0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50}));
    QCOMPARE(preset.stats, QList<qint64>({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    // The buttons are not touched.
    QCOMPARE(keysText(fixture.appState->buttons()), buttons);
}

QTEST_MAIN(TuningEditsTest)
#include "tst_tuning_edits.moc"
