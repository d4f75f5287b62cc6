#pragma once

#include "core/configuration/configuration.h"
#include "core/configuration/restore_report.h"

#include <QCoroTask>
#include <QString>

namespace qv {

class AppState;

// Writes `wanted` to the controller as one user action, which the undo menu
// names after `name`, reads the controller back, and says how it ended in
// the preview's words: what did not take, or why the restore failed.
QCoro::Task<RestoreReport> restoreFromPreview(AppState &appState, Configuration wanted, QString name);

} // namespace qv
