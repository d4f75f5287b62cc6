/*
 * Decides whether two setting keys touch the same state, apart from any stored value.
 */
#include "core/models/setting.h"

namespace qv {

namespace {

bool isButton(Setting setting)
{
    return setting == Setting::buttonValue || setting == Setting::buttonState;
}

bool isPreset(Setting setting)
{
    return setting == Setting::preset || setting == Setting::presetName || setting == Setting::presetValues
           || setting == Setting::presetStates;
}

} // namespace

bool overlaps(const SettingKey &a, const SettingKey &b)
{
    // Keys ignore the index: they overlap button 0 and button 11 alike, but no preset.
    if (a.setting == Setting::keys || b.setting == Setting::keys) {
        const Setting other = a.setting == Setting::keys ? b.setting : a.setting;
        return other == Setting::keys || isButton(other);
    }
    // Preset 2 overlaps its name and its values, but these two do not overlap each other.
    if (isPreset(a.setting) && isPreset(b.setting))
        return a.index == b.index
               && (a.setting == b.setting || a.setting == Setting::preset || b.setting == Setting::preset);
    return a == b;
}

} // namespace qv
