/*
 * Puts two configurations side by side and words the outcome for the user. compareConfigurations
 * builds one SettingComparison per compared setting, in a fixed order, holding both values as text
 * and the number of changed entries; whether a setting differs rests on that number, not on the
 * texts. The line functions word one such entry at a time, while comparisonSummary groups the
 * differing ones into a single line. Texts are built as ShownText from marked source strings, so
 * that they can be translated when shown.
 */
#include "core/configuration/configuration_comparison.h"

#include <QStringList>

#include <algorithm>

namespace qv {

namespace {

// The shown overloads make the texts kept in oldValue and newValue. The quotes keep an empty name
// visible, as a pair of quotes with nothing between.
QString shown(const QString &text)
{
    return u'"' + text + u'"';
}

QString shown(qint64 number)
{
    return QString::number(number);
}

// These words are also a marker: shownValue compares a stored text with shown(true) to find the
// translatable form, so they are not translated here.
QString shown(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// The list 0, 3, 5 becomes "0 3 5"; an empty list becomes an empty text.
QString shown(const QList<qint64> &numbers)
{
    QStringList texts;
    for (qint64 number : numbers)
        texts.append(QString::number(number));
    return texts.join(u' ');
}

// Pairs entries by index and stops at the end of the shorter list. For 1, 2, 3 against 1, 5 it
// gives one change: index 1, from 2 to 5. The caller has to count the entry without a partner.
QList<EntryChange> entryChanges(const QList<qint64> &current, const QList<qint64> &wanted)
{
    QList<EntryChange> changes;
    for (qsizetype i = 0; i < std::min(current.size(), wanted.size()); ++i) {
        if (current[i] != wanted[i])
            changes.append(EntryChange{i, current[i], wanted[i]});
    }
    return changes;
}

// For settings with a single value: the count is 1 or 0 and the list of entry changes stays empty.
// Lists go to the overload below, which the compiler prefers over a template that matches equally
// well.
template <typename T> SettingComparison compared(Setting setting, int presetIndex, const T &current, const T &wanted)
{
    return SettingComparison{setting, presetIndex, shown(current), shown(wanted), current != wanted ? 1 : 0, {}};
}

SettingComparison compared(Setting setting, int presetIndex, const QList<qint64> &current, const QList<qint64> &wanted)
{
    QList<EntryChange> changes = entryChanges(current, wanted);
    // Entries that only one list has count as changed too. For 1, 2, 3 against 1, 5 this is 1 + 1
    // = 2, so lists of different length always differ, even when their common part is equal.
    const qsizetype changed = changes.size() + std::abs(current.size() - wanted.size());
    return SettingComparison{setting, presetIndex, shown(current), shown(wanted), changed, std::move(changes)};
}

// A blank wanted name is not written: the controller's stays.
QString nameToWrite(const QString &current, const QString &wanted)
{
    // A name of blanks only counts as blank too, and then the current name is returned, so the
    // comparison sees two equal values and reports no change.
    const QString trimmed = wanted.trimmed();
    return trimmed.isEmpty() ? current : trimmed;
}

// "renamed, 2 values" for one preset.
ShownText presetSummary(const QList<SettingComparison> &settings)
{
    // Expects only settings that differ, and only those of one preset: the last branch takes
    // whatever is neither name nor values to be the states. The parts keep the order of the list
    // passed in.
    QList<ShownText> parts;
    for (const SettingComparison &setting : settings) {
        if (setting.setting == Setting::presetName)
            parts.append(
                ShownText("qv::ConfigurationComparison", QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "renamed")));
        else if (setting.setting == Setting::presetValues)
            parts.append(ShownText("qv::ConfigurationComparison",
                                   QT_TRANSLATE_N_NOOP("qv::ConfigurationComparison", "%n values"),
                                   int(setting.changedEntries), "%n value"));
        else
            parts.append(ShownText("qv::ConfigurationComparison",
                                   QT_TRANSLATE_N_NOOP("qv::ConfigurationComparison", "%n states"),
                                   int(setting.changedEntries), "%n state"));
    }
    return ShownText::joined(
        parts, ShownText("qv::ConfigurationComparison", QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "%1, %2")));
}

// Beyond this many changed presets the summary counts them instead.
constexpr int kPresetsSummarisedOneByOne = 3;

} // namespace

bool ConfigurationComparison::hasDifferences() const
{
    return std::any_of(settings.cbegin(), settings.cend(), [](const SettingComparison &s) { return s.differs(); });
}

// The copies keep the order of settings, and comparisonSummary takes the order of its parts from
// that.
QList<SettingComparison> ConfigurationComparison::differences() const
{
    QList<SettingComparison> differing;
    std::copy_if(settings.cbegin(), settings.cend(), std::back_inserter(differing),
                 [](const SettingComparison &s) { return s.differs(); });
    return differing;
}

// The device model and version are not compared, so configurations from two different models can
// come out without differences. The result has 44 entries whatever the input: the device name,
// three for each of the twelve presets, and seven more.
ConfigurationComparison compareConfigurations(const Configuration &current, const Configuration &wanted)
{
    ConfigurationComparison comparison;
    QList<SettingComparison> &settings = comparison.settings;
    settings.append(
        compared(Setting::deviceName, -1, current.deviceName, nameToWrite(current.deviceName, wanted.deviceName)));
    for (int i = 0; i < 12; ++i) {
        const ConfigurationPreset &has = current.presets[i];
        const ConfigurationPreset &wants = wanted.presets[i];
        // Only names pass through nameToWrite; values and states are compared exactly as they
        // stand.
        settings.append(compared(Setting::presetName, i, has.name, nameToWrite(has.name, wants.name)));
        settings.append(compared(Setting::presetValues, i, has.values, wants.values));
        settings.append(compared(Setting::presetStates, i, has.stats, wants.stats));
    }
    // The index -1 marks a setting that belongs to no preset; isPresetSetting depends on it.
    settings.append(compared(Setting::pitchRange, -1, current.pitchRange, wanted.pitchRange));
    settings.append(compared(Setting::harmonyMode, -1, current.harmonyMode, wanted.harmonyMode));
    settings.append(compared(Setting::harmonyKey, -1, current.harmonyKeyIndex, wanted.harmonyKeyIndex));
    settings.append(compared(Setting::harmonyScale, -1, current.harmonyScaleIndex, wanted.harmonyScaleIndex));
    settings.append(compared(Setting::harmonyStates, -1, current.harmonyStats, wanted.harmonyStats));
    settings.append(compared(Setting::harmonyNotes, -1, current.harmonyNoteIndexes, wanted.harmonyNoteIndexes));
    settings.append(compared(Setting::harmonyChannels, -1, current.harmonyChannels, wanted.harmonyChannels));
    return comparison;
}

ShownText settingName(const SettingComparison &setting, int firstPresetNumber)
{
    // Preset index 2 becomes 2 when counting from 0 and 3 when counting from 1. For a setting
    // outside the presets the number means nothing, and the cases below leave it out.
    const int preset = setting.presetIndex + firstPresetNumber;
    switch (setting.setting) {
    case Setting::deviceName:
        // The context is given twice, once for ShownText and once for the macro that marks the
        // text for lupdate. Keep the two the same, or the text is collected under one context and
        // looked up under another.
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "device name"));
    //: %1 is the preset's number
    case Setting::presetName:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "preset %1 name"))
            .arg(preset);
    case Setting::presetValues:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "preset %1 values"))
            .arg(preset);
    case Setting::presetStates:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "preset %1 states"))
            .arg(preset);
    case Setting::pitchRange:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "pitch range"));
    case Setting::harmonyMode:
        return ShownText("qv::ConfigurationComparison", QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "harmony"));
    case Setting::harmonyKey:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "harmony key"));
    case Setting::harmonyScale:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "harmony scale"));
    case Setting::harmonyStates:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "harmony voice states"));
    case Setting::harmonyNotes:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "harmony notes"));
    case Setting::harmonyChannels:
        return ShownText("qv::ConfigurationComparison",
                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "harmony channels"));
    default: return ShownText(); // not in a configuration
    }
}

// The value must be one of the texts made by the shown overloads, since harmony mode is recognised
// by its wording.
ShownText shownValue(const SettingComparison &setting, const QString &value)
{
    if (setting.setting != Setting::harmonyMode)
        return ShownText::verbatim(value);
    // Any text other than the one for true is worded as off.
    return value == shown(true) ? ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "on"))
                                : ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "off"));
}

ShownText comparisonLine(const SettingComparison &setting, int firstPresetNumber)
{
    // For a setting that stays, either value would do, as both are equal; the line shows the
    // controller's.
    const ShownText name = settingName(setting, firstPresetNumber);
    //: %1 is a setting's name, %2 its value
    if (!setting.differs())
        return ShownText("qv::ConfigurationComparison", QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "%1: %2"))
            .arg(name)
            .arg(shownValue(setting, setting.oldValue));
    //: %1 is a setting's name, %2 the controller's value, %3 the one that replaces it
    return ShownText("qv::ConfigurationComparison", QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "%1: %2 → %3"))
        .arg(name)
        .arg(shownValue(setting, setting.oldValue))
        .arg(shownValue(setting, setting.newValue));
}

ShownText comparisonSummary(const ConfigurationComparison &comparison, int firstPresetNumber)
{
    // The device name has its own list so that it can lead the line; it holds at most one part.
    QList<ShownText> deviceName;
    QList<ShownText> parts;
    // One list per preset, so that up to three differences of the same preset become one part of
    // the line. It is indexed by presetIndex, which must therefore stay within 0 to 11.
    QList<QList<SettingComparison>> presets(12);
    for (const SettingComparison &setting : comparison.differences()) {
        if (setting.setting == Setting::deviceName) {
            deviceName.append(ShownText("qv::ConfigurationComparison",
                                        QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "device name %1 → %2"))
                                  .arg(shownValue(setting, setting.oldValue))
                                  .arg(shownValue(setting, setting.newValue)));
            continue;
        }
        if (setting.isPresetSetting()) {
            presets[setting.presetIndex].append(setting);
            continue;
        }
        // The harmony lists are summed up by how many entries changed, to keep the line short;
        // comparisonLine shows their numbers in full.
        switch (setting.setting) {
        case Setting::harmonyStates:
            parts.append(ShownText("qv::ConfigurationComparison",
                                   QT_TRANSLATE_N_NOOP("qv::ConfigurationComparison", "%n harmony voice states"),
                                   int(setting.changedEntries), "%n harmony voice state"));
            break;
        case Setting::harmonyNotes:
            parts.append(ShownText("qv::ConfigurationComparison",
                                   QT_TRANSLATE_N_NOOP("qv::ConfigurationComparison", "%n harmony notes"),
                                   int(setting.changedEntries), "%n harmony note"));
            break;
        case Setting::harmonyChannels:
            parts.append(ShownText("qv::ConfigurationComparison",
                                   QT_TRANSLATE_N_NOOP("qv::ConfigurationComparison", "%n harmony channels"),
                                   int(setting.changedEntries), "%n harmony channel"));
            break;
        // What is left here has a single value, such as the pitch range or the harmony key, and is
        // short enough to show both values.
        default:
            parts.append(
                ShownText("qv::ConfigurationComparison", QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "%1 %2 → %3"))
                    .arg(settingName(setting, firstPresetNumber))
                    .arg(shownValue(setting, setting.oldValue))
                    .arg(shownValue(setting, setting.newValue)));
        }
    }

    // Goes through the presets by index and skips those without a difference, so they appear in
    // ascending order.
    QList<ShownText> presetParts;
    for (int i = 0; i < 12; ++i) {
        //: %1 is the preset's number, %2 what changed in it ("renamed, 2 values")
        if (!presets[i].isEmpty())
            presetParts.append(ShownText("qv::ConfigurationComparison",
                                         QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "preset %1: %2"))
                                   .arg(i + firstPresetNumber)
                                   .arg(presetSummary(presets[i])));
    }
    // Three changed presets are still described one by one; with four, all the descriptions give
    // way to the single part "4 presets changed".
    if (presetParts.size() > kPresetsSummarisedOneByOne)
        presetParts = {ShownText("qv::ConfigurationComparison",
                                 QT_TRANSLATE_N_NOOP("qv::ConfigurationComparison", "%n presets changed"),
                                 int(presetParts.size()), "%n preset changed")};
    // The same order as in compareConfigurations: device name, presets, then the pitch range and
    // the harmony. Two empty lists and an empty third mean that nothing differed.
    parts = deviceName + presetParts + parts;
    return parts.isEmpty()
               ? ShownText("qv::ConfigurationComparison", QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "no change"))
               : ShownText::joined(parts, ShownText("qv::ConfigurationComparison",
                                                    QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "%1; %2")));
}

// Takes the values in the opposite order to comparisonLine, the new one first. The comparison must
// therefore have been made with the configuration read back as current and the one written as
// wanted.
ShownText notTakenLine(const SettingComparison &setting, int firstPresetNumber)
{
    //: %1 is a setting's name, %2 the value written, %3 the value the controller reads back
    return ShownText("qv::ConfigurationComparison",
                     QT_TRANSLATE_NOOP("qv::ConfigurationComparison", "%1: wrote %2, reads %3"))
        .arg(settingName(setting, firstPresetNumber))
        .arg(shownValue(setting, setting.newValue))
        .arg(shownValue(setting, setting.oldValue));
}

} // namespace qv
