/*
 * Feeds JSON configuration documents to AppState::applyDeviceJson and checks which fields change,
 * whether the document is accepted and how often the change is announced. Every case starts from a
 * base document applied in init, then applies its own document on top. The rows show that
 * application has stages: a bad identity or option list rejects the document before anything is
 * touched, while a later error rejects it but leaves the fields already written. An accepted
 * document announces once, a rejected one not at all. A last test activates presets whose stored
 * lists are shorter or longer than the twelve buttons.
 */
#include "core/state/app_state.h"
#include "tests/support/fixtures/state_fields.h"
#include "tests/support/fixtures/state_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace qv;

namespace {

// A full document with values that differ from every default, so that a
// field the case leaves alone is seen to be unchanged.
const char *const baseDocument =
    "{ "
    "'Keys': [1, 0], 'Device name': 'Stage', 'Device model': 'QV-1', 'Device version': '1.0', "
    "'Keys 1': ['NONE', 'MPE MODE'], 'Keys 2': [], 'KEYNAMES': ['C', 'D'], 'HARMONY_SCALES': ['Major'], "
    "'HARMONY_NOTES_OPTIONS': [3, 5], 'HARMONY_KEY_INDEX': 1, 'HARMONY_SCALE_INDEX': 1, "
    "'HARMONTY_MODE': true, 'HARMONY_NOTES_STATS': [1, 1, 0, 0], 'HARMONY_NOTES_INDEXES': [3, 5, -1, -1], "
    "'HARMONY_NOTES_CHANNELS': [2, 3, 4, 5], 'Pitch Range': 12, 'Transpose': 3, 'Octave': -1, "
    "'Notes': [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], 'Notes Stat': [1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0], "
    "'Presets Stat': [0, 1], 'Presets Names': ['Bass', 'Lead'], "
    "'Preset 0': [9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9], 'Preset 0 Stats': [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1] "
    "}";

// Test documents are written with ' for " to keep them readable here.
QJsonObject parse(QByteArray json)
{
    // Every single quote is replaced, so a test document cannot contain an apostrophe inside a
    // text.
    json.replace('\'', '"');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A typing error in a document stops the whole program here. Otherwise an empty object would
    // be returned, which applies successfully and could hide the mistake.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("test document does not parse: %s", json.constData());
    return document.object();
}

} // namespace

class TestConfigurationDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fixture.emplace();
        state = &fixture->state();
        // When this check fails, Qt Test skips the test function, so no row runs against a
        // half-loaded base.
        QVERIFY(state->applyDeviceJson(parse(baseDocument)));
    }

    void cleanup()
    {
        state = nullptr;
        fixture.reset();
    }

    // A row lists only the fields that differ from the base document once the identity defaults
    // have been laid over it, so an empty list means nothing else moved.
    void appliesFields_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("accepted");
        // Whether step one got through, replacing the device identity and lists.
        QTest::addColumn<bool>("identityReplaced");
        QTest::addColumn<QStringList>("changes");

        // In each row the first flag is accepted and the second identityReplaced. The pair no, yes
        // marks an error found after the identity was replaced, and no, no an error that left the
        // state untouched.
        const bool yes = true;
        const bool no = false;
        // Even an empty object is a complete document for the identity: keys it lacks fall back to
        // defaults instead of keeping the base values such as "Stage".
        QTest::newRow("empty object") << QByteArray("{}") << yes << yes << QStringList{};
        QTest::newRow("identity texts") << QByteArray(
            "{'Device name': 'Desk', 'Device model': 7, 'Device version': 1.2}")
                                        << yes << yes
                                        << QStringList{"deviceName=Desk", "deviceModel=7", "deviceVersion=1.2"};
        // Numbers given where a text belongs are written without exponent or needless decimals, so
        // 1e20 becomes a 1 with twenty zeros and 2.0 becomes "2".
        QTest::newRow("numbers as text in plain decimal")
            << QByteArray("{'Device version': 2.0, 'Device model': 1e20, 'Device name': -0.5}") << yes << yes
            << QStringList{"deviceVersion=2", "deviceModel=100000000000000000000", "deviceName=-0.5"};
        QTest::newRow("null texts") << QByteArray("{'Device name': null}") << yes << yes << QStringList{};
        QTest::newRow("keys first element")
            << QByteArray("{'Keys': [3, 1]}") << yes << yes << QStringList{"key1Index=3"};
        // An empty list, or a first element that is not a number, gives the default index and does
        // not reject the document. Only a "Keys" value that is no list does that.
        QTest::newRow("keys empty") << QByteArray("{'Keys': []}") << yes << yes << QStringList{};
        QTest::newRow("keys text element") << QByteArray("{'Keys': ['3']}") << yes << yes << QStringList{};
        QTest::newRow("keys real truncated")
            << QByteArray("{'Keys': [-2.7]}") << yes << yes << QStringList{"key1Index=-2"};
        QTest::newRow("keys not a list") << QByteArray("{'Keys': 3}") << no << no << QStringList{};
        // The name 'X' must not be taken over either: the identity part is applied as a whole or
        // not at all.
        QTest::newRow("keys 1 not a list")
            << QByteArray("{'Device name': 'X', 'Keys 1': 'NONE'}") << no << no << QStringList{};
        QTest::newRow("keys 2 not a list") << QByteArray("{'Keys 2': {}}") << no << no << QStringList{};
        // Elements of the text lists are converted, so 2 becomes "2" and true becomes "true". Note
        // options must be numbers and lose their fraction, 7.9 giving 7.
        QTest::newRow("option lists") << QByteArray(
            "{'Keys 1': ['A', 2], 'KEYNAMES': ['C#'], 'HARMONY_SCALES': ['Minor', true], "
            "'HARMONY_NOTES_OPTIONS': [4, 7.9, -1]}")
                                      << yes << yes
                                      << QStringList{"keys1=A|2", "keyNames=C#", "harmonyScales=Minor|true",
                                                     "harmonyNoteOptions=4 7 -1"};
        // Text that looks like a number is still text, so '7' rejects the document, unlike the
        // lenient text lists above.
        QTest::newRow("note option not a number")
            << QByteArray("{'HARMONY_NOTES_OPTIONS': [4, '7']}") << no << no << QStringList{};
        // A null index counts as absent and falls back to the default, whereas a text or a list in
        // its place rejects the document.
        QTest::newRow("harmony key and scale") << QByteArray("{'HARMONY_KEY_INDEX': 5.5, 'HARMONY_SCALE_INDEX': null}")
                                               << yes << yes << QStringList{"harmonyKeyIndex=5"};
        QTest::newRow("harmony key not a number")
            << QByteArray("{'HARMONY_KEY_INDEX': '5'}") << no << no << QStringList{};
        QTest::newRow("harmony scale not a number")
            << QByteArray("{'HARMONY_SCALE_INDEX': [1]}") << no << no << QStringList{};

        QTest::newRow("harmony mode zero")
            << QByteArray("{'HARMONTY_MODE': 0}") << yes << yes << QStringList{"harmonyMode=0"};
        QTest::newRow("harmony mode false")
            << QByteArray("{'HARMONTY_MODE': false}") << yes << yes << QStringList{"harmonyMode=0"};
        QTest::newRow("harmony mode text") << QByteArray("{'HARMONTY_MODE': '0'}") << yes << yes << QStringList{};
        QTest::newRow("correctly spelled mode key is not the one")
            << QByteArray("{'HARMONY_MODE': 0}") << yes << yes << QStringList{};
        // In flag lists true and 1 give 1 and false gives 0, but the text '1' gives 0. None of
        // these elements causes a rejection.
        QTest::newRow("voice states by flag") << QByteArray("{'HARMONY_NOTES_STATS': [true, false, 1, '1']}") << yes
                                              << yes << QStringList{"harmonyStats=1 0 1 0"};
        // A voice list that does not have four elements is skipped and the old values stay,
        // without rejecting the document.
        QTest::newRow("voice states of three")
            << QByteArray("{'HARMONY_NOTES_STATS': [0, 0, 0]}") << yes << yes << QStringList{};
        QTest::newRow("voice states not a list")
            << QByteArray("{'HARMONY_NOTES_STATS': 1}") << no << yes << QStringList{};
        QTest::newRow("voice notes and channels")
            << QByteArray("{'HARMONY_NOTES_INDEXES': [0, -1, 2.9, 3], 'HARMONY_NOTES_CHANNELS': [16, 1, 2, 3]}") << yes
            << yes << QStringList{"harmonyNoteIndexes=0 -1 2 3", "harmonyChannels=16 1 2 3"};
        // Length is tested before the elements are looked at, so the 'x' in a list of two does no
        // harm. In a list of four it would reject the document.
        QTest::newRow("voice lists of other lengths")
            << QByteArray("{'HARMONY_NOTES_INDEXES': [0, 'x'], 'HARMONY_NOTES_CHANNELS': [1, 2, 3]}") << yes << yes
            << QStringList{};
        // Fields written before the error stay written. The channels keep 2 3 4 5 even though 1
        // and 2 were valid, so the list is stored only once it is complete, and the pitch range
        // after it is never reached.
        QTest::newRow("channel not a number rejects after rows up to 14")
            << QByteArray("{'Device name': 'Desk', 'HARMONTY_MODE': 0, 'HARMONY_NOTES_STATS': [0, 0, 0, 1], "
                          "'HARMONY_NOTES_INDEXES': [7, 7, 7, 7], 'HARMONY_NOTES_CHANNELS': [1, 2, 'x', 4], "
                          "'Pitch Range': 20}")
            << no << yes
            << QStringList{"deviceName=Desk", "harmonyMode=0", "harmonyStats=0 0 0 1", "harmonyNoteIndexes=7 7 7 7"};
        QTest::newRow("note index not a number")
            << QByteArray("{'HARMONY_NOTES_INDEXES': [1, 2, null, 4]}") << no << yes << QStringList{};

        // Truncation is toward zero and not downward: -2.7 gives -2, where rounding down would
        // give -3.
        QTest::newRow("ranges truncated toward zero")
            << QByteArray("{'Pitch Range': 2.7, 'Transpose': -2.7, 'Octave': 0.5}") << yes << yes
            << QStringList{"pitchRange=2", "transpose=-2", "octave=0"};
        // Unlike the harmony indexes, these three fields ignore a value of the wrong type and keep
        // what they had.
        QTest::newRow("ranges of another type unchanged")
            << QByteArray("{'Pitch Range': '7', 'Transpose': null, 'Octave': [1]}") << yes << yes << QStringList{};
        // The first number is 2^53 + 1, which a double cannot hold. Reading it through a double
        // would give 9007199254740992, so whole numbers have to be read as 64-bit integers.
        QTest::newRow("whole numbers beyond doubles kept exact")
            << QByteArray("{'Pitch Range': 9007199254740993, 'Transpose': -9223372036854775808}") << yes << yes
            << QStringList{"pitchRange=9007199254740993", "transpose=-9223372036854775808"};
        // Numbers outside the 64-bit range end at its nearest limit: 9223372036854775808 is one
        // too large and becomes 9223372036854775807.
        QTest::newRow("numbers beyond 64 bits clamped")
            << QByteArray("{'Pitch Range': 9223372036854775808, 'Transpose': -1e300, 'Octave': 1e300, "
                          "'Notes': [99999999999999999999]}")
            << yes << yes
            << QStringList{"pitchRange=9223372036854775807", "transpose=-9223372036854775808",
                           "octave=9223372036854775807", "button0.value=9223372036854775807"};

        QTest::newRow("notes shorter than twelve")
            << QByteArray("{'Notes': [5]}") << yes << yes << QStringList{"button0.value=5"};
        // Value and state are applied button by button. Button 0 gets both 5 and 0, then the 'x'
        // stops the work before button 1, whose state stays 0 although the document gives 1.
        QTest::newRow("notes element not a number rejects after the earlier buttons")
            << QByteArray("{'Notes': [5, 'x'], 'Notes Stat': [0, 1]}") << no << yes
            << QStringList{"button0.value=5", "button0.stat=0"};
        // The thirteenth element would reject the document if it were read, so acceptance proves
        // that reading stops after twelve.
        QTest::newRow("notes beyond twelve not read")
            << QByteArray("{'Notes': [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'x']}") << yes << yes
            << QStringList{"button0.value=0", "button1.value=0", "button2.value=0",  "button3.value=0",
                           "button4.value=0", "button5.value=0", "button6.value=0",  "button7.value=0",
                           "button8.value=0", "button9.value=0", "button10.value=0", "button11.value=0"};
        QTest::newRow("notes not a list") << QByteArray("{'Notes': 5}") << no << yes << QStringList{};
        // A state need not be 0 or 1: the number 2.5 is truncated and kept as 2, while the text
        // '1' again counts as 0.
        QTest::newRow("notes stat by flag")
            << QByteArray("{'Notes Stat': [false, true, '1', 2.5]}") << yes << yes
            << QStringList{"button0.stat=0", "button1.stat=1", "button2.stat=0", "button3.stat=2"};
        QTest::newRow("notes stat not a list") << QByteArray("{'Notes Stat': '1'}") << no << yes << QStringList{};

        // A name equal to "Preset " plus the preset's own 0-based index is renumbered from 1, so
        // 'Preset 0' in place 0 becomes "Preset 1". The match is exact and tied to the place: a
        // leading blank, or 'Preset 1' in place 3, leaves the name as sent.
        QTest::newRow("preset names and default-name rule")
            << QByteArray("{'Presets Names': ['Preset 0', 'Preset 1', ' Preset 2', 'Preset 1', 5]}") << yes << yes
            << QStringList{"preset0.name=Preset 1", "preset1.name=Preset 2", "preset2.name= Preset 2",
                           "preset3.name=Preset 1", "preset4.name=5"};
        QTest::newRow("preset names not a list")
            << QByteArray("{'Presets Names': 'Bass'}") << no << yes << QStringList{};
        QTest::newRow("presets stat by flag") << QByteArray("{'Presets Stat': [true, 0, 0, 1]}") << yes << yes
                                              << QStringList{"preset0.stat=1", "preset1.stat=0", "preset3.stat=1"};
        // The valid 'Preset 0' list must not be stored, which shows that the type of 'Presets
        // Stat' is checked before any preset's values are taken.
        QTest::newRow("presets stat not a list")
            << QByteArray("{'Presets Stat': 1, 'Preset 0': [1]}") << no << yes << QStringList{};
        // Keys run from 'Preset 0' to 'Preset 11'. A 'Preset 12' belongs to no preset and is
        // ignored without rejecting the document.
        QTest::newRow("per-preset keys are 0-based")
            << QByteArray("{'Preset 11': [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5], "
                          "'Preset 11 Stats': [1, 0, true, false, 1, 0, 1, 0, 1, 0, 1, 0], "
                          "'Preset 12': [1], 'Preset 12 Stats': [1]}")
            << yes << yes
            << QStringList{"preset11.values=1 2 3 4 5 6 7 8 9 10 11 12", "preset11.stats=1 0 1 0 1 0 1 0 1 0 1 0"};
        // Stored lists are neither padded nor cut to twelve, and an empty one replaces the old
        // states. Activation has to deal with the length, as shortPresetListsActivateWithDefaults
        // checks.
        QTest::newRow("preset lists keep their own length")
            << QByteArray("{'Preset 3': [7, 8], 'Preset 3 Stats': []}") << yes << yes
            << QStringList{"preset3.values=7 8", "preset3.stats="};
        // Each preset's name, values and states are handled together before the next preset.
        // Preset 0 is therefore complete, while preset 1 keeps even its old name "Lead" because
        // its values fail.
        QTest::newRow("preset values element not a number rejects in index order")
            << QByteArray("{'Preset 0': [1], 'Preset 0 Stats': [0], 'Presets Names': ['A', 'B'], "
                          "'Preset 1': [1, 'x'], 'Preset 2': [2]}")
            << no << yes << QStringList{"preset0.values=1", "preset0.stats=0", "preset0.name=A"};
        QTest::newRow("preset stats not a list") << QByteArray("{'Preset 5 Stats': 1}") << no << yes << QStringList{};
    }

    void appliesFields()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, accepted);
        QFETCH(bool, identityReplaced);
        QFETCH(QStringList, changes);

        auto expected = test::stateFields(*state);
        // Defaults go in before the row's own changes, so that a row naming deviceName=Desk
        // overrides the default name.
        if (identityReplaced)
            expected.insert(test::defaultIdentityFields());
        expected = test::withChanges(expected, changes);
        QSignalSpy changed(state, &AppState::changed);

        QCOMPARE(state->applyDeviceJson(parse(document)), accepted);
        // A rejected document stays silent even when some of its fields were written, so listeners
        // hear only of documents applied to the end.
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        QV_COMPARE_FIELDS(test::stateFields(*state), expected);
    }

    // Activating a preset whose lists are not twelve long reads only what is
    // there and loads the button defaults for the rest.
    void shortPresetListsActivateWithDefaults()
    {
        QVERIFY(state->applyDeviceJson(parse("{'Preset 3': [7, 8], 'Preset 3 Stats': [1], "
                                             "'Preset 4': [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]}")));

        state->applyDeviceCommand(QStringLiteral("P 3"));
        QCOMPARE(state->buttons()[0].value, 7);
        QCOMPARE(state->buttons()[0].stat, 1);
        QCOMPARE(state->buttons()[1].value, 8);
        QCOMPARE(state->buttons()[1].stat, 0);
        // The base document gave these buttons the values 3 to 12 and some of them state 1, so
        // this also shows that nothing of the earlier contents is left behind.
        for (int i = 2; i < 12; ++i) {
            QCOMPARE(state->buttons()[i].value, -50);
            QCOMPARE(state->buttons()[i].stat, 0);
        }
        QCOMPARE(state->presets()[3].stat, 1);
        // Loading defaults into the buttons must not write them back: the stored list still has
        // its two values.
        QCOMPARE(state->presets()[3].values, (QList<qint64>{7, 8}));

        state->applyDeviceCommand(QStringLiteral("P 4"));
        // Fourteen stored values fill only twelve buttons. The last button gets the twelfth value
        // and the two extra ones stay in the preset.
        QCOMPARE(state->buttons()[11].value, 12);
        QCOMPARE(state->presets()[4].values.size(), 14);
    }

private:
    std::optional<test::StateFixture> fixture;
    AppState *state = nullptr;
};

QTEST_GUILESS_MAIN(TestConfigurationDocument)
#include "tst_configuration_document.moc"
