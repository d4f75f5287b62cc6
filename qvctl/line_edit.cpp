#include "qvctl/line_edit.h"

#include "core/state/app_state.h"
#include "core/state/report_line.h"
#include "qvctl/text_contexts.h"

#include <QRegularExpression>

#include <algorithm>

namespace qv::ctl {

namespace {

struct Numbers {
    QList<qint64> values;
    bool ok = true;
};

// The groups from first on as numbers; not ok when one does not fit 64 bits.
Numbers numbersOf(const ReportMatch &match, int first, int count)
{
    Numbers numbers;
    for (int i = first; i < first + count; ++i) {
        bool ok = false;
        numbers.values.append(match.groups[i].toLongLong(&ok, 10));
        numbers.ok = numbers.ok && ok;
    }
    return numbers;
}

// A list of exactly twelve whole numbers separated by blanks.
std::optional<QList<qint64>> twelveNumbers(QStringView text)
{
    static const QRegularExpression separators(QStringLiteral("\\s+"));
    const QStringList pieces = text.toString().split(separators, Qt::SkipEmptyParts);
    if (pieces.size() != 12)
        return std::nullopt;
    QList<qint64> numbers;
    for (const QString &piece : pieces) {
        bool ok = false;
        numbers.append(piece.toLongLong(&ok, 10));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

// The editor's limits: its keypad types button values of up to two digits,
// its slider sets the pitch range, and it offers sixteen channels.
constexpr qint64 valueLimit = 99;
constexpr qint64 pitchRangeLimit = 24;
constexpr qint64 channelCount = 16;

bool allWithin(const QList<qint64> &numbers, qint64 lowest, qint64 highest)
{
    return std::all_of(numbers.begin(), numbers.end(),
                       [lowest, highest](qint64 n) { return n >= lowest && n <= highest; });
}

LineEditParse refuse(QString error)
{
    return {std::nullopt, std::move(error)};
}

LineEditParse confirmed(std::function<QCoro::Task<Result<void>>(AppState &)> edit,
                        std::function<QString(const DeviceInfo &)> outOfRange = {})
{
    return {LineEdit{std::move(edit), {}, std::move(outOfRange)}, QString()};
}

LineEditParse unconfirmed(std::function<void(AppState &)> edit,
                          std::function<QString(const DeviceInfo &)> outOfRange = {})
{
    return {LineEdit{{}, std::move(edit), std::move(outOfRange)}, QString()};
}

// One of the controller's lists that a line's number points into, with what
// is said when the number is beyond it.
struct ControllerList {
    QStringList DeviceInfo::*entries;
    const char *noneOffered; // %1 is the line
    const char *beyond;      // %1 is the line, %2 the last position
};

const ControllerList keyboardModes{
    //: %1 is the line given to send
    &DeviceInfo::keys1, QT_TRANSLATE_NOOP("QvctlSend", "\"%1\": this controller offers no keyboard mode"),
    //: %1 is the line given to send, %2 the last position
    QT_TRANSLATE_NOOP("QvctlSend", "\"%1\": the keyboard mode goes from 0 to %2 on this controller")};
const ControllerList harmonyKeys{
    &DeviceInfo::keyNames,
    //: The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send
    QT_TRANSLATE_NOOP("QvctlSend", "\"%1\": this controller offers no harmony key"),
    //: The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send, %2 the last
    //: position
    QT_TRANSLATE_NOOP("QvctlSend", "\"%1\": the harmony key goes from 0 to %2 on this controller")};
const ControllerList harmonyScales{
    &DeviceInfo::harmonyScales,
    //: A scale of the harmony (major, a maqam ...); %1 is the line given to send
    QT_TRANSLATE_NOOP("QvctlSend", "\"%1\": this controller offers no harmony scale"),
    //: A scale of the harmony (major, a maqam ...); %1 is the line given to send, %2 the last position
    QT_TRANSLATE_NOOP("QvctlSend", "\"%1\": the harmony scale goes from 0 to %2 on this controller")};

// A position in one of the controller's lists, which only the controller's
// configuration can tell.
std::function<QString(const DeviceInfo &)> positionIn(const ControllerList &list, qint64 position, QString line)
{
    return [&list, position, line](const DeviceInfo &info) {
        const qsizetype size = (info.*list.entries).size();
        if (position < size)
            return QString();
        if (size == 0)
            return QvctlSend::tr(list.noneOffered).arg(line);
        return QvctlSend::tr(list.beyond).arg(line, QString::number(size - 1));
    };
}

// Each voice's note is -1 (none) or one of the notes the controller offers.
QString notesOutOfRange(const QList<qint64> &notes, const QString &line, const DeviceInfo &info)
{
    const bool offered = std::all_of(notes.begin(), notes.end(), [&info](qint64 note) {
        return note == -1 || info.harmonyNoteOptions.contains(note);
    });
    if (offered)
        return QString();
    QStringList options;
    for (qint64 option : info.harmonyNoteOptions)
        options.append(QString::number(option));
    if (options.isEmpty())
        //: %1 is the line given to send
        return QvctlSend::tr("\"%1\": a voice's note is -1 (none) or one this controller offers: none").arg(line);
    //: %1 is the line given to send, %2 the notes the controller offers, as "0, 4, 7"
    return QvctlSend::tr("\"%1\": a voice's note is -1 (none) or one this controller offers: %2")
        .arg(line, options.join(QStringLiteral(", ")));
}

// A preset is written whole, with the editor's three commands: the parts
// the line does not give are sent as the controller has them.
LineEditParse presetEdit(const QString &line, Report report, int index, const QString &text)
{
    if (report == Report::PresetName) {
        return unconfirmed([index, text](AppState &state) {
            const PresetModel &preset = state.presets()[index];
            state.restorePreset(index, text, preset.values, preset.stats);
        });
    }
    const std::optional<QList<qint64>> numbers = twelveNumbers(text);
    const bool values = report == Report::PresetValues;
    if (!numbers)
        //: %1 is the controller's command, PV or PS
        return refuse(QvctlSend::tr("%1 takes a preset index and twelve whole numbers")
                          .arg(values ? QStringLiteral("PV") : QStringLiteral("PS")));
    if (values && !allWithin(*numbers, -valueLimit, valueLimit))
        //: %1 is the line given to send, %2 and %3 the lowest and the highest value
        return refuse(
            QvctlSend::tr("\"%1\": button values go from %2 to %3").arg(line).arg(-valueLimit).arg(valueLimit));
    if (!values && !allWithin(*numbers, 0, 1))
        //: %1 is the line given to send
        return refuse(QvctlSend::tr("\"%1\": button states are 0 (off) or 1 (on)").arg(line));
    return unconfirmed([index, values, list = *numbers](AppState &state) {
        const PresetModel &preset = state.presets()[index];
        state.restorePreset(index, preset.name, values ? list : preset.values, values ? preset.stats : list);
    });
}

} // namespace

LineEditParse parseLineEdit(const QString &line)
{
    const std::optional<ReportMatch> match = matchReport(line);
    if (!match)
        //: %1 is the line given to send
        return refuse(QvctlSend::tr("\"%1\" is not a command the controller takes").arg(line));
    const ReportMatch &m = *match;
    //: %1 is the line given to send
    const QString outOfRange = QvctlSend::tr("\"%1\": button and preset indexes go from 0 to 11").arg(line);
    //: %1 is the line given to send
    const QString notAnEdit = QvctlSend::tr("\"%1\" is no edit: the digit must be 0 or 1").arg(line);

    const Numbers first = numbersOf(m, 0, 1);
    const bool indexed = m.report == Report::ButtonValue || m.report == Report::ButtonToggle
                         || m.report == Report::Preset || m.report == Report::PresetName
                         || m.report == Report::PresetStats || m.report == Report::PresetValues;
    if (indexed && (!first.ok || first.values[0] > 11))
        return refuse(outOfRange);
    const int index = int(first.values.value(0));

    switch (m.report) {
    case Report::ButtonValue: {
        const Numbers value = numbersOf(m, 1, 1);
        if (!value.ok || !allWithin(value.values, -valueLimit, valueLimit))
            //: %1 is the line given to send, %2 and %3 the lowest and the highest value
            return refuse(
                QvctlSend::tr("\"%1\": button values go from %2 to %3").arg(line).arg(-valueLimit).arg(valueLimit));
        return confirmed([index, v = value.values[0]](AppState &state) { return state.setButtonValue(index, v); });
    }
    case Report::ButtonToggle: return unconfirmed([index](AppState &state) { state.toggleButton(index); });
    case Report::Preset: return confirmed([index](AppState &state) { return state.togglePreset(index); });
    case Report::PresetName:
    case Report::PresetStats:
    case Report::PresetValues: return presetEdit(line, m.report, index, m.groups[1].toString());
    case Report::Transpose:
    case Report::Octave: {
        if (index != 0 && index != 1)
            return refuse(notAnEdit);
        const bool up = index == 1;
        if (m.report == Report::Transpose)
            return confirmed(
                [up](AppState &state) { return up ? state.incrementTranspose() : state.decrementTranspose(); });
        return confirmed([up](AppState &state) { return up ? state.incrementOctave() : state.decrementOctave(); });
    }
    case Report::Key: {
        const Numbers mode = numbersOf(m, 1, 1);
        if (index != 0)
            //: "key 0" is the controller's K 0 line, which sets its keyboard mode ("key 1" on the controller); %1 is
            //: the line given to send
            return refuse(QvctlSend::tr("\"%1\": only key 0 (the controller's key 1) can be set").arg(line));
        if (!mode.ok)
            //: %1 is the line given to send
            return refuse(QvctlSend::tr("\"%1\": the keyboard mode does not fit").arg(line));
        return confirmed([k = mode.values[0]](AppState &state) { return state.setKey1(k); },
                         positionIn(keyboardModes, mode.values[0], line));
    }
    case Report::Cancel: return unconfirmed([](AppState &state) { state.sendCancel(); });
    case Report::TransposeCancel: return unconfirmed([](AppState &state) { state.cancelTranspose(); });
    case Report::Name:
        return unconfirmed([name = m.groups[0].toString()](AppState &state) { state.setDeviceName(name); });
    case Report::PitchRange:
    case Report::HarmonyKey:
    case Report::HarmonyScale: {
        if (m.report == Report::PitchRange && (!first.ok || first.values[0] > pitchRangeLimit))
            //: %1 is the line given to send, %2 the highest number allowed
            return refuse(QvctlSend::tr("\"%1\": the pitch range goes from 0 to %2").arg(line).arg(pitchRangeLimit));
        if (!first.ok)
            //: %1 is the line given to send
            return refuse(QvctlSend::tr("\"%1\": the number does not fit").arg(line));
        const qint64 n = first.values[0];
        if (m.report == Report::PitchRange)
            return unconfirmed([n](AppState &state) { state.setPitchRange(n); });
        if (m.report == Report::HarmonyKey)
            return unconfirmed([n](AppState &state) { state.setHarmonyKey(n); }, positionIn(harmonyKeys, n, line));
        return unconfirmed([n](AppState &state) { state.setHarmonyScale(n); }, positionIn(harmonyScales, n, line));
    }
    case Report::HarmonyMode:
        if (index != 0 && index != 1)
            return refuse(notAnEdit);
        return unconfirmed([on = index == 1](AppState &state) { state.setHarmonyMode(on); });
    case Report::HarmonyStats:
    case Report::HarmonyIndexes:
    case Report::HarmonyChannels: {
        const Numbers voices = numbersOf(m, 0, 4);
        if (!voices.ok)
            //: %1 is the line given to send
            return refuse(QvctlSend::tr("\"%1\": a number does not fit").arg(line));
        if (m.report == Report::HarmonyStats) {
            if (!allWithin(voices.values, 0, 1))
                //: %1 is the line given to send
                return refuse(QvctlSend::tr("\"%1\": voice states are 0 (off) or 1 (on)").arg(line));
            return unconfirmed([v = voices.values](AppState &state) { state.setHarmonyStats(v); });
        }
        if (m.report == Report::HarmonyIndexes)
            return unconfirmed(
                [v = voices.values](AppState &state) { state.setHarmonyNoteIndexes(v); },
                [v = voices.values, line](const DeviceInfo &info) { return notesOutOfRange(v, line, info); });
        if (!allWithin(voices.values, 1, channelCount))
            //: %1 is the line given to send, %2 the highest number allowed
            return refuse(QvctlSend::tr("\"%1\": channels go from 1 to %2").arg(line).arg(channelCount));
        return unconfirmed([v = voices.values](AppState &state) { state.setHarmonyChannels(v); });
    }
    }
    //: %1 is the line given to send
    return refuse(QvctlSend::tr("\"%1\" is not a command the controller takes").arg(line));
}

} // namespace qv::ctl
