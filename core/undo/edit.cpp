#include "core/undo/edit.h"

namespace qv {

namespace {

bool isButton(Setting setting)
{
    return setting == Setting::buttonValue || setting == Setting::buttonState;
}

} // namespace

bool overlaps(const SettingKey &a, const SettingKey &b)
{
    if (a.setting == Setting::keys || b.setting == Setting::keys) {
        const Setting other = a.setting == Setting::keys ? b.setting : a.setting;
        return other == Setting::keys || isButton(other);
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
