/*
 * Applies one report line from the device to AppState. matchReport() names the report and cuts out
 * its text groups, the helpers here turn groups into numbers, and the switch stores them in the
 * matching field. Numbers that do not fit and item indexes of twelve or more leave the state
 * untouched. At the end changed() tells the screens, and changedByDevice() follows if a setting
 * really got another value.
 */
#include "core/state/app_state.h"

#include "core/models/step_limits.h"
#include "core/state/report_line.h"

#include <algorithm>
#include <optional>

namespace qv {

namespace {

// A number group; none when it does not fit 64 bits, and such a report is
// ignored as a whole.
std::optional<qint64> toNumber(QStringView group)
{
    bool ok = false;
    // "9223372036854775808", one past the largest qint64, fails here and gives none.
    const qint64 number = group.toLongLong(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

// The first count groups as numbers; none when one of them does not fit.
std::optional<QList<qint64>> toNumbers(const ReportMatch &match, int count)
{
    QList<qint64> numbers;
    numbers.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::optional<qint64> number = toNumber(match.groups[i]);
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

// Pieces are separated by ASCII white space: blank, tab, line feed,
// vertical tab, form feed and carriage return.
bool isSeparator(QChar c)
{
    // Tab to carriage return are the consecutive codes 9 to 13, so one range covers them.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDecimal(QStringView piece)
{
    const QStringView digits = piece.startsWith(u'-') ? piece.sliced(1) : piece;
    // A lone "-" leaves no digits and must be refused explicitly, since all_of() is true for an
    // empty range. "+5" is refused as well, although toLongLong() would accept it.
    return !digits.isEmpty()
           && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The text trimmed and split at runs of white space; pieces that are not an
// optionally negative run of ASCII digits within 64 bits are dropped.
QList<qint64> parseNumberList(QStringView text)
{
    // After trimming, the text starts with a piece, and the skip at the end of the loop leads to
    // the next one. "1 x  -3" thus gives 1 and -3, with "x" dropped.
    const QStringView trimmed = text.trimmed();
    QList<qint64> numbers;
    qsizetype at = 0;
    while (at < trimmed.size()) {
        qsizetype end = at;
        while (end < trimmed.size() && !isSeparator(trimmed[end]))
            ++end;
        const QStringView piece = trimmed.sliced(at, end - at);
        if (isDecimal(piece)) {
            if (const std::optional<qint64> number = toNumber(piece))
                numbers.append(*number);
        }
        at = end;
        while (at < trimmed.size() && isSeparator(trimmed[at]))
            ++at;
    }
    return numbers;
}

// Has the type of the parsed numbers, so an index is compared at full width before it is narrowed
// to int.
constexpr qint64 itemCount = 12;

} // namespace

// The caller reads wasActive beforehand, because the reset clears the activation of every preset.
// Toggling an active preset therefore ends with default buttons and no active preset.
void AppState::togglePresetActivation(int index, bool wasActive)
{
    PresetModel &preset = m_presets[index];
    // Leaves the stored values and states of the presets alone, so they can still be copied into
    // the buttons below.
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
    // Set after the reset, which leaves this preset as the single active one.
    preset.stat = 1;
}

void AppState::applyDeviceCommand(const QString &line)
{
    const std::optional<ReportMatch> match = matchReport(line);
    if (!match)
        return;
    const auto &groups = match->groups;

    bool announce = false;
    // The setting that the report changed, if its value changed.
    std::optional<SettingKey> changedSetting;
    // Stores value into field; notes the setting when that changes it.
    const auto store = [&](auto &field, auto value, SettingKey setting) {
        // Compared before the assignment, which would hide the difference. An equal value still
        // leads to changed(), but not to changedByDevice().
        if (field != value)
            changedSetting = setting;
        field = std::move(value);
        announce = true;
    };
    switch (match->report) {
    case Report::ButtonValue:
        if (const auto n = toNumbers(*match, 2); n && n->at(0) < itemCount)
            store(m_buttons[n->at(0)].value, n->at(1), {Setting::buttonValue, int(n->at(0))});
        break;
    case Report::ButtonToggle:
        if (const auto n = toNumber(groups[0]); n && *n < itemCount) {
            ButtonModel &button = m_buttons[*n];
            // The report carries no state, so the new one comes from the old: 1 becomes 0, and
            // anything else becomes 1.
            store(button.stat, qint64(button.stat == 1 ? 0 : 1), {Setting::buttonState, int(*n)});
        }
        break;
    case Report::Preset:
        if (const auto n = toNumber(groups[0]); n && *n < itemCount) {
            const int index = int(*n);
            togglePresetActivation(index, m_presets[index].stat == 1);
            // Which preset is active always changes.
            changedSetting = SettingKey{Setting::keys};
            announce = true;
        }
        break;
    case Report::PresetName:
        if (const auto n = toNumber(groups[0]); n && *n < itemCount)
            store(m_presets[*n].name, groups[1].trimmed().toString(), {Setting::preset, int(*n)});
        break;
    case Report::PresetStats:
    case Report::PresetValues:
        if (const auto n = toNumber(groups[0]); n && *n < itemCount) {
            QList<qint64> numbers = parseNumberList(groups[1]);
            // A piece dropped by the parser shortens the list, so a report with eleven good
            // numbers and one bad one is ignored whole and does not shift the values.
            if (numbers.size() == itemCount) {
                PresetModel &preset = m_presets[*n];
                store(match->report == Report::PresetStats ? preset.stats : preset.values, std::move(numbers),
                      {Setting::preset, int(*n)});
            }
        }
        break;
    case Report::Transpose:
    case Report::Octave: {
        // These reports are relative: "0" steps down by one and "1" steps up by one. A step that
        // would start at or beyond its limit is ignored and not announced.
        const bool transpose = match->report == Report::Transpose;
        qint64 &field = transpose ? m_transpose : m_octave;
        const qint64 limit = transpose ? kTransposeLimit : kOctaveLimit;
        const SettingKey setting{transpose ? Setting::transpose : Setting::octave};
        const QStringView digit = groups[0];
        if (digit == u"0" && field > -limit)
            store(field, field - 1, setting);
        else if (digit == u"1" && field < limit)
            store(field, field + 1, setting);
        break;
    }
    case Report::Key:
        if (const auto n = toNumbers(*match, 2)) {
            // The mode is stored when the first number is 0; with another first number, changed()
            // is still emitted but no setting is noted.
            if (n->at(0) == 0)
                store(m_deviceInfo.key1Index, n->at(1), {Setting::keyboardMode});
            announce = true;
        }
        break;
    case Report::Cancel: {
        // Copied before the reset, so that a cancel which alters nothing is not reported as a
        // changed setting.
        const KeysState before = keys();
        resetButtonsAndDeactivatePresets();
        if (keys() != before)
            changedSetting = SettingKey{Setting::keys};
        announce = true;
        break;
    }
    case Report::TransposeCancel: store(m_transpose, qint64(0), {Setting::transpose}); break;
    case Report::Name: store(m_deviceInfo.deviceName, groups[0].trimmed().toString(), {Setting::deviceName}); break;
    case Report::PitchRange:
        if (const auto n = toNumber(groups[0]))
            store(m_pitchRange, *n, {Setting::pitchRange});
        break;
    // "1" is on; other text is off.
    case Report::HarmonyMode: store(m_harmonyMode, groups[0] == u"1", {Setting::harmonyMode}); break;
    case Report::HarmonyKey:
        if (const auto n = toNumber(groups[0]))
            store(m_deviceInfo.harmonyKeyIndex, *n, {Setting::harmonyKey});
        break;
    case Report::HarmonyScale:
        if (const auto n = toNumber(groups[0]))
            store(m_deviceInfo.harmonyScaleIndex, *n, {Setting::harmonyScale});
        break;
    case Report::HarmonyStats:
        // Four numbers or nothing: if one does not fit, the old list stays whole and is not mixed
        // with new entries. The two lists below follow the same rule.
        if (auto n = toNumbers(*match, 4))
            store(m_harmonyStats, std::move(*n), {Setting::harmonyStates});
        break;
    case Report::HarmonyIndexes:
        if (auto n = toNumbers(*match, 4))
            store(m_harmonyNoteIndexes, std::move(*n), {Setting::harmonyNotes});
        break;
    case Report::HarmonyChannels:
        if (auto n = toNumbers(*match, 4))
            store(m_harmonyChannels, std::move(*n), {Setting::harmonyChannels});
        break;
    }
    if (announce)
        Q_EMIT changed();
    // One optional is enough, since a report changes at most one setting. It comes after
    // changed(), the same order as in applyDeviceJson().
    if (changedSetting)
        Q_EMIT changedByDevice(*changedSetting);
}

} // namespace qv
