#include "core/configuration/shown_change.h"

#include "core/configuration/configuration_comparison.h"
#include "core/models/device_info.h"
#include "core/models/preset_model.h"
#include "core/tuning/key_names.h"

namespace qv {

namespace {


QString onOff(qint64 stat)
{
    return stat == 1 ? QStringLiteral("on") : QStringLiteral("off");
}

QString note(qint64 index)
{
    return index < 0 ? QStringLiteral("-") : QString::number(index);
}

QString channel(qint64 number)
{
    return QStringLiteral("Ch %1").arg(number);
}

// The word for the whole setting, for a list that cannot be paired entry by entry.
QString wholeName(const SettingComparison &setting)
{
    QString name = settingName(setting, kEditorFirstPreset);
    if (setting.isPresetSetting())
        name = name.section(u' ', 2);
    name[0] = name[0].toUpper();
    return name;
}

} // namespace

QString presetPrefix(const SettingComparison &setting)
{
    return setting.isPresetSetting() ? QStringLiteral("Preset %1 · ").arg(setting.presetIndex + kEditorFirstPreset) : QString();
}

QString namedEntry(const QStringList &names, const QString &index)
{
    bool ok = false;
    const qint64 at = index.toLongLong(&ok);
    return ok && at >= 0 && at < names.size() ? names.at(at) : index;
}

QList<ShownChange> shownChanges(const SettingComparison &setting, const DeviceInfo &info)
{
    // Lists of another length than the other have no entries to pair.
    const bool byEntry = !setting.entryChanges.isEmpty() && setting.entryChanges.size() == setting.changedEntries;
    QList<ShownChange> rows;
    switch (setting.setting) {
    case Setting::presetName: return {{QStringLiteral("Name"), setting.oldValue, setting.newValue}};
    case Setting::harmonyKey:
        return {{QStringLiteral("Harmony key"), namedEntry(info.keyNames, setting.oldValue),
                 namedEntry(info.keyNames, setting.newValue)}};
    case Setting::harmonyScale:
        return {{QStringLiteral("Harmony scale"), namedEntry(info.harmonyScales, setting.oldValue),
                 namedEntry(info.harmonyScales, setting.newValue)}};
    case Setting::presetValues:
    case Setting::presetStates:
    case Setting::harmonyStates:
    case Setting::harmonyNotes:
    case Setting::harmonyChannels:
        if (!byEntry)
            return {{wholeName(setting), setting.oldValue, setting.newValue}};
        for (const EntryChange &entry : setting.entryChanges) {
            const QString key = keyName(int(entry.index));
            const QString voice = QStringLiteral("Harmony %1").arg(entry.index + 1);
            switch (setting.setting) {
            case Setting::presetValues:
                rows.append(
                    {key + QStringLiteral(" value"), QString::number(entry.oldValue), QString::number(entry.newValue)});
                break;
            case Setting::presetStates:
                rows.append({key + QStringLiteral(" state"), onOff(entry.oldValue), onOff(entry.newValue)});
                break;
            case Setting::harmonyStates: rows.append({voice, onOff(entry.oldValue), onOff(entry.newValue)}); break;
            case Setting::harmonyNotes:
                rows.append({voice + QStringLiteral(" note"), note(entry.oldValue), note(entry.newValue)});
                break;
            default:
                rows.append({voice + QStringLiteral(" channel"), channel(entry.oldValue), channel(entry.newValue)});
            }
        }
        return rows;
    default: return {{wholeName(setting), setting.oldValue, setting.newValue}};
    }
}

} // namespace qv
