/*
 * Converts between key numbers and names: keyName writes only sharps, while readKeyName also
 * accepts flats and plain numbers.
 */
#include "core/tuning/key_names.h"

#include <array>

namespace qv {

namespace {

const std::array<const char *, 12> names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// The natural keys' numbers, from A to G.
const std::array<int, 7> naturals{9, 11, 0, 2, 4, 5, 7};

} // namespace

QString keyName(int key)
{
    // The double remainder wraps negative numbers too: -1 gives 11, "B".
    return QLatin1String(names.at(std::size_t(((key % 12) + 12) % 12)));
}

std::optional<int> readKeyName(QStringView text)
{
    text = text.trimmed();
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // Requiring a leading digit turns away "+5" and "-0", which toInt accepts.
    if (isNumber)
        return number >= 0 && number < 12 && text.front().isDigit() ? std::optional<int>(number) : std::nullopt;
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    const char16_t letter = text.front().toUpper().unicode();
    if (letter < u'A' || letter > u'G')
        return std::nullopt;
    int key = naturals.at(std::size_t(letter - u'A'));
    if (text.size() == 2) {
        if (text.at(1) == u'#')
            ++key;
        else if (text.at(1) == u'b')
            --key;
        else
            return std::nullopt;
    }
    // Wraps at both ends: "Cb" is -1 and becomes 11, "B#" is 12 and becomes 0.
    return (key + 12) % 12;
}

} // namespace qv
