#pragma once

#include <QString>

namespace qv::languageChoice {

// The language the editor starts in: the one asked for on the command line,
// else the one last chosen in its menu, else the desktop's.
QString startLanguage(const QString &asked);

// Switches the whole program to a shipped language: its texts, its date
// format, and the layout direction its script reads in.
void apply(const QString &code);

// Keeps code for the next start.
void remember(const QString &code);

} // namespace qv::languageChoice
