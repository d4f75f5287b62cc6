#pragma once

#include <QString>

namespace qv::ctl {

// Writes text to standard output as it is and flushes it, so that a reader
// on a pipe sees each line at once.
void printOut(const QString &text);

// Writes "qvctl: " and the message to standard error as one line: line
// breaks inside the message become ". ".
void printError(const QString &message);

} // namespace qv::ctl
