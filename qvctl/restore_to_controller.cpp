#include "qvctl/restore_to_controller.h"

#include "core/configuration/configuration_comparison.h"
#include "core/configuration/configuration_restore.h"
#include "core/models/preset_model.h"
#include "core/terminal_text.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/restore_outcome.h"
#include "qvctl/text_contexts.h"

namespace qv::ctl {

namespace {

// Each setting that differs, then each that stays, one a line.
QString comparisonText(const ConfigurationComparison &comparison)
{
    QString differs;
    QString stays;
    for (const SettingComparison &setting : comparison.settings) {
        const QString line =
            QStringLiteral("  ") + terminalSafe(comparisonLine(setting, kControllerFirstPreset).translated()) + u'\n';
        (setting.differs() ? differs : stays) += line;
    }
    //: Under a heading of the comparison when no setting belongs there
    const QString nothing = QvctlRestore::tr("  nothing\n");
    //: A heading: the settings below differ between the controller and what is restored
    return QvctlRestore::tr("differs:\n")
           + (differs.isEmpty() ? nothing : differs)
           //: A heading: the settings below are the same on the controller and in what is restored
           + QvctlRestore::tr("stays:\n") + (stays.isEmpty() ? nothing : stays);
}

} // namespace

QCoro::Task<ExitCode> restoreToController(DeviceSession &session, Configuration configuration, QString source,
                                          bool dryRun)
{
    const QString portName = session.portName();
    if (dryRun) {
        const ConfigurationComparison comparison =
            compareConfigurations(configurationOf(session.appState()), configuration);
        co_await session.disconnect();
        printOut(comparisonText(comparison));
        co_return ExitCode::success;
    }

    const Result<RestoreOutcome> restored = co_await restoreConfiguration(session.appState(), configuration, source);
    co_await session.disconnect();
    co_return printRestoreOutcome(restored, source, portName);
}

} // namespace qv::ctl
