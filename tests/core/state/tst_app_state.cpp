/*
 * Drives an AppState through device documents, setters and the connection flag, then compares its
 * getters or a snapshot of its fields with what should result. Qt Test calls init and cleanup
 * around every test function and data row, so no state carries over from one case to the next. The
 * cases cover the generated preset names, the mode texts that make the octave control show, and
 * which fields are reset when the connection is lost. Setter tests also count the changed signal,
 * since a missing or doubled announcement would otherwise go unnoticed.
 */
#include "core/state/app_state.h"
#include "tests/support/fixtures/state_fields.h"
#include "tests/support/fixtures/state_fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace qv;

class TestAppState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fixture.emplace();
        state = &fixture->state();
    }

    void cleanup()
    {
        // The pointer is borrowed from the fixture, so it is dropped before the object it points
        // into is destroyed.
        state = nullptr;
        fixture.reset();
    }

    // The one part of the start-up state that the constructor makes rather
    // than a member's initial value: the presets' names, counted from 1.
    void presetsStartNamedFromOne()
    {
        QStringList names;
        for (const PresetModel &preset : state->presets())
            names.append(preset.name);
        QCOMPARE(names, (QStringList{"Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5", "Preset 6", "Preset 7",
                                     "Preset 8", "Preset 9", "Preset 10", "Preset 11", "Preset 12"}));
    }

    void showOctaveControl_data()
    {
        QTest::addColumn<QStringList>("keys1");
        QTest::addColumn<qint64>("key1Index");
        QTest::addColumn<bool>("shown");

        // The first six texts must show the control. The last four are near misses that prove the
        // match is exact, for example "SWAM" without its second word.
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
        // The document accepts an index of -1 or one past the end, so the getter has to cope with
        // both. Here the list has ten texts and the next row selects index 10.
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
        // The first element of "Keys" becomes the index into "Keys 1", so [7] selects "SWAM".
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
        // The spy is attached after the document is applied, because an accepted document
        // announces a change of its own.
        QSignalSpy changed(state, &AppState::changed);

        auto before = test::stateFields(*state);
        state->setConnected(true);
        QCOMPARE(changed.count(), 1);
        QV_COMPARE_FIELDS(test::stateFields(*state), test::withChanges(before, {"isConnected=1"}));

        // A fresh snapshot is needed here, as the connected flag is now 1 and the next comparison
        // is against that.
        before = test::stateFields(*state);
        state->setConnected(false);
        QCOMPARE(changed.count(), 2);
        auto expected = test::withChanges(before, {"isConnected=0"});
        // The defaults take the place of the identity values loaded above, such as the name
        // "Stage". Fields outside that set must keep their loaded values.
        expected.insert(test::defaultIdentityFields());
        QV_COMPARE_FIELDS(test::stateFields(*state), expected);
        // The one note in the document went to button 0, and losing the connection must not clear
        // it.
        QCOMPARE(state->buttons()[0].value, 12);
    }

    void setPresetPageAnnounces()
    {
        QSignalSpy changed(state, &AppState::changed);
        state->setPresetPage(1);
        QCOMPARE(state->presetPage(), 1);
        QCOMPARE(changed.count(), 1);
    }

private:
    // An optional lets init build a new fixture for every case without allocating it by hand.
    std::optional<test::StateFixture> fixture;
    AppState *state = nullptr;
};

// No GUI application is created, so this runs without a display. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
