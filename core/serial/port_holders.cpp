#include "core/serial/port_holders.h"

#include "core/terminal_text.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

struct DirCloser {
    void operator()(DIR *dir) const { closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

bool isProcessId(const char *name)
{
    if (!*name)
        return false;
    for (const char *c = name; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
    }
    return true;
}

// Whether one of the process's descriptors is the device.
bool holdsDevice(const QByteArray &pid, dev_t device)
{
    const Dir descriptors(opendir(("/proc/" + pid + "/fd").constData()));
    if (!descriptors) // another user's process, or one that has just ended
        return false;
    while (const dirent *entry = readdir(descriptors.get())) {
        struct stat target;
        // fstatat follows the descriptor's link to what it has open.
        if (fstatat(dirfd(descriptors.get()), entry->d_name, &target, 0) == 0 && S_ISCHR(target.st_mode)
            && target.st_rdev == device)
            return true;
    }
    return false;
}

} // namespace

QList<PortHolder> findPortHolders(const QString &devicePath)
{
    struct stat port;
    if (stat(devicePath.toLocal8Bit().constData(), &port) != 0 || !S_ISCHR(port.st_mode))
        return {};

    QList<PortHolder> holders;
    const Dir processes(opendir("/proc"));
    if (!processes)
        return holders;
    // The caller asks who else holds the port; whatever it still has open
    // itself (a descriptor on its way to being closed) is not an answer.
    const QByteArray ownPid = QByteArray::number(qint64(getpid()));
    while (const dirent *entry = readdir(processes.get())) {
        if (!isProcessId(entry->d_name))
            continue;
        const QByteArray pid(entry->d_name);
        if (pid == ownPid || !holdsDevice(pid, port.st_rdev))
            continue;
        // Any process may name itself, control characters included, and the
        // name is printed to the user's terminal.
        QFile comm(QString::fromLatin1("/proc/" + pid + "/comm"));
        const QString name =
            comm.open(QIODevice::ReadOnly) ? terminalSafe(QString::fromLocal8Bit(comm.readAll()).trimmed()) : QString();
        holders.append(PortHolder{pid.toLongLong(), name});
    }
    return holders;
}

} // namespace qv
