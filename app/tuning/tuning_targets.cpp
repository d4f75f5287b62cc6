#include "app/tuning/tuning_targets.h"

#include "core/state/app_state.h"

namespace qv {

QList<DropdownItem> tuningTargets(const AppState &appState)
{
    QList<DropdownItem> items{{QStringLiteral("The keys"), kKeysTarget}};
    for (int preset = 0; preset < 12; ++preset) {
        const QString number = QStringLiteral("Preset %1").arg(preset + 1);
        const QString &name = appState.presets().at(std::size_t(preset)).name;
        items.append({name == number ? number : number + QStringLiteral(": ") + name, preset});
    }
    return items;
}

} // namespace qv
