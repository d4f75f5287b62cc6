#include "core/configuration/configuration_restore.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QCoroSignal>
#include <QPointer>

namespace qv {

namespace {

using Setting = SettingComparison::Setting;

void writeDifferences(AppState &state, const ConfigurationComparison &comparison, const Configuration &wanted)
{
    QList<int> presetsWritten;
    for (const SettingComparison &setting : comparison.differences()) {
        switch (setting.setting) {
        case Setting::deviceName: state.setDeviceName(wanted.deviceName); break;
        case Setting::presetName:
        case Setting::presetValues:
        case Setting::presetStates:
            if (!presetsWritten.contains(setting.presetIndex)) {
                const ConfigurationPreset &preset = wanted.presets[setting.presetIndex];
                state.restorePreset(setting.presetIndex, preset.name, preset.values, preset.stats);
                presetsWritten.append(setting.presetIndex);
            }
            break;
        case Setting::pitchRange: state.setPitchRange(wanted.pitchRange); break;
        case Setting::harmonyMode: state.setHarmonyMode(wanted.harmonyMode); break;
        case Setting::harmonyKey: state.setHarmonyKey(wanted.harmonyKeyIndex); break;
        case Setting::harmonyScale: state.setHarmonyScale(wanted.harmonyScaleIndex); break;
        case Setting::harmonyStates: state.setHarmonyStats(wanted.harmonyStats); break;
        case Setting::harmonyNotes: state.setHarmonyNoteIndexes(wanted.harmonyNoteIndexes); break;
        case Setting::harmonyChannels: state.setHarmonyChannels(wanted.harmonyChannels); break;
        }
    }
}

// A preset is written whole, so each of its settings was written when one was.
bool wasWritten(const ConfigurationComparison &comparison, const SettingComparison &setting)
{
    for (const SettingComparison &written : comparison.differences()) {
        if (setting.isPresetSetting() ? written.presetIndex == setting.presetIndex : written.setting == setting.setting)
            return true;
    }
    return false;
}

Failure wentAway(const QString &cause)
{
    return Failure{Failure::Kind::portGone,
                   QStringLiteral("The controller went away during the restore; some settings may not have been "
                                  "written."),
                   cause};
}

} // namespace

QCoro::Task<Result<RestoreOutcome>> restoreConfiguration(AppState &state, Configuration wanted)
{
    SerialManager &manager = state.serialManager();
    if (!manager.isConnected() || !manager.portName())
        co_return wentAway(QStringLiteral("no link when the restore began"));

    RestoreOutcome outcome{compareConfigurations(configurationOf(state), wanted), {}};
    if (!outcome.comparison.hasDifferences())
        co_return outcome;
    writeDifferences(state, outcome.comparison, wanted);
    if (!manager.isPortStillPresent())
        co_return wentAway(QStringLiteral("the port was gone after the writes"));

    // A fresh link asks for the configuration again, which shows what the
    // controller kept; the reports alone would miss a setting it ignores.
    QPointer<AppState> self(&state);
    const QString portName = *manager.portName();
    co_await manager.disconnectDevice();
    if (!self)
        co_return wentAway(QStringLiteral("the state ended"));
    Result<void> readBack = co_await manager.connect(portName, &state);
    // Another caller may have started the connection first (the editor's
    // watchdog); its handshake reads the configuration just the same.
    while (self && readBack && manager.isConnecting())
        co_await qCoro(&manager, &SerialManager::changed);
    if (!self)
        co_return wentAway(QStringLiteral("the state ended"));
    if (readBack && !manager.isConnected())
        readBack = Failure{Failure::Kind::portGone, QString(), QStringLiteral("the read-back link was not made")};
    if (!readBack) {
        const Failure &failure = readBack.failure();
        if (failure.kind == Failure::Kind::portGone || failure.kind == Failure::Kind::portNotFound)
            co_return wentAway(failure.cause);
        co_return failure;
    }

    for (const SettingComparison &setting : compareConfigurations(configurationOf(state), wanted).differences()) {
        if (wasWritten(outcome.comparison, setting))
            outcome.notTaken.append(setting);
    }
    co_return outcome;
}

} // namespace qv
