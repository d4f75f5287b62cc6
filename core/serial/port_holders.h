#pragma once

#include <QList>
#include <QString>

namespace qv {

// A process that has a device open.
struct PortHolder {
    qint64 pid = 0;
    QString name; // as /proc/<pid>/comm gives it, control characters replaced
};

// The other processes that have the character device behind devicePath
// open, as far as /proc lets this process see (usually its user's own
// processes). Empty when there is no such device or no visible holder.
QList<PortHolder> findPortHolders(const QString &devicePath);

} // namespace qv
