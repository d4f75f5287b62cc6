#pragma once

#include <QStringList>

namespace qv {

// Removes all but the newest `kept` of the files at `pathsOldestFirst`; the
// caller lists them oldest first, the one it has just written last. A file
// that cannot be removed now goes at the next call.
void removeAllButNewest(const QStringList &pathsOldestFirst, qsizetype kept);

} // namespace qv
