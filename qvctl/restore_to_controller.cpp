#include "qvctl/restore_to_controller.h"

#include "core/configuration/configuration_comparison.h"
#include "core/configuration/configuration_restore.h"
#include "core/terminal_text.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"

namespace qv::ctl {

namespace {

// qvctl counts presets from 0, as the controller does.
constexpr int kFirstPreset = 0;

// Each setting that differs, then each that stays, one a line.
QString comparisonText(const ConfigurationComparison &comparison)
{
    QString differs;
    QString stays;
    for (const SettingComparison &setting : comparison.settings) {
        const QString line = QStringLiteral("  ") + terminalSafe(comparisonLine(setting, kFirstPreset)) + u'\n';
        (setting.differs() ? differs : stays) += line;
    }
    return QStringLiteral("differs:\n") + (differs.isEmpty() ? QStringLiteral("  nothing\n") : differs)
           + QStringLiteral("stays:\n") + (stays.isEmpty() ? QStringLiteral("  nothing\n") : stays);
}

ExitCode wentAway(const QString &portName)
{
    printError(QStringLiteral("the controller on %1 went away during the restore; some settings may not have been "
                              "written")
                   .arg(portName));
    return ExitCode::deviceGone;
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

    const Result<RestoreOutcome> restored = co_await restoreConfiguration(session.appState(), configuration);
    co_await session.disconnect();
    if (!restored) {
        const Failure &failure = restored.failure();
        if (failure.kind == Failure::Kind::portGone)
            co_return wentAway(portName);
        printError(QStringLiteral("cannot read the configuration back: ") + failure.text);
        co_return exitCodeFor(failure.kind);
    }
    if (!restored->notTaken.isEmpty()) {
        QStringList lines;
        for (const SettingComparison &setting : restored->notTaken)
            lines.append(notTakenLine(setting, kFirstPreset));
        printError(terminalSafe(QStringLiteral("%1 of the settings did not take: %2")
                                    .arg(lines.size())
                                    .arg(lines.join(QStringLiteral("; ")))));
        co_return ExitCode::refused;
    }
    if (!restored->comparison.hasDifferences()) {
        printOut(QStringLiteral("%1 matches the controller on %2; nothing was written\n").arg(source, portName));
    } else {
        printOut(terminalSafe(QStringLiteral("restored %1 to the controller on %2: %3; the controller reads them back "
                                             "as written")
                                  .arg(source, portName, comparisonSummary(restored->comparison, kFirstPreset)))
                 + u'\n');
    }
    co_return ExitCode::success;
}

} // namespace qv::ctl
