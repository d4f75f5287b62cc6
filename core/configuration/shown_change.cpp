#include "core/configuration/shown_change.h"

#include "core/configuration/configuration_comparison.h"
#include "core/models/device_info.h"
#include "core/models/preset_model.h"
#include "core/tuning/key_names.h"

namespace qv {

namespace {

ShownText onOff(qint64 stat)
{
    return stat == 1 ? ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "on"))
                     : ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "off"));
}

ShownText note(qint64 index)
{
    return ShownText::verbatim(index < 0 ? QStringLiteral("-") : QString::number(index));
}

ShownText channel(qint64 number)
{
    //: A MIDI channel; %1 is its number
    return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Ch %1")).arg(number);
}

// The words for the whole setting, for a list that cannot be paired entry by
// entry; a preset's leave out which preset, as its rows do.
ShownText wholeName(Setting setting)
{
    switch (setting) {
    case Setting::deviceName: return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Device name"));
    case Setting::presetValues: return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Values"));
    case Setting::presetStates: return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "States"));
    case Setting::pitchRange: return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Pitch range"));
    case Setting::harmonyMode: return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony"));
    case Setting::harmonyStates:
        return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony voice states"));
    case Setting::harmonyNotes:
        return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony notes"));
    case Setting::harmonyChannels:
        return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony channels"));
    default: return ShownText(); // named by shownChanges itself, or not in a configuration
    }
}

ShownText entryName(Setting setting, qsizetype index)
{
    const QString key = keyName(int(index));
    const qsizetype voice = index + 1;
    switch (setting) {
    //: %1 is the name of a piano key (C, C#): the key's value in cents
    case Setting::presetValues:
        return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "%1 value")).arg(key);
    //: %1 is the name of a piano key (C, C#): whether the key is on
    case Setting::presetStates:
        return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "%1 state")).arg(key);
    //: %1 is the number of a harmony voice
    case Setting::harmonyStates:
        return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony %1")).arg(voice);
    //: %1 is the number of a harmony voice
    case Setting::harmonyNotes:
        return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony %1 note")).arg(voice);
    //: %1 is the number of a harmony voice; its MIDI channel
    default: return ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony %1 channel")).arg(voice);
    }
}

ShownText entryValue(Setting setting, qint64 value)
{
    switch (setting) {
    case Setting::presetValues: return ShownText::verbatim(QString::number(value));
    case Setting::presetStates:
    case Setting::harmonyStates: return onOff(value);
    case Setting::harmonyNotes: return note(value);
    default: return channel(value);
    }
}

} // namespace

ShownText presetPrefix(const SettingComparison &setting)
{
    //: Before the rows of a preset's setting; %1 is the preset's number
    return setting.isPresetSetting()
               ? ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Preset %1 · "))
                     .arg(setting.presetIndex + kEditorFirstPreset)
               : ShownText();
}

QString namedEntry(const QStringList &names, const QString &index)
{
    bool ok = false;
    const qint64 at = index.toLongLong(&ok);
    return ok && at >= 0 && at < names.size() ? names.at(at) : index;
}

QList<ShownChange> shownChanges(const SettingComparison &setting, const DeviceInfo &info)
{
    const auto verbatim = [](const QString &text) { return ShownText::verbatim(text); };
    // Lists of another length than the other have no entries to pair.
    const bool byEntry = !setting.entryChanges.isEmpty() && setting.entryChanges.size() == setting.changedEntries;
    QList<ShownChange> rows;
    switch (setting.setting) {
    case Setting::presetName:
        //: A preset's name
        return {{ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Name")), verbatim(setting.oldValue),
                 verbatim(setting.newValue)}};
    case Setting::harmonyKey:
        //: The musical key (tonic) the harmony follows, not a piano key
        return {{ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony key")),
                 verbatim(namedEntry(info.keyNames, setting.oldValue)),
                 verbatim(namedEntry(info.keyNames, setting.newValue))}};
    case Setting::harmonyScale:
        //: The harmony's scale (a set of notes)
        return {{ShownText("qv::ShownChange", QT_TRANSLATE_NOOP("qv::ShownChange", "Harmony scale")),
                 verbatim(namedEntry(info.harmonyScales, setting.oldValue)),
                 verbatim(namedEntry(info.harmonyScales, setting.newValue))}};
    case Setting::presetValues:
    case Setting::presetStates:
    case Setting::harmonyStates:
    case Setting::harmonyNotes:
    case Setting::harmonyChannels:
        if (!byEntry)
            break;
        for (const EntryChange &entry : setting.entryChanges)
            rows.append({entryName(setting.setting, entry.index), entryValue(setting.setting, entry.oldValue),
                         entryValue(setting.setting, entry.newValue)});
        return rows;
    default: break;
    }
    return {{wholeName(setting.setting), shownValue(setting, setting.oldValue), shownValue(setting, setting.newValue)}};
}

} // namespace qv
