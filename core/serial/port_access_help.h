#pragma once

#include "core/serial/port_open_error.h"
#include "core/shown_text.h"

#include <QString>

namespace qv {

// The line shown under "Could not open <port>": why the system refused the
// port, from the error that opening returned, and what the user can do. It
// names the group that owns the port, or the programs that hold it, when the
// system tells.
ShownText portAccessHelp(const QString &portName, const PortOpenError &error);

} // namespace qv
