#pragma once

#include <QString>

namespace qv {

// Whether a line of esptool's output says that it is about to change the
// flash (erase, compress or write; the words of esptool 4 and 5 alike). From
// that line on, a write that stops leaves the controller without a whole
// application.
bool marksFlashWriteStart(const QString &esptoolLine);

} // namespace qv
