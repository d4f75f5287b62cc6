#include "core/undo/edit.h"

namespace qv {

namespace {

bool isButton(SettingKind setting)
{
    return setting == SettingKind::buttonValue || setting == SettingKind::buttonState;
}

} // namespace

bool overlaps(const SettingKey &a, const SettingKey &b)
{
    if (a.setting == SettingKind::keys || b.setting == SettingKind::keys) {
        const SettingKind other = a.setting == SettingKind::keys ? b.setting : a.setting;
        return other == SettingKind::keys || isButton(other);
    }
    return a == b;
}

KeysState keysState(const std::array<ButtonModel, 12> &buttons, const std::array<PresetModel, 12> &presets)
{
    KeysState keys{buttons, -1};
    for (int i = 0; i < int(presets.size()); ++i) {
        if (presets[i].stat == 1) {
            keys.activePreset = i;
            break;
        }
    }
    return keys;
}

PresetContents presetContents(const PresetModel &preset)
{
    return {preset.name, preset.values, preset.stats};
}

} // namespace qv
