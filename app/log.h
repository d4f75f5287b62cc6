#pragma once

#include <QString>

#include <cstdio>
#include <functional>

namespace qv {

// Writes one diagnostic line to standard output and flushes it, so that a
// reader on a pipe sees each line as it happens. The text carries its own
// bracketed tag, e.g. "[CONNECT] wrote CONFIG, ok=true".
void logLine(const QString &line);

// Writes like logLine, for lines that come in floods (one per received
// chunk): the flush waits until the calling thread's event loop is about to
// wait, so a burst of lines costs one write. Without an event loop it
// flushes at once.
void logFrequentLine(const QString &line);

// Where the lines go; standard output unless set. Null drops them, for a
// program whose standard output carries its results.
void setLogOutput(std::FILE *stream);

// Lets a test see every line as it is written; an empty function stops that.
void setLogObserver(std::function<void(const QString &)> observer);

} // namespace qv
