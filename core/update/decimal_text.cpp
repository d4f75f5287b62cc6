/*
 * Writes a double as the shortest decimal text that reads back as the same number, with a point in
 * plain notation even for whole values. The digits and exponent are taken from the scientific form
 * and laid out again by the position of the point.
 */
#include "core/update/decimal_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qv {

QString shortestDecimalText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits in scientific form, e.g. "-1.25e+00".
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);

    const bool negative = scientific.front() == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    const int digitCount = int(digits.size());
    // The decimal point sits after `pointPos` digits: value = 0.digits * 10^pointPos.
    const int pointPos = exponent + 1;

    std::string text;
    // 1500 has the digits 15 and pointPos 4, so two zeros are added: "1500.0".
    if (pointPos >= digitCount && pointPos <= 21) {
        text = digits + std::string(std::size_t(pointPos - digitCount), '0') + ".0";
    } else if (pointPos > 0 && pointPos <= 21) {
        // For 12.5 the digits 125 are split after pointPos 2.
        text = digits.substr(0, std::size_t(pointPos)) + '.' + digits.substr(std::size_t(pointPos));
    } else if (pointPos > -6 && pointPos <= 0) {
        // 0.00125 has pointPos -2, hence two zeros before 125.
        text = "0." + std::string(std::size_t(-pointPos), '0') + digits;
    } else {
        // 1e21 has pointPos 22 and becomes "1e+21"; 1.5e-7 has -6 and becomes "1.5e-7", without
        // the exponent's leading zero.
        text = digits.substr(0, 1);
        if (digitCount > 1)
            text += '.' + digits.substr(1);
        text += exponent < 0 ? "e-" : "e+";
        text += std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1(negative ? "-" + text : text);
}

} // namespace qv
