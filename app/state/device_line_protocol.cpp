/*
 * Turns one line of text from the device into a change of the application's state. The line is
 * tried against a table of whole-line patterns; the first that matches selects a case, which
 * checks the captured values and writes them to the buttons, presets, device details or harmony
 * fields. changed() is emitted here once, after the update, and only if the case accepted the
 * report. Lines that match nothing, and reports with a button or preset index above 11 or a number
 * beyond 64 bits, leave the state as it was.
 */
#include "app/state/app_state.h"

#include <QRegularExpression>

#include <array>

namespace qv {

namespace {

enum class Report {
    ButtonValue,
    ButtonToggle,
    Preset,
    PresetName,
    PresetStats,
    PresetValues,
    Transpose,
    Octave,
    Key,
    Cancel,
    TransposeCancel,
    Name,
    PitchRange,
    HarmonyMode,
    HarmonyKey,
    HarmonyScale,
    HarmonyStats,
    HarmonyIndexes,
    HarmonyChannels,
};

// Ties an expression to the case that handles it. That case reads the capture groups by number, so
// regrouping an expression means changing its case too.
struct Pattern {
    Report report;
    QRegularExpression expression;
};

// Anchoring matters for "TCANCEL": it contains "CANCEL", which is tried earlier and would
// otherwise win.
Pattern pattern(Report report, const char *body)
{
    // Whole line, case-sensitive; [0-9] keeps digits to ASCII.
    return {report, QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(body)),
                                       QRegularExpression::DotMatchesEverythingOption)};
}

// In the order in which they are tried; the first match wins.
const std::array<Pattern, 19> &reportPatterns()
{
    // Built on the first call and kept, so the expressions are not constructed again for each
    // line. A new report needs a Report value, an entry here, a case in applyDeviceCommand and a
    // larger array size.
    static const std::array<Pattern, 19> patterns{
        pattern(Report::ButtonValue, "BV ([0-9]+) (-?[0-9]+)"),
        pattern(Report::ButtonToggle, "B ([0-9]+)"),
        pattern(Report::Preset, "P ([0-9]+)"),
        pattern(Report::PresetName, "PN ([0-9]+) (.+)"),
        pattern(Report::PresetStats, "PS ([0-9]+) (.+)"),
        pattern(Report::PresetValues, "PV ([0-9]+) (.+)"),
        pattern(Report::Transpose, "T ([0-9])"),
        pattern(Report::Octave, "TO ([0-9])"),
        pattern(Report::Key, "K ([0-9]) ([0-9]+)"),
        pattern(Report::Cancel, "CANCEL"),
        pattern(Report::TransposeCancel, "TCANCEL"),
        pattern(Report::Name, "NAME (.+)"),
        pattern(Report::PitchRange, "PR ([0-9]+)"),
        pattern(Report::HarmonyMode, "HMode ([0-9])"),
        pattern(Report::HarmonyKey, "HKey ([0-9]+)"),
        pattern(Report::HarmonyScale, "HScale ([0-9]+)"),
        pattern(Report::HarmonyStats, "HStats ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)"),
        pattern(Report::HarmonyIndexes, "HIndexes (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+)"),
        pattern(Report::HarmonyChannels, "HChannels ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)"),
    };
    return patterns;
}

// The number groups of a match, in order; none when one of them does not
// fit 64 bits, and such a report is ignored as a whole.
std::optional<QList<qint64>> numberGroups(const QRegularExpressionMatch &match, std::initializer_list<int> groups)
{
    // Groups count from 1, since group 0 is the whole match. The largest number accepted is
    // 9223372036854775807; one more and the entire list is given up.
    QList<qint64> numbers;
    for (int group : groups) {
        bool ok = false;
        const qint64 number = match.captured(group).toLongLong(&ok, 10);
        if (!ok)
            return std::nullopt;
        numbers.append(number);
    }
    return numbers;
}

// Pieces that are not an optionally negative run of ASCII digits within
// 64 bits are dropped.
QList<qint64> parseNumberList(const QString &text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+")));
    QList<qint64> numbers;
    for (const QString &piece : text.trimmed().split(whiteSpace, Qt::SkipEmptyParts)) {
        // "4 x 7" gives 4 and 7. applyDeviceCommand then checks the count, so one bad piece among
        // twelve leaves eleven and the report is refused.
        if (!decimal.match(piece).hasMatch())
            continue;
        bool ok = false;
        const qint64 number = piece.toLongLong(&ok, 10);
        if (ok)
            numbers.append(number);
    }
    return numbers;
}

// The limit for button and preset indexes, 0 to 11, and the length of a preset list sent by the
// device. The patterns admit no minus sign in an index, so checking the upper end is enough.
constexpr qint64 itemCount = 12;

} // namespace

// Copies the preset's values and stats into the buttons or, if it was active, stops after the
// reset. The caller passes the earlier state because the reset comes first. index must be valid,
// as it is not checked here.
void AppState::togglePresetActivation(int index, bool wasActive)
{
    PresetModel &preset = m_presets[index];
    resetButtonsAndDeactivatePresets();
    if (wasActive)
        return;
    // A preset list of another length than twelve, possible only from a
    // configuration document, loads the button defaults where it is short.
    const ButtonModel defaults;
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        m_buttons[i].value = preset.values.value(i, defaults.value);
        m_buttons[i].stat = preset.stats.value(i, defaults.stat);
    }
    // Set after the reset, so that this preset ends up active whatever the reset did to its stat.
    preset.stat = 1;
}

// Expects the line already trimmed: "B 3" with a trailing space matches nothing.
void AppState::applyDeviceCommand(const QString &line)
{
    for (const Pattern &candidate : reportPatterns()) {
        const QRegularExpressionMatch match = candidate.expression.match(line);
        if (!match.hasMatch())
            continue;

        bool announce = false;
        switch (candidate.report) {
        case Report::ButtonValue:
            // "BV 3 -7" sets the button at index 3 to -7; "BV 12 5" is ignored.
            if (const auto n = numberGroups(match, {1, 2}); n && n->at(0) < itemCount) {
                m_buttons[n->at(0)].value = n->at(1);
                announce = true;
            }
            break;
        case Report::ButtonToggle:
            if (const auto n = numberGroups(match, {1}); n && n->at(0) < itemCount) {
                ButtonModel &button = m_buttons[n->at(0)];
                // The report names only the button, not its new state, so the state held here is
                // flipped; a stat other than 1 becomes 1.
                button.stat = button.stat == 1 ? 0 : 1;
                announce = true;
            }
            break;
        case Report::Preset:
            if (const auto n = numberGroups(match, {1}); n && n->at(0) < itemCount) {
                const int index = int(n->at(0));
                // The stat is read as an argument, before the reset inside the call can change it.
                togglePresetActivation(index, m_presets[index].stat == 1);
                announce = true;
            }
            break;
        case Report::PresetName:
            if (const auto n = numberGroups(match, {1}); n && n->at(0) < itemCount) {
                m_presets[n->at(0)].name = match.captured(2).trimmed();
                announce = true;
            }
            break;
        case Report::PresetStats:
        case Report::PresetValues:
            if (const auto n = numberGroups(match, {1}); n && n->at(0) < itemCount) {
                const QList<qint64> numbers = parseNumberList(match.captured(2));
                // Twelve numbers or nothing: with any other count the preset keeps its old list.
                if (numbers.size() == itemCount) {
                    PresetModel &preset = m_presets[n->at(0)];
                    (candidate.report == Report::PresetStats ? preset.stats : preset.values) = numbers;
                    announce = true;
                }
            }
            break;
        case Report::Transpose:
        case Report::Octave: {
            const bool transpose = candidate.report == Report::Transpose;
            // Both reports carry a step, not a value: 0 goes down by one, 1 goes up by one, within
            // -11 to 11 for transpose and -3 to 3 for octave. With m_transpose at 11, "T 1"
            // changes nothing and sends no signal; the digits 2 to 9 match but have no effect
            // either.
            qint64 &field = transpose ? m_transpose : m_octave;
            const qint64 limit = transpose ? 11 : 3;
            const QString digit = match.captured(1);
            if (digit == QLatin1String("0") && field > -limit) {
                --field;
                announce = true;
            } else if (digit == QLatin1String("1") && field < limit) {
                ++field;
                announce = true;
            }
            break;
        }
        case Report::Key:
            if (const auto n = numberGroups(match, {1, 2})) {
                if (n->at(0) == 0)
                    m_deviceInfo.key1Index = n->at(1);
                announce = true;
            }
            break;
        case Report::Cancel:
            resetButtonsAndDeactivatePresets();
            announce = true;
            break;
        case Report::TransposeCancel:
            m_transpose = 0;
            announce = true;
            break;
        case Report::Name:
            m_deviceInfo.deviceName = match.captured(1).trimmed();
            announce = true;
            break;
        case Report::PitchRange:
            if (const auto n = numberGroups(match, {1})) {
                m_pitchRange = n->at(0);
                announce = true;
            }
            break;
        case Report::HarmonyMode:
            // 1 turns the mode on; any other digit turns it off.
            m_harmonyMode = match.captured(1) == QLatin1String("1");
            announce = true;
            break;
        case Report::HarmonyKey:
        case Report::HarmonyScale:
            if (const auto n = numberGroups(match, {1})) {
                (candidate.report == Report::HarmonyKey ? m_deviceInfo.harmonyKeyIndex
                                                        : m_deviceInfo.harmonyScaleIndex) = n->at(0);
                announce = true;
            }
            break;
        case Report::HarmonyStats:
        case Report::HarmonyIndexes:
        case Report::HarmonyChannels:
            if (const auto n = numberGroups(match, {1, 2, 3, 4})) {
                // The three reports differ only in the list they replace, so a reference picks it
                // and the four numbers go in together. Only the HIndexes pattern lets negative
                // ones through.
                QList<qint64> &voices = candidate.report == Report::HarmonyStats     ? m_harmonyStats
                                        : candidate.report == Report::HarmonyIndexes ? m_harmonyNoteIndexes
                                                                                     : m_harmonyChannels;
                voices = *n;
                announce = true;
            }
            break;
        }
        if (announce)
            Q_EMIT changed();
        // The first match ends the search, even when its report was refused.
        return;
    }
}

} // namespace qv
