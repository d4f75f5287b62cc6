/*
 * Reads a process's resident memory from the text of its /proc status file, with -1 standing for
 * any failure to find it.
 */
#include "tools/serial_soak/resident_memory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace qv::testbed {

long residentKilobytes(const QString &process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   5120 kB" is cut to "5120 kB" and then to 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace qv::testbed
