#include "core/state/report_line.h"

#include <QLatin1String>

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// What a report may carry after a blank.
enum class Field {
    digits,       // one or more ASCII digits
    signedDigits, // the same, after an optional "-"
    digit,        // exactly one ASCII digit
    text,         // the rest of the line, at least one character of any kind
};

struct Pattern {
    Report report;
    QLatin1String word;
    std::vector<Field> fields;
};

// Every report has a word of its own, so a line is tried only against the
// pattern of its first word.
const std::array<Pattern, 19> &patterns()
{
    using enum Field;
    static const std::array<Pattern, 19> table{{
        {Report::ButtonValue, QLatin1String("BV"), {digits, signedDigits}},
        {Report::ButtonToggle, QLatin1String("B"), {digits}},
        {Report::Preset, QLatin1String("P"), {digits}},
        {Report::PresetName, QLatin1String("PN"), {digits, text}},
        {Report::PresetStats, QLatin1String("PS"), {digits, text}},
        {Report::PresetValues, QLatin1String("PV"), {digits, text}},
        {Report::Transpose, QLatin1String("T"), {digit}},
        {Report::Octave, QLatin1String("TO"), {digit}},
        {Report::Key, QLatin1String("K"), {digit, digits}},
        {Report::Cancel, QLatin1String("CANCEL"), {}},
        {Report::TransposeCancel, QLatin1String("TCANCEL"), {}},
        {Report::Name, QLatin1String("NAME"), {text}},
        {Report::PitchRange, QLatin1String("PR"), {digits}},
        {Report::HarmonyMode, QLatin1String("HMode"), {digit}},
        {Report::HarmonyKey, QLatin1String("HKey"), {digits}},
        {Report::HarmonyScale, QLatin1String("HScale"), {digits}},
        {Report::HarmonyStats, QLatin1String("HStats"), {digits, digits, digits, digits}},
        {Report::HarmonyIndexes, QLatin1String("HIndexes"), {signedDigits, signedDigits, signedDigits, signedDigits}},
        {Report::HarmonyChannels, QLatin1String("HChannels"), {digits, digits, digits, digits}},
    }};
    return table;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The length of the field at the start of text; 0 when it is not there.
// A run of digits is followed by a blank or the end in every pattern, so
// taking the longest run decides the match.
qsizetype fieldLength(Field field, QStringView text)
{
    switch (field) {
    case Field::text: return text.size();
    case Field::digit: return !text.isEmpty() && isAsciiDigit(text.front()) ? 1 : 0;
    case Field::digits:
    case Field::signedDigits: {
        const qsizetype sign = field == Field::signedDigits && text.startsWith(u'-') ? 1 : 0;
        qsizetype end = sign;
        while (end < text.size() && isAsciiDigit(text[end]))
            ++end;
        return end > sign ? end : 0;
    }
    }
    return 0;
}

} // namespace

std::optional<ReportMatch> matchReport(QStringView line)
{
    const qsizetype firstBlank = line.indexOf(u' ');
    const QStringView word = firstBlank < 0 ? line : line.first(firstBlank);
    const auto &table = patterns();
    const auto pattern = std::find_if(table.begin(), table.end(), [word](const Pattern &p) { return p.word == word; });
    if (pattern == table.end())
        return std::nullopt;

    ReportMatch match{pattern->report, {}};
    QStringView rest = line.sliced(word.size());
    for (std::size_t i = 0; i < pattern->fields.size(); ++i) {
        if (!rest.startsWith(u' '))
            return std::nullopt;
        rest = rest.sliced(1);
        const qsizetype length = fieldLength(pattern->fields[i], rest);
        if (length == 0)
            return std::nullopt;
        match.groups[i] = rest.first(length);
        rest = rest.sliced(length);
    }
    if (!rest.isEmpty())
        return std::nullopt;
    return match;
}

} // namespace qv
