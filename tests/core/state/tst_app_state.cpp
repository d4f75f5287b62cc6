#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "tests/support/fixtures/fake_serial_link.h"
#include "tests/support/fixtures/state_fields.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace qv;

class TestAppState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        manager = std::make_unique<SerialManager>(std::make_unique<test::FakeBackend>());
        state = std::make_unique<AppState>(*manager);
    }

    void cleanup()
    {
        state.reset();
        manager.reset();
    }

    void startsWithDefaults()
    {
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(state->buttons()[i].value, -50);
            QCOMPARE(state->buttons()[i].stat, 0);
            const PresetModel &preset = state->presets()[i];
            QCOMPARE(preset.name, QStringLiteral("Preset %1").arg(i + 1));
            QCOMPARE(preset.values, QList<qint64>(12, -50));
            QCOMPARE(preset.stats, QList<qint64>(12, 0));
            QCOMPARE(preset.stat, 0);
        }
        QCOMPARE(state->harmonyStats(), (QList<qint64>{0, 0, 0, 0}));
        QCOMPARE(state->harmonyNoteIndexes(), (QList<qint64>{-1, -1, -1, -1}));
        QCOMPARE(state->harmonyChannels(), (QList<qint64>{1, 1, 1, 1}));
        QCOMPARE(state->pitchRange(), 2);
        QCOMPARE(state->transpose(), 0);
        QCOMPARE(state->octave(), 0);
        QCOMPARE(state->harmonyMode(), false);
        QCOMPARE(state->presetPage(), 0);
        QCOMPARE(state->isConnected(), false);
        QVERIFY(!state->actionError());
        QCOMPARE(state->deviceInfo().key1Index, -1);
        QVERIFY(state->deviceInfo().keys1.isEmpty());
        QVERIFY(state->deviceInfo().deviceName.isEmpty());
    }

    void showOctaveControl_data()
    {
        QTest::addColumn<QStringList>("keys1");
        QTest::addColumn<qint64>("key1Index");
        QTest::addColumn<bool>("shown");

        const QStringList modes{QStringLiteral("NONE"),           QStringLiteral("SWAM STRINGS"),
                                QStringLiteral("SWAM BRASS"),     QStringLiteral("KONTAKT Script"),
                                QStringLiteral("IN/OUT MODE"),    QStringLiteral("MPE MODE"),
                                QStringLiteral("none"),           QStringLiteral("SWAM"),
                                QStringLiteral("KONTAKT SCRIPT"), QStringLiteral("MPE MODE ")};
        for (int i = 0; i < 6; ++i)
            QTest::addRow("%s", qPrintable(modes[i])) << modes << qint64(i) << true;
        QTest::newRow("lower case") << modes << qint64(6) << false;
        QTest::newRow("missing word") << modes << qint64(7) << false;
        QTest::newRow("other letter case") << modes << qint64(8) << false;
        QTest::newRow("trailing blank") << modes << qint64(9) << false;
        QTest::newRow("no mode selected") << modes << qint64(-1) << false;
        QTest::newRow("index equals length") << modes << qint64(modes.size()) << false;
        QTest::newRow("no modes at all") << QStringList{} << qint64(0) << false;
    }

    void showOctaveControl()
    {
        QFETCH(QStringList, keys1);
        QFETCH(qint64, key1Index);
        QFETCH(bool, shown);

        QJsonArray names;
        for (const QString &name : keys1)
            names.append(name);
        QVERIFY(state->applyDeviceJson(
            QJsonObject{{QStringLiteral("Keys"), QJsonArray{key1Index}}, {QStringLiteral("Keys 1"), names}}));
        QCOMPARE(state->showOctaveControl(), shown);
    }

    void setConnectedAnnouncesAndClearsIdentityOnlyWhenLost()
    {
        QVERIFY(state->applyDeviceJson(QJsonObject{{QStringLiteral("Keys"), QJsonArray{2}},
                                                   {QStringLiteral("Keys 1"), QJsonArray{"A", "B", "NONE"}},
                                                   {QStringLiteral("Device name"), "Stage"},
                                                   {QStringLiteral("HARMONY_KEY_INDEX"), 4},
                                                   {QStringLiteral("Notes"), QJsonArray{12}},
                                                   {QStringLiteral("Transpose"), 5},
                                                   {QStringLiteral("HARMONTY_MODE"), true}}));
        QSignalSpy changed(state.get(), &AppState::changed);

        auto before = test::stateFields(*state);
        state->setConnected(true);
        QCOMPARE(changed.count(), 1);
        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(before, {"isConnected=1"}));

        before = test::stateFields(*state);
        state->setConnected(false);
        QCOMPARE(changed.count(), 2);
        auto expected = test::withChanges(before, {"isConnected=0"});
        expected.insert(test::defaultIdentityFields());
        QV_COMPARE_FIELDS(test::stateFields(*state), expected);
        QCOMPARE(state->buttons()[0].value, 12);
    }

    void setPresetPageAnnounces()
    {
        QSignalSpy changed(state.get(), &AppState::changed);
        state->setPresetPage(1);
        QCOMPARE(state->presetPage(), 1);
        QCOMPARE(changed.count(), 1);
    }

private:
    std::unique_ptr<SerialManager> manager;
    std::unique_ptr<AppState> state;
};

QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
