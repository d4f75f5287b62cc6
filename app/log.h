#pragma once

#include <QString>

namespace qv {

// Writes one diagnostic line to standard output and flushes it, so that a
// reader on a pipe sees each line as it happens. The text carries its own
// bracketed tag, e.g. "[CONNECT] wrote CONFIG, ok=true".
void logLine(const QString &line);

} // namespace qv
