#pragma once

#include <QString>

namespace qv {

// Text that came from a device or the system, made safe to print on a
// terminal: a control character in it could otherwise steer the user's
// terminal, so each becomes U+FFFD.
QString terminalSafe(const QString &text);

} // namespace qv
