#include "core/serial/port_access_help.h"

#include "core/serial/port_holders.h"

#include <QStringList>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace qv {

namespace {

// The rule covers the QV controller only, so the advice says so.
const QString udevRuleAdvice =
    QStringLiteral("for the QV controller, install the qv-editor package, whose udev rule lets the logged-in user "
                   "open it");

// The name of the group that owns the port, when it is not root's.
QString owningGroup(const QString &portName)
{
    struct stat port;
    if (stat(portName.toLocal8Bit().constData(), &port) != 0 || port.st_gid == 0)
        return QString();
    long size = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    group entry;
    group *found = nullptr;
    if (getgrgid_r(port.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->gr_name);
}

QString permissionHelp(const QString &portName)
{
    const QString group = owningGroup(portName);
    if (group.isEmpty())
        return QStringLiteral("Permission denied: only root may open this port. But ") + udevRuleAdvice
               + QStringLiteral(", then plug it in again.");
    return QStringLiteral("Permission denied: the port belongs to the group \"%1\". Join it with "
                          "\"sudo usermod -aG %1 $USER\" and log in again, or, ")
               .arg(group)
           + udevRuleAdvice + u'.';
}

QString busyHelp(const QString &portName)
{
    const QList<PortHolder> holders = findPortHolders(portName);
    if (holders.isEmpty())
        return QStringLiteral("The port is busy: another program has it open, or ModemManager is still probing the "
                              "new port. Close that program, or wait a few seconds, and try again.");
    QStringList names;
    bool modemManager = false;
    for (const PortHolder &holder : holders) {
        names.append(QStringLiteral("\"%1\" (process %2)").arg(holder.name).arg(holder.pid));
        modemManager = modemManager || holder.name == u"ModemManager";
    }
    const QString held = QStringLiteral("The port is busy: %1 %2 it open. ")
                             .arg(names.join(QStringLiteral(", ")),
                                  holders.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"));
    if (modemManager)
        return held
               + QStringLiteral("ModemManager probes new ports for a few seconds: try again then, or install the "
                                "qv-editor package, whose udev rule keeps ModemManager away from the QV controller.");
    return held + QStringLiteral("Close that program and try again.");
}

} // namespace

QString portAccessHelp(const QString &portName, const PortOpenError &error)
{
    switch (error.kind) {
    case PortOpenError::Kind::permissionDenied: return permissionHelp(portName);
    case PortOpenError::Kind::busy: return busyHelp(portName);
    case PortOpenError::Kind::gone:
        return QStringLiteral("The port is gone: the device was unplugged or restarted. Plug it in and try again.");
    case PortOpenError::Kind::other: break;
    }
    return QStringLiteral("The system said: %1 (error %2).").arg(error.systemMessage).arg(error.systemErrorCode);
}

} // namespace qv
