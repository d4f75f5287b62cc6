/*
 * Takes snapshots for comparing and restoring; with several presets marked active the first wins,
 * and with none activePreset stays -1.
 */
#include "core/undo/edit.h"

namespace qv {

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
