#pragma once

#include "core/configuration/configuration.h"
#include "core/configuration/configuration_comparison.h"
#include "core/failure.h"

#include <QCoroTask>
#include <QList>

namespace qv {

class AppState;

// What a restore did: the comparison it wrote from, and the written settings
// that the controller does not read back as written, each compared as the
// controller reads it back (old) with what was written (new).
struct RestoreOutcome {
    ConfigurationComparison comparison;
    QList<SettingComparison> notTaken;
};

// Writes each setting of `wanted` that differs from what the state shows,
// through the state's own edits and so with the editor's own commands (a
// preset goes whole, as the editor saves it), as one user action named after
// `source` (the file or snapshot), then asks the controller for its
// configuration again on the open link, and compares. Nothing is sent when
// nothing differs. Fails with portGone when the controller is not connected
// or goes away before its configuration is read back; otherwise with the
// failure of that reading.
QCoro::Task<Result<RestoreOutcome>> restoreConfiguration(AppState &state, Configuration wanted, QString source);

} // namespace qv
