/*
 * Feeds texts and the numbers expected from them, row by row, to the reader of version texts. The
 * data slot fills two columns, and the slot it is named after runs once for each row. A version
 * counts as one decimal number, so 1.10 equals 1.1, and a text outside the accepted form gives 0.0
 * instead of an error.
 */
#include "core/update/version_text.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace qv;

class VersionTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readVersionText_data();
    void readVersionText();
};

void VersionTextTest::readVersionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("plain") << "1.2" << 1.2;
    QTest::newRow("white space around") << " \t1.3\n " << 1.3;
    QTest::newRow("1.10 is 1.1") << "1.10" << 1.1;
    QTest::newRow("whole number") << "2" << 2.0;
    QTest::newRow("plus sign") << "+1.5" << 1.5;
    QTest::newRow("minus sign") << "-0.5" << -0.5;
    QTest::newRow("point and fraction only") << ".5" << 0.5;
    QTest::newRow("point without fraction") << "3." << 3.0;
    QTest::newRow("exponent") << "1.5e2" << 150.0;
    QTest::newRow("capital exponent with sign") << "25E-1" << 2.5;
    QTest::newRow("exponent with plus") << "1e+1" << 10.0;
    QTest::newRow("overflow is infinite") << "1e400" << inf;
    // The exponent does not fit a 32-bit int, yet the result must still be infinite and keep the
    // sign of the mantissa.
    QTest::newRow("negative overflow") << "-123.4e999999999999" << -inf;
    QTest::newRow("underflow is zero") << "0.0001e-400" << 0.0;
    QTest::newRow("NaN") << " NaN " << nan;
    QTest::newRow("Infinity") << "Infinity" << inf;
    QTest::newRow("-Infinity") << "-Infinity" << -inf;

    // From here on the texts are refused. Their 0.0 is the same value the underflow row gives, so
    // the number alone does not tell a refusal from a zero.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only white space") << "   " << 0.0;
    QTest::newRow("three parts") << "2.4.1" << 0.0;
    QTest::newRow("letters after") << "1.2b" << 0.0;
    QTest::newRow("v prefix") << "v1.2" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("two signs") << "+-1" << 0.0;
    QTest::newRow("exponent without digits") << "1e" << 0.0;
    QTest::newRow("exponent sign without digits") << "1e-" << 0.0;
    QTest::newRow("space inside") << "1 .2" << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << 0.0;
    QTest::newRow("comma") << "1,5" << 0.0;
    QTest::newRow("lower-case words") << "nan" << 0.0;
    QTest::newRow("short word") << "inf" << 0.0;
    QTest::newRow("signed NaN") << "-NaN" << 0.0;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661.\u0662") << 0.0;
}

void VersionTextTest::readVersionText()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The qualifier is needed: inside this slot the plain name finds the slot itself, which takes
    // no argument.
    const double read = qv::readVersionText(text);
    // NaN is unequal to itself under ==, so that row asks only whether the result is NaN too.
    if (std::isnan(value))
        QVERIFY(std::isnan(read));
    else
        QCOMPARE(read, value);
}

QTEST_APPLESS_MAIN(VersionTextTest)
#include "tst_version_text.moc"
