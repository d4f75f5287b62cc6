#include "app/tuning/tuning_targets.h"

#include "app/widgets/isolated_text.h"
#include "core/state/app_state.h"

#include <QCoreApplication>

namespace qv {

QList<DropdownItem> tuningTargets(const AppState &appState)
{
    //: The twelve piano keys of the controller as they are now, not a musical key
    QList<DropdownItem> items{{QCoreApplication::translate("qv::TuningTargets", "The keys"), kKeysTarget}};
    for (int preset = 0; preset < 12; ++preset) {
        const int number = preset + kEditorFirstPreset;
        const QString &name = appState.presets().at(std::size_t(preset)).name;
        // A preset under its default name ("Preset 4", in English from the
        // controller) is shown by its number alone.
        const bool unnamed = name == QStringLiteral("Preset %1").arg(number);
        QString shown;
        if (unnamed) {
            shown = QCoreApplication::translate("qv::TuningTargets", "Preset %1").arg(number);
        } else {
            //: %1 is the preset's number, %2 the name it was stored under
            shown = QCoreApplication::translate("qv::TuningTargets", "Preset %1: %2")
                        .arg(QString::number(number), isolated(name));
        }
        items.append({shown, preset});
    }
    return items;
}

} // namespace qv
