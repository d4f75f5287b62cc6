#include "app/configuration/preview_restore.h"

#include "core/configuration/configuration_restore.h"
#include "core/state/app_state.h"

namespace qv {

QCoro::Task<RestoreReport> restoreFromPreview(AppState &appState, Configuration wanted, QString name)
{
    const Result<RestoreOutcome> restored = co_await restoreConfiguration(appState, std::move(wanted), std::move(name));
    // A restore that succeeded found the state there at its end.
    if (!restored)
        co_return RestoreReport{false, restored.failure().text};
    co_return restoreReport(*restored, appState.deviceInfo());
}

} // namespace qv
