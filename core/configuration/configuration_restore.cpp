/*
 * Brings a connected controller to a wanted configuration and finds out what it accepted. The
 * coroutine compares the state with the wanted configuration, writes the differences through one
 * EditAction, then suspends while the serial manager reads the configuration again. That reading
 * is expected in the same AppState, so a second comparison against it yields the settings that did
 * not take. The first comparison is kept in the outcome, since it also tells which settings were
 * written.
 */
#include "core/configuration/configuration_restore.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/undo/edit_action.h"

#include <QPointer>

namespace qv {

namespace {


// Goes by the comparison alone, so a setting that already matches is not sent.
void writeDifferences(EditAction &edits, const ConfigurationComparison &comparison, const Configuration &wanted)
{
    QList<int> presetsWritten;
    for (const SettingComparison &setting : comparison.differences()) {
        switch (setting.setting) {
        case Setting::deviceName: edits.call(&AppState::setDeviceName, wanted.deviceName); break;
        case Setting::presetName:
        case Setting::presetValues:
        case Setting::presetStates:
            // A preset can appear up to three times in the differences. If the name and values of
            // preset 2 both differ, the first entry writes all of it and the second is skipped.
            if (!presetsWritten.contains(setting.presetIndex)) {
                const ConfigurationPreset &preset = wanted.presets[setting.presetIndex];
                edits.call(&AppState::restorePreset, setting.presetIndex, preset.name, preset.values, preset.stats);
                presetsWritten.append(setting.presetIndex);
            }
            break;
        case Setting::pitchRange: edits.call(&AppState::setPitchRange, wanted.pitchRange); break;
        case Setting::harmonyMode: edits.call(&AppState::setHarmonyMode, wanted.harmonyMode); break;
        case Setting::harmonyKey: edits.call(&AppState::setHarmonyKey, wanted.harmonyKeyIndex); break;
        case Setting::harmonyScale: edits.call(&AppState::setHarmonyScale, wanted.harmonyScaleIndex); break;
        case Setting::harmonyStates: edits.call(&AppState::setHarmonyStats, wanted.harmonyStats); break;
        case Setting::harmonyNotes: edits.call(&AppState::setHarmonyNoteIndexes, wanted.harmonyNoteIndexes); break;
        case Setting::harmonyChannels: edits.call(&AppState::setHarmonyChannels, wanted.harmonyChannels); break;
        default: break; // a comparison names no other setting
        }
    }
}

// A preset is written whole, so each of its settings was written when one was.
bool wasWritten(const ConfigurationComparison &comparison, const SettingComparison &setting)
{
    // Preset settings match on the index alone: if only the values of preset 2 differed, its
    // states were sent as well, and a difference in them now counts as not taken.
    for (const SettingComparison &written : comparison.differences()) {
        if (setting.isPresetSetting() ? written.presetIndex == setting.presetIndex : written.setting == setting.setting)
            return true;
    }
    return false;
}

Failure wentAway(const QString &cause)
{
    return Failure{Failure::Kind::portGone,
                   ShownText("qv::ConfigurationRestore",
                             QT_TRANSLATE_NOOP("qv::ConfigurationRestore",
                                               "The controller went away during the restore; some settings may not "
                                               "have been written.")),
                   cause};
}

} // namespace

// `wanted` and `source` are taken by value so that they live in the coroutine's frame across the
// suspension. `state` is only a reference, hence the QPointer below.
QCoro::Task<Result<RestoreOutcome>> restoreConfiguration(AppState &state, Configuration wanted, QString source)
{
    SerialManager &manager = state.serialManager();
    if (!manager.isConnected() || !manager.portName())
        co_return wentAway(QStringLiteral("no link when the restore began"));

    RestoreOutcome outcome{compareConfigurations(configurationOf(state), wanted), {}};
    // Leaves before the EditAction is made, so a restore without differences opens no user action.
    if (!outcome.comparison.hasDifferences())
        co_return outcome;
    // Under way until the configuration has been read back, so that an undo
    // waits for what the controller kept.
    EditAction edits(state, ActionName{ActionName::Kind::restore, source});
    writeDifferences(edits, outcome.comparison, wanted);
    if (!manager.isPortStillPresent())
        co_return wentAway(QStringLiteral("the port was gone after the writes"));

    // The configuration read again shows what the controller kept; the
    // reports alone would miss a setting it ignores. What it did not keep
    // drops out of the restore's undo step.
    QPointer<AppState> self(&state);
    // The state can be destroyed while this is suspended, so `self` is set up before it and tested
    // before `state` is used again.
    Result<void> readBack = co_await manager.readConfigurationAgain();
    if (!self)
        co_return wentAway(QStringLiteral("the state ended"));
    if (!readBack) {
        const Failure &failure = readBack.failure();
        // A lost port is reworded to say that settings may be unwritten, keeping its cause; other
        // failures pass through unchanged.
        if (failure.kind == Failure::Kind::portGone)
            co_return wentAway(failure.cause);
        co_return failure;
    }

    // The state now holds what was read back. With 7 written for the pitch range and 3 read, the
    // entry has 3 as old and 7 as new. Differences in settings this restore did not write are left
    // out.
    for (const SettingComparison &setting : compareConfigurations(configurationOf(state), wanted).differences()) {
        if (wasWritten(outcome.comparison, setting))
            outcome.notTaken.append(setting);
    }
    co_return outcome;
}

} // namespace qv
