// The pseudo-translation: marked, longer, still readable, with what arg()
// and the layout need kept; and a catalogue of it that lrelease compiles
// and QTranslator uses for every plural form.

#include "tools/translations/pseudo_translation.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Keeps order and repeats, so comparing two lists finds a placeholder that was lost, added or
// moved. "Install %1 on %L2 of %n keys" gives %1, %L2, %n.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d+|%n|<[^>]*>|&\\w+;"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured());
    return found;
}

// The source as a reader recovers it: markers and padding dropped, doubled vowels single.
QString unpadded(QString text)
{
    text.remove(qv::ts::kOpeningMarker).remove(qv::ts::kClosingMarker).remove(QChar(0x00B7));
    static const QRegularExpression doubled(QStringLiteral("([aeiouAEIOU])\\1"));
    // A double vowel of the source's own would be shortened too, so the rows below must have none,
    // such as "ee" or "oo".
    return text.replace(doubled, QStringLiteral("\\1"));
}

} // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marksAndLengthens_data();
    void marksAndLengthens();
    void compiledCatalogueTranslatesEveryPluralForm();
};

// QTest runs marksAndLengthens() once for each row.
void PseudoTranslationTest::marksAndLengthens_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("words") << "Check for updates";
    QTest::newRow("placeholders") << "Install %1 on %L2 of %n keys";
    QTest::newRow("line breaks") << "Could not reach the update server.\nCheck your internet connection.\n";
    QTest::newRow("markup and entities") << "<b>Save</b> &amp; close";
    // No vowel to double, so the extra length has to come from padding alone.
    QTest::newRow("no vowels") << "CH%1";
    // Only the ": " between the two arguments can carry marks.
    QTest::newRow("placeholders only") << "%1: %2";
    QTest::newRow("one letter") << "C";
}

void PseudoTranslationTest::marksAndLengthens()
{
    QFETCH(QString, source);
    const QString pseudo = qv::ts::pseudoTranslation(source);

    // Marked but for the placeholders, which arg() fills outside the marks.
    static const QRegularExpression markedPiece(QStringLiteral("⟦[^⟦⟧]+⟧"));
    // Leaves out tags and entities, unlike placeholders(): those belong inside the marks.
    static const QRegularExpression argument(QStringLiteral("%L?\\d+|%n"));
    QString outside = pseudo;
    outside.remove(markedPiece);
    QString arguments;
    for (const QRegularExpressionMatch &match : argument.globalMatch(source))
        arguments += match.captured();
    // For "Install %1 on %L2 of %n keys" exactly "%1%L2%n" may remain. Any text left unmarked, or
    // an argument caught inside the marks, makes the two differ.
    QCOMPARE(outside, arguments);
    // About 40 % longer.
    const qsizetype shown = QString(pseudo).remove(qv::ts::kOpeningMarker).remove(qv::ts::kClosingMarker).size();
    // The window is one character wide, so a whole number fits whatever the rounding: "C" allows
    // 1.4 to 2.4, thus 2, and the 17 characters of "Check for updates" allow 23.8 to 24.8, thus
    // 24.
    QVERIFY2(shown >= source.size() * 1.4 && shown <= source.size() * 1.4 + 1, qPrintable(pseudo));
    QCOMPARE(placeholders(pseudo), placeholders(source));
    QCOMPARE(unpadded(pseudo), source);
}

void PseudoTranslationTest::compiledCatalogueTranslatesEveryPluralForm()
{
    QString error;
    const std::optional<qv::ts::Catalogue> arabic =
        qv::ts::readCatalogue(QStringLiteral(QV_FIXTURES "/complete.ts"), &error);
    // Ends the test on failure, so the catalogue is not dereferenced below when it could not be
    // read.
    QVERIFY2(arabic, qPrintable(error));
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("pseudo.ts"));
    const QString qm = dir.filePath(QStringLiteral("pseudo.qm"));
    QVERIFY2(qv::ts::writeCatalogue(ts, qv::ts::pseudoTranslated(*arabic), &error), qPrintable(error));

    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::ForwardedChannels);
    lrelease.start(QStringLiteral(QV_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    // Also fails when lrelease could not be started, before its exit code is looked at.
    QVERIFY(lrelease.waitForFinished(60000));
    QCOMPARE(lrelease.exitCode(), 0);

    QTranslator translator;
    QVERIFY(translator.load(qm));
    // The language has to survive the pseudo-translation, since the plural rules in the compiled
    // file follow from it.
    QCOMPARE(translator.language(), QStringLiteral("ar"));
    // Asks the translator directly, so %1 is still in the text and the result can be compared with
    // the pseudo-translation of the source.
    QCOMPARE(translator.translate("Panel", "Connected to %1"),
             qv::ts::pseudoTranslation(QStringLiteral("Connected to %1")));
    // Arabic's six forms (zero, one, two, few, many, other), each filled; QCoreApplication puts the count in.
    for (const int count : {0, 1, 2, 3, 11, 100})
        QCOMPARE(translator.translate("Panel", "%n values", nullptr, count),
                 qv::ts::pseudoTranslation(QStringLiteral("%n values")));
}

// Sets up a QCoreApplication without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(PseudoTranslationTest)
#include "tst_pseudo_translation.moc"
