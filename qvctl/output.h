#pragma once

#include <QString>

namespace qv::ctl {

// Writes text to standard output as it is and flushes it, so that a reader
// on a pipe sees each line at once.
void printOut(const QString &text);

// Writes "qvctl: " and the message to standard error as one line: line
// breaks inside the message become ". ".
void printError(const QString &message);

// A word to the user that is no result, such as what a command is waiting
// for; on standard error in the same form, so that standard output stays
// the command's results alone.
void printNote(const QString &message);

} // namespace qv::ctl
