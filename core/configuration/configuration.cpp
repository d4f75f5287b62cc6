/*
 * Copies the settings out of a live AppState into a plain Configuration value, which can then be
 * compared or written.
 */
#include "core/configuration/configuration.h"

#include "core/state/app_state.h"

namespace qv {

Configuration configurationOf(const AppState &state)
{
    Configuration configuration;
    const DeviceInfo &info = state.deviceInfo();
    configuration.deviceModel = info.deviceModel;
    configuration.deviceVersion = info.deviceVersion;
    configuration.deviceName = info.deviceName;
    // Both sides are indexed 0 to 11, so the state must hold at least twelve presets.
    for (int i = 0; i < 12; ++i) {
        const PresetModel &preset = state.presets()[i];
        configuration.presets[i] = ConfigurationPreset{preset.name, preset.values, preset.stats};
    }
    configuration.pitchRange = state.pitchRange();
    configuration.harmonyMode = state.harmonyMode();
    // Key and scale come from the device info, the other harmony settings from the state itself.
    configuration.harmonyKeyIndex = info.harmonyKeyIndex;
    configuration.harmonyScaleIndex = info.harmonyScaleIndex;
    configuration.harmonyStats = state.harmonyStats();
    configuration.harmonyNoteIndexes = state.harmonyNoteIndexes();
    configuration.harmonyChannels = state.harmonyChannels();
    return configuration;
}

} // namespace qv
