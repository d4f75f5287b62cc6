// Scala files read, placed on the twelve keys and written again. The key
// values in the tables are worked out by hand: cents = 1200 · log2(a/b),
// rounded, minus the key's 100 cents a step from the tonic.

#include "core/tuning/key_mapping.h"
#include "core/tuning/key_names.h"
#include "core/tuning/scala_export.h"
#include "core/tuning/scala_scale.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace qv;

namespace {

// The keys as "C# 12" for each key that is on, off keys left out; off keys
// must hold 0.
QString onKeys(const TwelveKeys &keys)
{
    QStringList on;
    for (int key = 0; key < 12; ++key) {
        const ButtonModel &button = keys.at(std::size_t(key));
        // A key that is off yet holds a value adds an "off with" entry, which no expected text in
        // the tables contains, so a leftover value fails the comparison instead of passing unseen.
        // With no entries the result is empty, as the 12-TET row expects.
        if (button.stat == 1)
            on.append(QStringLiteral("%1 %2").arg(keyName(key)).arg(button.value));
        else if (button.value != 0)
            on.append(QStringLiteral("%1 off with %2").arg(keyName(key)).arg(button.value));
    }
    return on.join(QStringLiteral(", "));
}

// Builds a full set of keys from the few a test cares about. The map goes from key index, 0 for C
// to 11 for B, to a button given as value first and state second: {4, {-50, 1}} is E on with -50.
TwelveKeys keysWith(const std::map<int, ButtonModel> &set)
{
    TwelveKeys keys;
    // Keys the map does not name must be off with 0, because the export tests compare the text
    // written for them too.
    for (ButtonModel &key : keys)
        key = ButtonModel{0, 0};
    for (const auto &[key, button] : set)
        keys.at(std::size_t(key)) = button;
    return keys;
}

const QByteArray twelveToneEqual = "! 12-tet.scl\n!\nTwelve-tone equal temperament\n 12\n!\n"
                                   " 100.0\n 200.0\n 300.0\n 400.0\n 500.0\n 600.0\n"
                                   " 700.0\n 800.0\n 900.0\n 1000.0\n 1100.0\n 2/1\n";

// Traced for the first degree: 16/15 is 111.73 cents, rounds to 112, and lies 12 above the 100 of
// C#.
const QByteArray justIntonation = "! ji_12.scl\n!\nFive-limit just intonation, twelve notes\n 12\n!\n"
                                  " 16/15\n 9/8\n 6/5\n 5/4\n 4/3\n 45/32\n 3/2\n 8/5\n 5/3\n 9/5\n 15/8\n 2/1\n";

const QByteArray rast = "! rast.scl\n!\nRast, quarter-tone notation\n 7\n!\n"
                        " 200.0\n 350.0\n 500.0\n 700.0\n 900.0\n 1050.0\n 2/1\n";

// Ratios and cents mixed, a whole number as the period, a comment among the
// degrees, words after the values and Windows line ends.
const QByteArray mixed = "! mixed.scl\r\n!\r\nBayati-like, ratios and cents\r\n 7\r\n"
                         " 150.0   half-flat second\r\n 300.0\r\n! the fourth is just\r\n"
                         " 4/3 perfect fourth\r\n 3/2\r\n 800.\r\n 16/9\r\n 2\r\n";

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
// every row it added; the two must keep matching names, column names and column types, since
// QFETCH looks columns up at run time. The slots share only the constant files above, so their
// order does not matter.
class TuningFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placesScalesOnKeys_data();
    void placesScalesOnKeys();
    void readsTheFileAsWritten();
    void refusesMalformedFiles_data();
    void refusesMalformedFiles();
    void refusesScalesTheKeysCannotHold_data();
    void refusesScalesTheKeysCannotHold();
    void refusesFilesBeyondOneMegabyte();
    void readsKeyNames_data();
    void readsKeyNames();
    void writesTheKeysInCents();
    void exportReadsBackAsTheSameKeys();
};

// The tonic is the index of the key that takes the 1/1. Expected texts list keys upwards from C,
// whatever the tonic, and leave out keys a degree hits exactly, since those stay off with 0.
void TuningFilesTest::placesScalesOnKeys_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<QString>("expected");

    QTest::newRow("12-TET: every key off") << twelveToneEqual << 0 << QString();
    QTest::newRow("just intonation") << justIntonation << 0
                                     << QStringLiteral(
                                            "C# 12, D 4, D# 16, E -14, F -2, F# -10, G 2, G# 14, A -16, A# 18, B -12");
    // Steps are counted from the tonic and wrap at twelve: 6/5 is 316 cents, three steps above A,
    // so key 9 + 3 becomes 0 and C gets 16.
    QTest::newRow("just intonation on A") << justIntonation << 9
                                          << QStringLiteral("C 16, C# -14, D -2, D# -10, E 2, F 14, F# -16, G 18, "
                                                            "G# -12, A# 12, B 4");
    // 350 is as far from D# as from E. A tie goes to the upper key with -50, never to the lower
    // one with 50, which keeps values within -50 to 49.
    QTest::newRow("Rast: 350 and 1050 as half-flats") << rast << 0 << QStringLiteral("E -50, B -50");
    QTest::newRow("Rast on D: 1050 lands on C#") << rast << 2 << QStringLiteral("C# -50, F# -50");
    QTest::newRow("ratios and cents mixed") << mixed << 0 << QStringLiteral("D -50, F -2, G 2, A# -4");
    QTest::newRow("the same on D") << mixed << 2 << QStringLiteral("C -4, E -50, G -2, A 2");
    // Degrees outside the octave are folded into it: -100 becomes 1100, exactly B and therefore
    // off, and 1250 becomes 50, a tie that goes up to C# with -50.
    QTest::newRow("degrees round the octave")
        << QByteArray("below and above\n3\n-100.0\n1250.0\n2/1\n") << 0 << QStringLiteral("C# -50");
    // Placed before rounding, 249.6 would be nearest to D and its 49.6 would then round to 50,
    // outside the range. Rounded first it is a tie and goes to D#. 549.4 rounds to 549 and stays
    // on F, at the top of the range.
    QTest::newRow("rounding to whole cents first: 249.6 is 250")
        << QByteArray("d\n3\n249.6\n549.4\n2/1\n") << 0 << QStringLiteral("D# -50, F 49");
}

void TuningFilesTest::placesScalesOnKeys()
{
    QFETCH(QByteArray, file);
    QFETCH(int, tonic);
    QFETCH(QString, expected);

    const Result<ScalaScale> scale = readScalaText(file);
    // The message may be evaluated even when the check passes, so failure() is asked for only if
    // there is no scale. A failed check leaves the slot, which is why the scale can be
    // dereferenced below.
    QVERIFY2(scale, scale ? "" : qPrintable(scale.failure().text.english()));
    const Result<TwelveKeys> keys = placeOnKeys(*scale, tonic);
    QVERIFY2(keys, keys ? "" : qPrintable(keys.failure().text.english()));
    QCOMPARE(onKeys(*keys), expected);
}

void TuningFilesTest::readsTheFileAsWritten()
{
    const Result<ScalaScale> scale = readScalaText(mixed);
    QVERIFY(scale);
    QCOMPARE(scale->description, QStringLiteral("Bayati-like, ratios and cents"));
    QCOMPARE(scale->degrees.size(), 6); // the period is no key
    // The text is the value alone; the words "perfect fourth" after it are dropped.
    QCOMPARE(scale->degrees.at(2).text, QStringLiteral("4/3"));
    QCOMPARE(scale->degrees.at(2).line, 8);
    // Compared in whole thousandths of a cent, so the test does not depend on the last bits of a
    // double.
    QCOMPARE(qRound(scale->degrees.at(2).cents * 1000), 498045);

    // An empty description, a byte order mark, and bytes that are not UTF-8
    // in a comment, which matters to nobody.
    const Result<ScalaScale> bare = readScalaText("\xEF\xBB\xBF! caf\xE9\n\n1\n1200.000\n");
    QVERIFY2(bare, bare ? "" : qPrintable(bare.failure().text.english()));
    QCOMPARE(bare->description, QString());
    // The one degree the file counts is its period, so no degrees are left over for the keys.
    QVERIFY(bare->degrees.isEmpty());
}

// Messages name the line at fault by its place in the file, and the tests compare them word for
// word, so a change of wording in the reader has to be made here as well.
void TuningFilesTest::refusesMalformedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QByteArray("! only a comment\n")
                           << "The file holds no scale: it is empty or only comments.";
    // The line named is the last one there is; the newline that ends it does not begin a third.
    QTest::newRow("no count") << QByteArray("A description\n! and a comment\n")
                              << "Line 2: the file ends before the number of degrees";
    QTest::newRow("count is a word") << QByteArray("d\nseven\n") << "Line 2: 'seven' is not a number of degrees";
    QTest::newRow("count is cents") << QByteArray("d\n7.0\n") << "Line 2: '7.0' is not a number of degrees";
    // Digits too many for an integer are still recognised as a number, so the message differs from
    // the one for a word.
    QTest::newRow("count beyond 64 bits") << QByteArray("d\n99999999999999999999999\n")
                                          << "Line 2: 99999999999999999999999 degrees are more than any file holds";
    QTest::newRow("count of 0") << QByteArray("d\n0\n")
                                << "Line 2: a scale of 0 degrees has no period; its last degree must be the octave, "
                                   "2/1";
    QTest::newRow("fewer degrees than counted")
        << QByteArray("d\n3\n100.0\n2/1\n\n") << "Line 5: the file ends after 2 of the 3 degrees that line 2 counts";
    QTest::newRow("more degrees than counted")
        << QByteArray("d\n2\n100.0\n2/1\n\n300.0\n") << "Line 6: more degrees than the 2 that line 2 counts";
    QTest::newRow("a word for a degree")
        << QByteArray("d\n2\nfifth\n2/1\n")
        << "Line 3: 'fifth' is not a degree; a degree is a ratio such as 3/2 or cents such as 701.955";
    QTest::newRow("a unit stuck to the value")
        << QByteArray("d\n2\n701.955c\n2/1\n")
        << "Line 3: '701.955c' is not a degree; a degree is a ratio such as 3/2 or cents such as 701.955";
    QTest::newRow("a ratio without denominator")
        << QByteArray("d\n2\n3/\n2/1\n")
        << "Line 3: '3/' is not a degree; a degree is a ratio such as 3/2 or cents such as 701.955";
    QTest::newRow("an empty degree line")
        << QByteArray("d\n2\n   \n2/1\n")
        << "Line 3: degree 1 is missing; a degree is a ratio such as 3/2 or cents such as 701.955";
    QTest::newRow("zero ratio") << QByteArray("d\n2\n0/5\n2/1\n") << "Line 3: the ratio 0/5 is zero";
    QTest::newRow("zero whole number") << QByteArray("d\n2\n0\n2/1\n") << "Line 3: the ratio 0 is zero";
    QTest::newRow("zero denominator") << QByteArray("d\n2\n3/0\n2/1\n") << "Line 3: the ratio 3/0 divides by zero";
    QTest::newRow("negative ratio") << QByteArray("d\n2\n-3/2\n2/1\n") << "Line 3: the ratio -3/2 is negative";
    QTest::newRow("negative denominator") << QByteArray("d\n2\n3/-2\n2/1\n") << "Line 3: the ratio 3/-2 is negative";
    // This is 2 to the power of 64, one more than the largest number accepted.
    QTest::newRow("numerator beyond 64 bits")
        << QByteArray("d\n2\n18446744073709551616/1\n2/1\n")
        << "Line 3: 18446744073709551616 is too large a number (at most 18446744073709551615)";
    // A long number is quoted by its first 24 digits and an ellipsis.
    QTest::newRow("denominator beyond 64 bits")
        << QByteArray("d\n2\n3/123456789012345678901234567890\n2/1\n")
        << "Line 3: 123456789012345678901234… is too large a number (at most 18446744073709551615)";
    QTest::newRow("cents too far") << QByteArray(
        "d\n2\n100000.5\n2/1\n") << "Line 3: 100000.5 cents is too far from the 1/1 (at most 100000 cents either way)";
    QTest::newRow("period a twelfth") << QByteArray("d\n2\n100.0\n3/1 tritave\n")
                                      << "Line 4: the period, the last degree, is 3/1 (1902.0 cents), not an octave; "
                                         "twelve keys hold one octave, so it must be 2/1 or 1200.0";
    // One decimal shows 1200.02 as 1200.0, the very value asked for, so the message also quotes
    // the period as written.
    QTest::newRow("period stretched") << QByteArray("d\n1\n1200.02\n")
                                      << "Line 3: the period, the last degree, is 1200.02 (1200.0 cents), not an "
                                         "octave; twelve keys hold one octave, so it must be 2/1 or 1200.0";
    // The ratio is 2 + 1/2147483648, less than a millionth of a cent above the octave. It must be
    // refused all the same, so a ratio cannot be accepted on its cents being close enough.
    QTest::newRow("period near, not exactly 2/1")
        << QByteArray("d\n1\n4294967297/2147483648\n")
        << "Line 3: the period, the last degree, is 4294967297/2147483648 (1200.0 cents), not an octave; twelve keys "
           "hold one octave, so it must be 2/1 or 1200.0";
    QTest::newRow("description not UTF-8") << QByteArray("caf\xE9\n1\n2/1\n") << "Line 1: the line is not UTF-8 text";
    // The words after a degree have to be UTF-8 too; only comments are exempt. When editing such
    // bytes, note that a hex digit straight after \xE9 would become part of the escape.
    QTest::newRow("degree line not UTF-8")
        << QByteArray("d\n2\n3/2 quinte \xE0 l'\xE9tat pur\n2/1\n") << "Line 3: the line is not UTF-8 text";
}

void TuningFilesTest::refusesMalformedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    const Result<ScalaScale> scale = readScalaText(file);
    QVERIFY(!scale);
    QCOMPARE(scale.failure().kind, Failure::Kind::tuningFile);
    QCOMPARE(scale.failure().text.english(), message);
}

// These files are well formed and read without failure; the refusal comes from placing them.
void TuningFilesTest::refusesScalesTheKeysCannotHold_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<QString>("message");

    QByteArray thirteen = "13 notes\n13\n";
    // Steps of 1200/13 cents, from 92.308 to 1107.692. The loop stops before the thirteenth
    // because the period has to be an exact octave and is added as 2/1.
    for (int step = 1; step < 13; ++step)
        thirteen += QByteArray::number(step * 1200.0 / 13, 'f', 3) + '\n';
    thirteen += "2/1\n";
    QTest::newRow("thirteen notes")
        << thirteen << 0
        << "The scale has 13 notes, its 1/1 and 12 degrees below the period; twelve keys hold at most twelve.";
    // 350.0 goes up to E with -50, and 5/4, at 386 cents, is E with -14.
    QTest::newRow("two close degrees")
        << QByteArray("d\n3\n350.0\n5/4\n2/1\n") << 0
        << "Two degrees land on one key: degree 1 (350.0, line 3) and degree 2 (5/4, line 4) on E.";
    // The 1/1 holds the tonic's key although the file does not list it. 1180 is nearest to the
    // octave, twelve steps up, and so comes back to D.
    QTest::newRow("a degree on the tonic's 1/1") << QByteArray("d\n2\n1180.0\n2/1\n") << 2
                                                 << "Two degrees land on one key: the 1/1 and degree 1 (1180.0, "
                                                    "line 3) on D.";
}

void TuningFilesTest::refusesScalesTheKeysCannotHold()
{
    QFETCH(QByteArray, file);
    QFETCH(int, tonic);
    QFETCH(QString, message);

    const Result<ScalaScale> scale = readScalaText(file);
    QVERIFY2(scale, scale ? "" : qPrintable(scale.failure().text.english()));
    const Result<TwelveKeys> keys = placeOnKeys(*scale, tonic);
    QVERIFY(!keys);
    QCOMPARE(keys.failure().kind, Failure::Kind::tuningFile);
    QCOMPARE(keys.failure().text.english(), message);
}

void TuningFilesTest::refusesFilesBeyondOneMegabyte()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A scale padded with comments to exactly the limit is read; one byte
    // more is refused.
    QByteArray padded = rast;
    const QByteArray comment = "! padding\n";
    // Whole comment lines are added while they fit, which leaves a gap of at most nine bytes. The
    // next statement closes it with a shorter comment line, and the size check after it guards the
    // arithmetic that the rest of the test relies on.
    while (padded.size() + comment.size() <= kScalaFileLimit)
        padded += comment;
    padded += QByteArray(kScalaFileLimit - padded.size() - 1, '!') + '\n';
    QCOMPARE(padded.size(), kScalaFileLimit);

    const QString path = dir.filePath(QStringLiteral("big.scl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(padded);
    // Closing writes out what QFile still buffers; without it the reader could see a shorter file.
    file.close();
    QVERIFY(readScalaFile(path));

    QVERIFY(file.open(QIODevice::Append));
    // The extra byte only lengthens the last line, or starts one more comment, so the size alone
    // can be the reason for the refusal.
    file.write("!");
    file.close();
    const Result<ScalaScale> tooBig = readScalaFile(path);
    QVERIFY(!tooBig);
    QCOMPARE(tooBig.failure().text.english(), path + QStringLiteral(" is larger than 1 MB, which no scale file is."));

    const Result<ScalaScale> missing = readScalaFile(dir.filePath(QStringLiteral("none.scl")));
    QVERIFY(!missing);
    QVERIFY(missing.failure().text.english().startsWith(QStringLiteral("Cannot read ")));
}

void TuningFilesTest::readsKeyNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key"); // -1: refused

    // B# and Cb wrap round the octave. The letter may be small, but the flat sign must be: "CB" is
    // refused. Numbers count keys from 0, so 12 is already too high.
    const QList<std::pair<const char *, int>> table{
        {"C", 0}, {"c#", 1},  {"Db", 1},  {"D", 2},   {"Eb", 3}, {"E#", 5},   {"Cb", 11}, {"B#", 0}, {"Bb", 10},
        {"0", 0}, {"11", 11}, {"12", -1}, {"-1", -1}, {"H", -1}, {"C##", -1}, {"CB", -1}, {"", -1},
    };
    for (const auto &[text, key] : table)
        QTest::newRow(*text ? text : "empty") << QString::fromLatin1(text) << key;
}

void TuningFilesTest::readsKeyNames()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    // -1 can stand for a refusal because it is no key's index.
    QCOMPARE(readKeyName(text).value_or(-1), key);
}

void TuningFilesTest::writesTheKeysInCents()
{
    // One key for each case: C has a value its 1/1 cannot carry, E and B lie at the lower limit, F
    // is beyond the upper one, and A holds a value while off, which is written as a plain 900.0.
    const TwelveKeys keys = keysWith({{0, {-20, 1}}, {4, {-50, 1}}, {5, {70, 1}}, {9, {30, 0}}, {11, {-50, 1}}});
    const ScalaExport written = writeScalaText(QStringLiteral("Studio: keys"), keys);
    QCOMPARE(written.text, QStringLiteral("! Written by QV Editor: the twelve keys from C, each at its pitch plus its "
                                          "value when it is on.\n!\nStudio: keys\n 12\n!\n"
                                          " 100.0\n 200.0\n 300.0\n 350.0\n 570.0\n 600.0\n"
                                          " 700.0\n 800.0\n 900.0\n 1000.0\n 1050.0\n 2/1\n"));
    QStringList notes;
    for (const ShownText &note : written.notes)
        notes.append(note.english());
    QCOMPARE(notes,
             QStringList({QStringLiteral("C is on with -20, which a scale file cannot hold: its 1/1 is 0 cents. The "
                                         "file leaves the value out."),
                          QStringLiteral("F is on with 70, beyond -50 to 49; imported again, its pitch lands on F# "
                                         "with -30.")}));

    // Values the device may report beyond any sense are written all the same.
    const ScalaExport extreme =
        writeScalaText(QStringLiteral("!odd"), keysWith({{11, {std::numeric_limits<qint64>::max(), 1}}}));
    // A line starting with "!" would be read back as a comment and the count taken for the
    // description, so a space goes before it.
    QVERIFY(extreme.text.contains(QStringLiteral("\n !odd\n")));
    // B's 1100 plus the largest qint64. The sum overflows a qint64 and has more digits than a
    // double keeps, so neither type could produce this text by simple addition.
    QVERIFY(extreme.text.contains(QStringLiteral(" 9223372036854776907.0\n")));
    QCOMPARE(extreme.notes.size(), 1);
}

void TuningFilesTest::exportReadsBackAsTheSameKeys()
{
    // Every on value within -50 to 49 comes back; D, on with 0, sounds as
    // if it were off and comes back off, as does A's value, unheard while off.
    const TwelveKeys keys = keysWith(
        {{1, {-50, 1}}, {2, {0, 1}}, {4, {-14, 1}}, {7, {49, 1}}, {9, {30, 0}}, {10, {-1, 1}}, {11, {-50, 1}}});
    const ScalaExport written =
        writeScalaText(exportDescription(QStringLiteral("Studio"), QStringLiteral("Rast")), keys);
    // C is off and no value leaves the range, so there is nothing to warn about.
    QVERIFY(written.notes.isEmpty());

    const Result<ScalaScale> scale = readScalaText(written.text.toUtf8());
    QVERIFY2(scale, scale ? "" : qPrintable(scale.failure().text.english()));
    QCOMPARE(scale->description, QStringLiteral("Studio: Rast"));
    // The file is written from C, so only tonic 0 gives the same keys back.
    const Result<TwelveKeys> back = placeOnKeys(*scale, 0);
    QVERIFY2(back, back ? "" : qPrintable(back.failure().text.english()));
    // C# was written as 50.0, a tie that goes up to C# again, and G as 749.0, the last whole cent
    // before G# would take it.
    QCOMPARE(onKeys(*back), QStringLiteral("C# -50, E -14, G 49, A# -1, B -50"));
}

QTEST_GUILESS_MAIN(TuningFilesTest)
#include "tst_tuning_files.moc"
