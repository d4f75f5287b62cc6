#pragma once

#include <QString>

namespace qv {

// text between a first-strong isolate and its end: inside a right-to-left
// sentence or label, a device or file name, a port or a signed number keeps
// its own direction, so its brackets, signs and ellipsis stay on its own side.
QString isolated(const QString &text);

} // namespace qv
