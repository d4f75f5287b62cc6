#pragma once

#include "qvctl/backup_file.h"

#include <QStringList>

namespace qv::ctl {

// The settings that the controller does not hold as they were written, one
// short text each ("pitch range: wrote 7, reads 3"). A blank device or
// preset name is not written by a restore, so it is not compared.
QStringList settingsNotTaken(const Backup &written, const Backup &readBack);

} // namespace qv::ctl
