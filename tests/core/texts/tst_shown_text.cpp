#include "core/shown_text.h"

#include <QCoreApplication>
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
    QTest::newRow("arguments in place") << ShownText(context, "Could not open %1 on %2").arg(QStringLiteral("a.json")).arg(7)
                                        << QStringLiteral("Could not open a.json on 7")
                                        << QStringLiteral("⟦Could not open a.json on 7⟧");
    // The translation may put the arguments in another order; each goes by its number.
    QTest::newRow("numbered, not in order") << ShownText(context, "%2 before %1").arg(QStringLiteral("one")).arg(QStringLiteral("two"))
                                            << QStringLiteral("two before one") << QStringLiteral("⟦two before one⟧");
    QTest::newRow("argument holding a placeholder")
        << ShownText(context, "%1 and %2").arg(QStringLiteral("%2")).arg(QStringLiteral("b"))
        << QStringLiteral("%2 and b") << QStringLiteral("⟦%2 and b⟧");
    QTest::newRow("sentence in a sentence")
        << ShownText(context, "Cannot read %1: %2").arg(QStringLiteral("x.scl")).arg(ShownText(context, "too large"))
        << QStringLiteral("Cannot read x.scl: too large") << QStringLiteral("⟦Cannot read x.scl: ⟦too large⟧⟧");
    QTest::newRow("not our words") << ShownText::verbatim(QStringLiteral("busy %1"))
                                   << QStringLiteral("busy %1") << QStringLiteral("busy %1");
    QTest::newRow("count") << ShownText(context, "%n settings did not take", 3)
                           << QStringLiteral("3 settings did not take") << QStringLiteral("⟦3 settings did not take⟧");
    QTest::newRow("lines") << ShownText::lines({ShownText(context, "First."), ShownText::verbatim(QStringLiteral("x")),
                                                ShownText(context, "Line %1.").arg(3)})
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
    const ShownText text = ShownText("qv::ShownTextTest", "%n keys of %1", 2).arg(QStringLiteral("C"));
    QCOMPARE(text.translated(), QStringLiteral("2 keys of C"));
}

QTEST_GUILESS_MAIN(ShownTextTest)
#include "tst_shown_text.moc"
