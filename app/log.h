#pragma once

#include <QString>

#include <cstdio>
#include <functional>

namespace qv {

// Writes one diagnostic line to standard output and flushes it, so that a
// reader on a pipe sees each line as it happens. The text carries its own
// bracketed tag, e.g. "[CONNECT] wrote CONFIG, ok=true".
void logLine(const QString &line);

// Where the lines go; standard output unless set. Null drops them, for a
// program whose standard output carries its results.
void setLogOutput(std::FILE *stream);

// Lets a test see every line as it is written; an empty function stops that.
void setLogObserver(std::function<void(const QString &)> observer);

} // namespace qv
