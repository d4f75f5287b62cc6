#pragma once

#include <QString>

#include <optional>

namespace qv {

// How far esptool's write has come, in whole percent, from one of its lines:
// "Writing at 0x00010000... (36 %)" (esptool 4) or "Writing at 0x00010000
// [==========>   ]  36.2% 98304/271360 bytes..." and the same with a drawn
// bar (esptool 5), also with terminal control sequences in it. None for
// every other line, and for a figure above 100.
std::optional<int> esptoolWriteProgress(const QString &rawLine);

// The line without esptool's progress bar, terminal control sequences and the
// blanks that pad it, so that a write line stays short enough to read in a
// narrow dialog.
QString esptoolLineForDisplay(const QString &line);

} // namespace qv
