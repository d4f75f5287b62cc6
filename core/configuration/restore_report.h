#pragma once

#include "core/configuration/configuration_restore.h"
#include "core/shown_text.h"

#include <QString>

namespace qv {

struct DeviceInfo;

// What a restore did, in words for the one who asked for it.
struct RestoreReport {
    // False when a written setting does not read back as written.
    bool allTook = true;
    // See the functions below.
    ShownText text;
};

// In the words that `qvctl restore` prints and the editor shows after an
// update: "restored <source> to the controller on <port>: <summary>; the
// controller reads them back as written", "<source> matches the controller
// on <port>; nothing was written", or "2 of the settings did not take: pitch
// range: wrote 7, reads 3; …".
RestoreReport restoreReport(const RestoreOutcome &outcome, const ShownText &source, const QString &portName,
                            int firstPresetNumber);

// In the words of the editor's preview of a file or snapshot, row by row as
// it shows the changes (with the controller's names for the harmony's key
// and scale): "Written: the controller reads every setting back as
// written.", or "Written, but the controller did not take 2 settings:" and
// a line for each row, "Preset 4 · Key 1 value: wrote 11, reads -50".
RestoreReport restoreReport(const RestoreOutcome &outcome, const DeviceInfo &info);

} // namespace qv
