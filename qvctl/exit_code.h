#pragma once

#include "core/failure.h"

#include <QList>
#include <QString>

namespace qv::ctl {

// What qvctl's exit status says; scripts test for these numbers.
enum class ExitCode {
    success = 0,
    refused = 1,           // the controller answered "NO", a restored setting did not take, or an update was declined
    usage = 2,             // the command line is wrong
    noAnswer = 3,          // no "OK" or "NO" in time
    noDevice = 4,          // no controller found, or the port cannot be opened or does not answer as one
    portBusy = 5,          // another program holds the port
    deviceGone = 6,        // the controller went away while the command ran
    badFile = 7,           // a backup file or snapshot cannot be read or written, is malformed, of another format
                           // version, or not there
    updateServer = 8,      // the update server cannot be reached, has no version, or the download failed
    notForDevice = 9,      // a firmware image cannot be read or is not built for the controller's chip
    noEsptool = 10,        // esptool is missing or does not run; the controller was not touched
    updateFailed = 11,     // the update failed after the controller left its firmware, or it did not come back
    leftInUpdateMode = 12, // the write stopped partway: the controller waits in its boot loader
};

// The exit status of a command that ended in a failure of this kind.
ExitCode exitCodeFor(Failure::Kind kind);

// The exit statuses with their meanings, one a line, for --help.
QString exitCodeHelp(const QList<ExitCode> &codes);

} // namespace qv::ctl
