#pragma once

#include "core/configuration/configuration_restore.h"

#include <QString>

namespace qv {

// What a restore did, in the words that `qvctl restore` prints and the
// editor shows after an update.
struct RestoreReport {
    // False when a written setting does not read back as written.
    bool allTook = true;
    // "restored <source> to the controller on <port>: <summary>; the
    // controller reads them back as written", "<source> matches the
    // controller on <port>; nothing was written", or "2 of the settings did
    // not take: pitch range: wrote 7, reads 3; …".
    QString text;
};

RestoreReport restoreReport(const RestoreOutcome &outcome, const QString &source, const QString &portName,
                            int firstPresetNumber);

} // namespace qv
