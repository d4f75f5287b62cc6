#include "core/configuration/configuration_comparison.h"

#include <QStringList>

#include <algorithm>

namespace qv {

namespace {


QString shown(const QString &text)
{
    return u'"' + text + u'"';
}

QString shown(qint64 number)
{
    return QString::number(number);
}

QString shown(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString shown(const QList<qint64> &numbers)
{
    QStringList texts;
    for (qint64 number : numbers)
        texts.append(QString::number(number));
    return texts.join(u' ');
}

QList<EntryChange> entryChanges(const QList<qint64> &current, const QList<qint64> &wanted)
{
    QList<EntryChange> changes;
    for (qsizetype i = 0; i < std::min(current.size(), wanted.size()); ++i) {
        if (current[i] != wanted[i])
            changes.append(EntryChange{i, current[i], wanted[i]});
    }
    return changes;
}

template <typename T> SettingComparison compared(Setting setting, int presetIndex, const T &current, const T &wanted)
{
    return SettingComparison{setting, presetIndex, shown(current), shown(wanted), current != wanted ? 1 : 0, {}};
}

SettingComparison compared(Setting setting, int presetIndex, const QList<qint64> &current, const QList<qint64> &wanted)
{
    QList<EntryChange> changes = entryChanges(current, wanted);
    const qsizetype changed = changes.size() + std::abs(current.size() - wanted.size());
    return SettingComparison{setting, presetIndex, shown(current), shown(wanted), changed, std::move(changes)};
}

// A blank wanted name is not written: the controller's stays.
QString nameToWrite(const QString &current, const QString &wanted)
{
    const QString trimmed = wanted.trimmed();
    return trimmed.isEmpty() ? current : trimmed;
}

QString counted(qsizetype count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// "renamed, 2 values" for one preset.
QString presetSummary(const QList<SettingComparison> &settings)
{
    QStringList parts;
    for (const SettingComparison &setting : settings) {
        if (setting.setting == Setting::presetName)
            parts.append(QStringLiteral("renamed"));
        else if (setting.setting == Setting::presetValues)
            parts.append(counted(setting.changedEntries, "value", "values"));
        else
            parts.append(counted(setting.changedEntries, "state", "states"));
    }
    return parts.join(QStringLiteral(", "));
}

// Beyond this many changed presets the summary counts them instead.
constexpr int kPresetsSummarisedOneByOne = 3;

} // namespace

bool ConfigurationComparison::hasDifferences() const
{
    return std::any_of(settings.cbegin(), settings.cend(), [](const SettingComparison &s) { return s.differs(); });
}

QList<SettingComparison> ConfigurationComparison::differences() const
{
    QList<SettingComparison> differing;
    std::copy_if(settings.cbegin(), settings.cend(), std::back_inserter(differing),
                 [](const SettingComparison &s) { return s.differs(); });
    return differing;
}

ConfigurationComparison compareConfigurations(const Configuration &current, const Configuration &wanted)
{
    ConfigurationComparison comparison;
    QList<SettingComparison> &settings = comparison.settings;
    settings.append(
        compared(Setting::deviceName, -1, current.deviceName, nameToWrite(current.deviceName, wanted.deviceName)));
    for (int i = 0; i < 12; ++i) {
        const ConfigurationPreset &has = current.presets[i];
        const ConfigurationPreset &wants = wanted.presets[i];
        settings.append(compared(Setting::presetName, i, has.name, nameToWrite(has.name, wants.name)));
        settings.append(compared(Setting::presetValues, i, has.values, wants.values));
        settings.append(compared(Setting::presetStates, i, has.stats, wants.stats));
    }
    settings.append(compared(Setting::pitchRange, -1, current.pitchRange, wanted.pitchRange));
    settings.append(compared(Setting::harmonyMode, -1, current.harmonyMode, wanted.harmonyMode));
    settings.append(compared(Setting::harmonyKey, -1, current.harmonyKeyIndex, wanted.harmonyKeyIndex));
    settings.append(compared(Setting::harmonyScale, -1, current.harmonyScaleIndex, wanted.harmonyScaleIndex));
    settings.append(compared(Setting::harmonyStates, -1, current.harmonyStats, wanted.harmonyStats));
    settings.append(compared(Setting::harmonyNotes, -1, current.harmonyNoteIndexes, wanted.harmonyNoteIndexes));
    settings.append(compared(Setting::harmonyChannels, -1, current.harmonyChannels, wanted.harmonyChannels));
    return comparison;
}

QString settingName(const SettingComparison &setting, int firstPresetNumber)
{
    const QString preset = QStringLiteral("preset %1 ").arg(setting.presetIndex + firstPresetNumber);
    switch (setting.setting) {
    case Setting::deviceName: return QStringLiteral("device name");
    case Setting::presetName: return preset + QStringLiteral("name");
    case Setting::presetValues: return preset + QStringLiteral("values");
    case Setting::presetStates: return preset + QStringLiteral("states");
    case Setting::pitchRange: return QStringLiteral("pitch range");
    case Setting::harmonyMode: return QStringLiteral("harmony");
    case Setting::harmonyKey: return QStringLiteral("harmony key");
    case Setting::harmonyScale: return QStringLiteral("harmony scale");
    case Setting::harmonyStates: return QStringLiteral("harmony voice states");
    case Setting::harmonyNotes: return QStringLiteral("harmony notes");
    case Setting::harmonyChannels: return QStringLiteral("harmony channels");
    default: return QString(); // not in a configuration
    }
}

QString comparisonLine(const SettingComparison &setting, int firstPresetNumber)
{
    const QString name = settingName(setting, firstPresetNumber);
    if (!setting.differs())
        return QStringLiteral("%1: %2").arg(name, setting.oldValue);
    return QStringLiteral("%1: %2 → %3").arg(name, setting.oldValue, setting.newValue);
}

QString comparisonSummary(const ConfigurationComparison &comparison, int firstPresetNumber)
{
    QStringList deviceName;
    QStringList parts;
    QList<QList<SettingComparison>> presets(12);
    for (const SettingComparison &setting : comparison.differences()) {
        if (setting.setting == Setting::deviceName) {
            deviceName.append(QStringLiteral("device name %1 → %2").arg(setting.oldValue, setting.newValue));
            continue;
        }
        if (setting.isPresetSetting()) {
            presets[setting.presetIndex].append(setting);
            continue;
        }
        switch (setting.setting) {
        case Setting::harmonyStates:
            parts.append(counted(setting.changedEntries, "harmony voice state", "harmony voice states"));
            break;
        case Setting::harmonyNotes:
            parts.append(counted(setting.changedEntries, "harmony note", "harmony notes"));
            break;
        case Setting::harmonyChannels:
            parts.append(counted(setting.changedEntries, "harmony channel", "harmony channels"));
            break;
        default:
            parts.append(QStringLiteral("%1 %2 → %3")
                             .arg(settingName(setting, firstPresetNumber), setting.oldValue, setting.newValue));
        }
    }

    QStringList presetParts;
    for (int i = 0; i < 12; ++i) {
        if (!presets[i].isEmpty())
            presetParts.append(
                QStringLiteral("preset %1: %2").arg(i + firstPresetNumber).arg(presetSummary(presets[i])));
    }
    if (presetParts.size() > kPresetsSummarisedOneByOne)
        presetParts = {counted(presetParts.size(), "preset", "presets") + QStringLiteral(" changed")};
    parts = deviceName + presetParts + parts;
    return parts.isEmpty() ? QStringLiteral("no change") : parts.join(QStringLiteral("; "));
}

QString notTakenLine(const SettingComparison &setting, int firstPresetNumber)
{
    return QStringLiteral("%1: wrote %2, reads %3")
        .arg(settingName(setting, firstPresetNumber), setting.newValue, setting.oldValue);
}

} // namespace qv
