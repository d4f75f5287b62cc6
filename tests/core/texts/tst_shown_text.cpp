#include "core/shown_text.h"
#include "core/tuning/key_mapping.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

using namespace qv;

namespace {

// Brackets every text it is asked for, so that a translated text shows
// which of its parts went through the translation and which did not.
class BracketingTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }
};

} // namespace

Q_DECLARE_METATYPE(qv::ShownText)

class ShownTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void withoutTranslatorTranslatedIsEnglish();
    void argumentsKeepTheirDirectionRightToLeft();
    void coreFailuresTranslateWhereShown_data();
    void coreFailuresTranslateWhereShown();

private:
    BracketingTranslator m_translator;
};

void ShownTextTest::init()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void ShownTextTest::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void ShownTextTest::textsInBothLanguages_data()
{
    QTest::addColumn<ShownText>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");

    const char *context = "qv::ShownTextTest";
    QTest::newRow("arguments in place")
        << ShownText(context, "Could not open %1 on %2").arg(QStringLiteral("a.json")).arg(7)
        << QStringLiteral("Could not open a.json on 7") << QStringLiteral("⟦Could not open a.json on 7⟧");
    // The translation may put the arguments in another order; each goes by its number.
    QTest::newRow("numbered, not in order")
        << ShownText(context, "%2 before %1").arg(QStringLiteral("one")).arg(QStringLiteral("two"))
        << QStringLiteral("two before one") << QStringLiteral("⟦two before one⟧");
    QTest::newRow("argument holding a placeholder")
        << ShownText(context, "%1 and %2").arg(QStringLiteral("%2")).arg(QStringLiteral("b"))
        << QStringLiteral("%2 and b") << QStringLiteral("⟦%2 and b⟧");
    QTest::newRow("sentence in a sentence")
        << ShownText(context, "Cannot read %1: %2").arg(QStringLiteral("x.scl")).arg(ShownText(context, "too large"))
        << QStringLiteral("Cannot read x.scl: too large") << QStringLiteral("⟦Cannot read x.scl: ⟦too large⟧⟧");
    QTest::newRow("not our words") << ShownText::verbatim(QStringLiteral("busy %1")) << QStringLiteral("busy %1")
                                   << QStringLiteral("busy %1");
    // The translation gets the text for many and picks its own form; English
    // has the text for one as well.
    QTest::newRow("count of many") << ShownText(context, "%n settings did not take", 3, "%n setting did not take")
                                   << QStringLiteral("3 settings did not take")
                                   << QStringLiteral("⟦3 settings did not take⟧");
    QTest::newRow("count of one") << ShownText(context, "%n settings did not take", 1, "%n setting did not take")
                                  << QStringLiteral("1 setting did not take")
                                  << QStringLiteral("⟦1 settings did not take⟧");
    QTest::newRow("lines") << ShownText::lines(
        {ShownText(context, "First."), ShownText::verbatim(QStringLiteral("x")), ShownText(context, "Line %1.").arg(3)})
                           << QStringLiteral("First.\nx\nLine 3.") << QStringLiteral("⟦First.⟧\nx\n⟦Line 3.⟧");
    QTest::newRow("empty") << ShownText() << QString() << QString();
}

// english() never reaches the translator; translated() translates each part
// and puts the arguments, the count included, where the translation says.
void ShownTextTest::textsInBothLanguages()
{
    QFETCH(ShownText, text);
    QFETCH(QString, english);
    QFETCH(QString, translated);

    QCOMPARE(text.english(), english);
    QCOMPARE(text.translated(), translated);
    QCOMPARE(text.isEmpty(), english.isEmpty());
}

void ShownTextTest::withoutTranslatorTranslatedIsEnglish()
{
    QCoreApplication::removeTranslator(&m_translator);
    for (int count : {1, 2}) {
        const ShownText text =
            ShownText("qv::ShownTextTest", "%n keys of %1", count, "%n key of %1").arg(QStringLiteral("C"));
        QCOMPARE(text.translated(), text.english());
    }
    QCOMPARE(ShownText("qv::ShownTextTest", "%n keys", 1, "%n key").translated(), QStringLiteral("1 key"));
}

// A name or a list of numbers inside an Arabic sentence keeps its own
// order; the sentence in the sentence is Arabic itself, and English is untouched.
void ShownTextTest::argumentsKeepTheirDirectionRightToLeft()
{
    QLocale::setDefault(QLocale(QLocale::Arabic));
    const ShownText text = ShownText("qv::ShownTextTest", "%1: %2 (%3)")
                               .arg(QStringLiteral("/dev/ttyACM0"))
                               .arg(QStringLiteral("-50 2 9"))
                               .arg(ShownText("qv::ShownTextTest", "busy"));
    const QString translated = text.translated();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(translated, QStringLiteral("⟦\u2068/dev/ttyACM0\u2069: \u2068-50 2 9\u2069 (⟦busy⟧)⟧"));
    QCOMPARE(text.english(), QStringLiteral("/dev/ttyACM0: -50 2 9 (busy)"));
    QCOMPARE(text.translated(), QStringLiteral("⟦/dev/ttyACM0: -50 2 9 (⟦busy⟧)⟧"));
}

void ShownTextTest::coreFailuresTranslateWhereShown_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");

    QByteArray thirteen = "13 notes\n13\n";
    for (int step = 1; step < 13; ++step)
        thirteen += QByteArray::number(step * 1200.0 / 13, 'f', 3) + '\n';
    thirteen += "2/1\n";
    QTest::newRow("counted") << thirteen
                             << QStringLiteral(
                                    "The scale has 13 notes, its 1/1 and 12 degrees below the period; twelve "
                                    "keys hold at most twelve.")
                             << QStringLiteral("⟦The scale has 13 notes, its 1/1 and 12 degrees below the period; "
                                               "twelve keys hold at most twelve.⟧");
    QTest::newRow("sentences in a sentence")
        << QByteArray("d\n3\n350.0\n5/4\n2/1\n")
        << QStringLiteral("Two degrees land on one key: degree 1 (350.0, line 3) and degree 2 (5/4, line 4) on E.")
        << QStringLiteral("⟦Two degrees land on one key: ⟦⟦⟦degree 1 (350.0, line 3)⟧ and ⟦degree 2 (5/4, line "
                          "4)⟧⟧ on E⟧.⟧");
}

// A failure made in the core, with the translator installed all the while:
// it reaches the translator only when shown, and the log's English stays.
void ShownTextTest::coreFailuresTranslateWhereShown()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, english);
    QFETCH(QString, translated);

    const Result<ScalaScale> scale = readScalaText(file);
    QVERIFY(scale);
    const Result<TwelveKeys> keys = placeOnKeys(*scale, 0);
    QVERIFY(!keys);
    QCOMPARE(keys.failure().text.english(), english);
    QCOMPARE(keys.failure().cause, english);
    QCOMPARE(keys.failure().text.translated(), translated);
}

QTEST_GUILESS_MAIN(ShownTextTest)
#include "tst_shown_text.moc"
