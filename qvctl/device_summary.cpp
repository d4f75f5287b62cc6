/*
 * Turns the state held in an AppState into one block of text: identity, buttons, presets, then
 * harmony. It only reads the state and returns the string, so printing is left to the caller.
 * Texts that come from the device pass through quoted, and indexes into its lists through
 * listEntry.
 */
#include "qvctl/device_summary.h"

#include "core/state/app_state.h"
#include "core/terminal_text.h"

#include <QStringList>

#include <array>

namespace qv::ctl {

namespace {

// Indexed by button number, 0 for C to 11 for B, so the button loop must not run past 12.
const std::array<const char *, 12> noteNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Only 1 counts as on; 0, a negative number or 2 all read as off.
QString onOff(qint64 stat)
{
    return stat == 1 ? QStringLiteral("on") : QStringLiteral("off");
}

QString quoted(const QString &text)
{
    return u'"' + terminalSafe(text) + u'"';
}

// An entry of one of the device's lists by its index, with the index.
QString listEntry(const QStringList &list, qint64 index)
{
    // The index is checked against the list before use. With three entries, 1 shows the second
    // entry and "(1)", -1 gives "none", and 3 is shown as a bare number with the remark below.
    if (index >= 0 && index < list.size())
        return QStringLiteral("%1 (%2)").arg(quoted(list.at(index))).arg(index);
    if (index < 0)
        return QStringLiteral("none");
    return QStringLiteral("%1 (not in the controller's list)").arg(index);
}

// Right-aligned to three places so that the values and states of a preset line up: 5, 64 and 127
// give "  5  64 127". A longer number is not cut.
QString numbers(const QList<qint64> &values)
{
    QStringList texts;
    for (qint64 value : values)
        texts.append(QStringLiteral("%1").arg(value, 3));
    return texts.join(u' ');
}

// The negative width pads on the right, so values start at column 15; a longer label would push
// its value out of line.
QString row(const QString &label, const QString &value)
{
    return QStringLiteral("%1%2\n").arg(label, -15).arg(value);
}

} // namespace

QString deviceSummary(const AppState &state)
{
    const DeviceInfo &info = state.deviceInfo();
    QString text;
    text += row(QStringLiteral("Name"), quoted(info.deviceName));
    text += row(QStringLiteral("Model"), quoted(info.deviceModel));
    text += row(QStringLiteral("Version"), quoted(info.deviceVersion));
    text += row(QStringLiteral("Keyboard mode"), listEntry(info.keys1, info.key1Index));
    text += row(QStringLiteral("Transpose"), QString::number(state.transpose()));
    text += row(QStringLiteral("Octave"), QString::number(state.octave()));
    text += row(QStringLiteral("Pitch range"), QString::number(state.pitchRange()));

    // Numbered as send takes them, which is how the controller numbers them.
    text += QStringLiteral("\nButtons (0 to 11)\n");
    for (int i = 0; i < 12; ++i) {
        const ButtonModel &button = state.buttons()[i];
        // Button 1 with value 64 and stat 1 gives "   1  C#    64  on".
        text += QStringLiteral("  %1  %2 %3  %4\n")
                    .arg(i, 2)
                    .arg(QLatin1String(noteNames[i]), -3)
                    .arg(button.value, 4)
                    .arg(onOff(button.stat));
    }

    text += QStringLiteral("\nPresets (0 to 11)\n");
    for (int i = 0; i < 12; ++i) {
        const PresetModel &preset = state.presets()[i];
        text += QStringLiteral("  %1  %2%3\n")
                    .arg(i, 2)
                    .arg(quoted(preset.name))
                    .arg(preset.stat == 1 ? QStringLiteral("  active") : QString());
        text += QStringLiteral("      values %1\n").arg(numbers(preset.values));
        text += QStringLiteral("      states %1\n").arg(numbers(preset.stats));
    }

    // Seven letters and eight typed spaces make the same 15 columns as row, which cannot write the
    // blank line before.
    text +=
        QStringLiteral("\nHarmony        %1\n").arg(state.harmonyMode() ? QStringLiteral("on") : QStringLiteral("off"));
    text += row(QStringLiteral("  Key"), listEntry(info.keyNames, info.harmonyKeyIndex));
    text += row(QStringLiteral("  Scale"), listEntry(info.harmonyScales, info.harmonyScaleIndex));
    for (int voice = 0; voice < 4; ++voice) {
        // value() gives 0 for a voice that has no entry, where indexing would be out of range. A
        // negative note is shown as "-", and voice 0 is labelled Harmony 1.
        const qint64 note = state.harmonyNoteIndexes().value(voice);
        text += row(QStringLiteral("  Harmony %1").arg(voice + 1),
                    QStringLiteral("%1  note %2  Ch %3")
                        .arg(onOff(state.harmonyStats().value(voice)), -3)
                        .arg(note < 0 ? QStringLiteral("-") : QString::number(note), 2)
                        .arg(state.harmonyChannels().value(voice)));
    }
    return text;
}

} // namespace qv::ctl
