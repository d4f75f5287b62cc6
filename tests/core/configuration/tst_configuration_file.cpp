// The configuration file: written byte for byte as qvctl has always written
// it, and refused, with the place and what is wrong, when it is anything else.

#include "core/configuration/configuration_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// QV_FIXTURE_DIR must be defined by the build as a string literal, because it is joined to the
// file name by literal concatenation.
const QString kFixture = QStringLiteral(QV_FIXTURE_DIR "/format_version_1.json");

// An unreadable fixture comes back as an empty array rather than an error, so the tests check for
// content before they rely on it.
QByteArray fixture()
{
    QFile file(kFixture);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The configuration that the fixture holds.
Configuration fixtureConfiguration()
{
    // This must agree with the fixture field by field. A change to one needs the same change to
    // the other, or the byte comparison fails.
    Configuration c;
    c.deviceModel = QStringLiteral("QV-12");
    c.deviceVersion = QStringLiteral("1.2");
    c.deviceName = QStringLiteral("Stage \"Left\" é");
    for (int p = 0; p < 12; ++p) {
        c.presets[p].name = QStringLiteral("Preset %1").arg(p + 1);
        for (int i = 0; i < 12; ++i) {
            // The formula gives values from -20 to 20 that differ along a preset and between
            // presets, so swapped entries or presets show up. Preset index 3, entry 5 gives 41 %
            // 41 - 20 = -20.
            c.presets[p].values.append((p * 12 + i) % 41 - 20);
            c.presets[p].stats.append((p + i) % 2);
        }
    }
    // A character outside Latin-1 in a name checks the encoding, and the syntax error row below
    // uses it to check column counting.
    c.presets[5].name = QStringLiteral("Dorian ☂");
    c.presets[0].values[0] = -9007199254740992LL; // the most a JSON number holds exactly
    c.pitchRange = 24;
    c.harmonyMode = true;
    c.harmonyKeyIndex = 3;
    c.harmonyScaleIndex = 10;
    c.harmonyStats = {1, 0, 1, 0};
    c.harmonyNoteIndexes = {-1, 4, -1, 7};
    c.harmonyChannels = {1, 16, 10, 2};
    return c;
}

} // namespace

class ConfigurationFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheFormatByteForByte();
    void refusesWhatIsNoConfiguration_data();
    void refusesWhatIsNoConfiguration();
    void refusesFilesItCannotRead();
    void readsFilesUpToTheLimit_data();
    void readsFilesUpToTheLimit();
};

void ConfigurationFileTest::writesTheFormatByteForByte()
{
    const QByteArray expected = fixture();
    QVERIFY(!expected.isEmpty());
    // Comparing bytes rather than parsed values also pins the order of the fields, the indentation
    // and the line ends.
    QCOMPARE(configurationFileContents(fixtureConfiguration()), expected);

    const Result<Configuration> read = readConfigurationFile(expected);
    QVERIFY2(read, read ? "" : qPrintable(read.failure().text.english()));
    QVERIFY(*read == fixtureConfiguration());

    // The file is read back raw, so a difference made while saving, such as translated line ends,
    // would show even though the contents in memory were right.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("studio.json"));
    QVERIFY(writeConfigurationFile(path, fixtureConfiguration()));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
}

void ConfigurationFileTest::refusesWhatIsNoConfiguration_data()
{
    // Either a whole file, or the fixture with one piece of text replaced.
    QTest::addColumn<QByteArray>("contents");
    // The replacement acts on all occurrences, so the text to replace has to be specific enough to
    // hit the intended field alone.
    QTest::addColumn<QByteArray>("replaced");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("error");

    QTest::newRow("syntax error") << QByteArray(
        "{\n  \"format\": \"QV controller backup\"\n  \"formatVersion\": 1\n}\n")
                                  << QByteArray() << QByteArray()
                                  << "not a JSON document: unterminated object at line 3, column 3";
    // Columns count characters, not bytes. The name's opening quote is at column 21, the umbrella
    // at 29 and the stray x at 32. The umbrella takes three bytes in UTF-8, so counting bytes
    // would give 34.
    QTest::newRow("syntax error after a multi-byte character")
        << QByteArray() << QByteArray("\"Dorian ☂\",") << QByteArray("\"Dorian ☂\" x")
        << "not a JSON document: unterminated object at line 188, column 32";
    // A single space stands for the empty file, since truly empty contents would select the
    // fixture instead.
    QTest::newRow("empty") << QByteArray(" ") << QByteArray() << QByteArray()
                           << "not a JSON document: illegal value at line 1, column 1";
    QTest::newRow("JSON, not a configuration")
        << QByteArray("[1, 2]") << QByteArray() << QByteArray()
        << "not a QV controller backup (no \"format\": \"QV controller backup\")";
    QTest::newRow("another format version")
        << QByteArray() << QByteArray("\"formatVersion\": 1") << QByteArray("\"formatVersion\": 2")
        << "format version 2, but only version 1 can be read";
    // The place given is that of the value, not of its key, and the field is named by its path
    // from the root.
    QTest::newRow("field of another type")
        << QByteArray() << QByteArray("\"scaleIndex\": 10") << QByteArray("\"scaleIndex\": \"ten\"")
        << "line 22, column 23: \"harmony.scaleIndex\" must be a whole number";
    QTest::newRow("name not text") << QByteArray() << QByteArray("\"Dorian ☂\"") << QByteArray("null")
                                   << "line 188, column 21: \"presets[5].name\" must be a text";
    // 1e300 is a valid JSON number without a fraction, but it does not fit a qint64, so it has to
    // be refused before any conversion.
    QTest::newRow("number beyond 64 bits")
        << QByteArray() << QByteArray("\"pitchRange\": 24") << QByteArray("\"pitchRange\": 1e300")
        << "line 30, column 19: \"pitchRange\" must be a whole number";
    // The comma goes with the field so that the rest stays valid JSON and the failure is about the
    // field. With no value to point at, the place is the start of the enclosing object.
    QTest::newRow("field missing: the object that lacks it")
        << QByteArray() << QByteArray("\"pitchRange\": 24,") << QByteArray()
        << "line 1, column 1: \"pitchRange\" must be a whole number";
    // The last digit is 4 because a double can hold this number exactly, whereas one ending in 3
    // would round to the permitted limit. The place and the name are those of the list, not of the
    // entry.
    QTest::newRow("a preset value past exact")
        << QByteArray() << QByteArray("-9007199254740992") << QByteArray("-9007199254740994")
        << "line 48, column 23: \"presets[0].values\" must be a list of 12 "
           "whole numbers";
}

void ConfigurationFileTest::refusesWhatIsNoConfiguration()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, replaced);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, error);
    if (contents.isEmpty()) {
        contents = fixture();
        // Without this check, a fixture that no longer holds the text would go through unchanged
        // and fail later with a less telling message.
        QVERIFY(contents.contains(replaced));
        contents.replace(replaced, replacement);
    }

    // A QByteArray is taken as the contents themselves, while a QString, as in the tests below, is
    // taken as a path.
    const Result<Configuration> read = readConfigurationFile(contents);
    QVERIFY(!read);
    QCOMPARE(read.failure().kind, Failure::Kind::configurationFile);
    QCOMPARE(read.failure().text.english(), error);
}

void ConfigurationFileTest::refusesFilesItCannotRead()
{
    QTemporaryDir folder;
    const Result<Configuration> missing = readConfigurationFile(folder.filePath(QStringLiteral("missing.json")));
    QVERIFY(!missing);
    QCOMPARE(missing.failure().kind, Failure::Kind::configurationFile);
    // Just the start is compared, because the reason that follows is not fixed by this test.
    QVERIFY2(missing.failure().text.english().startsWith(QLatin1String("cannot read the file: ")),
             qPrintable(missing.failure().text.english()));

    QFile huge(folder.filePath(QStringLiteral("huge.json")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Resizing gives the size without writing any JSON. The expected message is about the size, so
    // the limit has to be checked before the contents are parsed.
    QVERIFY(huge.resize(2 * 1024 * 1024));
    huge.close();
    const Result<Configuration> tooLarge = readConfigurationFile(huge.fileName());
    QVERIFY(!tooLarge);
    QCOMPARE(tooLarge.failure().text.english(),
             QStringLiteral("the file is larger than 1 MiB, far larger than a configuration"));

    // Writing does not create missing parent folders; it reports the failure in the same kind as
    // reading does.
    const Result<void> unwritable =
        writeConfigurationFile(folder.filePath(QStringLiteral("no-such-folder/studio.json")), fixtureConfiguration());
    QVERIFY(!unwritable);
    QCOMPARE(unwritable.failure().kind, Failure::Kind::configurationFile);
}

void ConfigurationFileTest::readsFilesUpToTheLimit_data()
{
    QTest::addColumn<qint64>("paddedTo");
    QTest::addColumn<bool>("taken");
    constexpr qint64 limit = 1024 * 1024;
    QTest::newRow("exactly 1 MiB") << limit << true;
    QTest::newRow("one byte more") << limit + 1 << false;
}

void ConfigurationFileTest::readsFilesUpToTheLimit()
{
    QFETCH(qint64, paddedTo);
    QFETCH(bool, taken);
    QTemporaryDir folder;
    QFile padded(folder.filePath(QStringLiteral("padded.json")));
    QVERIFY(padded.open(QIODevice::WriteOnly));
    const QByteArray contents = fixture();
    QVERIFY(!contents.isEmpty());
    // Spaces after the document are legal JSON, so the padding changes the size and nothing else.
    // The fixture must be smaller than 1 MiB for the count to stay positive.
    QCOMPARE(padded.write(contents + QByteArray(paddedTo - contents.size(), ' ')), paddedTo);
    // Closing flushes the buffered bytes. The file is opened again by its path below and would
    // otherwise look shorter than intended.
    padded.close();

    const Result<Configuration> read = readConfigurationFile(padded.fileName());
    QCOMPARE(bool(read), taken);
    if (taken)
        QCOMPARE(*read, fixtureConfiguration());
    else
        QCOMPARE(read.failure().text.english(),
                 QStringLiteral("the file is larger than 1 MiB, far larger than a configuration"));
}

QTEST_GUILESS_MAIN(ConfigurationFileTest)
#include "tst_configuration_file.moc"
