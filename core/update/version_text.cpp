/*
 * Turns firmware version text into a double and back into display text. Reading strips white space
 * and sign, settles the special words, then has matchDecimal check the whole text before
 * std::from_chars converts it. That check also yields the order of magnitude, which is needed only
 * when the conversion reports a value out of range.
 */
#include "core/update/version_text.h"

#include "core/update/decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qv {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the digits of the number's grammar end, or npos when `text` (without
// its sign) does not follow it to the end. `orderOfMagnitude` tells an
// overflow from an underflow when the value is out of a double's range.
std::size_t matchDecimal(const std::string &text, long long &orderOfMagnitude)
{
    std::size_t i = 0;
    std::size_t integerDigits = 0;
    long long leadingZerosAfterPoint = 0;
    bool seenNonZero = false;
    while (i < text.size() && isDigit(text[i])) {
        seenNonZero = seenNonZero || text[i] != '0';
        // Leading zeros do not count: "007" has one integer digit.
        if (seenNonZero)
            ++integerDigits;
        ++i;
    }
    const bool hadInteger = i > 0;
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            if (!seenNonZero && text[i] == '0')
                ++leadingZerosAfterPoint;
            seenNonZero = seenNonZero || text[i] != '0';
            ++fractionDigits;
            ++i;
        }
    }
    // "5." and ".5" pass, while "." and "e5" have no digit before the exponent and are refused.
    if (!hadInteger && fractionDigits == 0)
        return std::string::npos;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i >= text.size() || !isDigit(text[i]))
            return std::string::npos;
        // Capped: any exponent this large is out of range either way.
        while (i < text.size() && isDigit(text[i])) {
            // The last step starts from at most 99999, so the exponent stays below 1000000 and
            // cannot overflow.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::string::npos;
    // The n that writes the value as 0.ddd × 10^n: "123" gives 3, "0.0012" gives -2, "0.0012e5"
    // gives 3.
    orderOfMagnitude = (integerDigits > 0 ? (long long)integerDigits : -leadingZerosAfterPoint) + exponent;
    return i;
}

} // namespace

double readVersionText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Compared before the sign is taken off, so "-NaN" reads as 0.
    if (trimmed == QLatin1String("NaN"))
        return std::numeric_limits<double>::quiet_NaN();

    // Anything outside ASCII is not part of the grammar.
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7F)
            return 0;
    }
    // std::from_chars takes no leading "+", so the sign is removed here and applied at the end. A
    // second sign, as in "+-1", fails the grammar.
    std::string number = trimmed.toStdString();
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.erase(0, 1);
    }
    if (number == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    long long orderOfMagnitude = 0;
    // Needed before the conversion, since std::from_chars would also accept "inf" or the front of
    // "1.3beta".
    if (matchDecimal(number, orderOfMagnitude) == std::string::npos)
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // std::from_chars leaves `value` untouched here: "1e400" has order 401 and becomes infinity,
    // "1e-400" has -399 and becomes 0.
    if (error == std::errc::result_out_of_range)
        value = orderOfMagnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc() || end != number.data() + number.size())
        return 0;
    return negative ? -value : value;
}

QString versionText(double version)
{
    return QStringLiteral("V") + shortestDecimalText(version);
}

} // namespace qv
