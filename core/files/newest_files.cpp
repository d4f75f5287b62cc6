/*
 * Deletes files from the front of a list: five paths with `kept` 3 lose the first two.
 */
#include "core/files/newest_files.h"

#include <QFile>

namespace qv {

void removeAllButNewest(const QStringList &pathsOldestFirst, qsizetype kept)
{
    for (qsizetype i = 0; i + kept < pathsOldestFirst.size(); ++i)
        QFile::remove(pathsOldestFirst.at(i));
}

} // namespace qv
