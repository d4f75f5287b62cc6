/*
 * Turns a failed open into advice for the user. portAccessHelp picks the text by the error's kind,
 * and two kinds ask the system for more: permissionHelp looks up the group that owns the port,
 * busyHelp the processes that hold it. These lookups run after the failure, so the port may have
 * changed meanwhile, and both helpers have a wording for when nothing is found.
 */
#include "core/serial/port_access_help.h"

#include "core/serial/port_holders.h"

#include <QStringList>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace qv {

namespace {

// The name of the group that owns the port, when it is not root's.
QString owningGroup(const QString &portName)
{
    // The struct keyword is needed because the function stat hides the type of the same name.
    struct stat port;
    if (stat(portName.toLocal8Bit().constData(), &port) != 0 || port.st_gid == 0)
        return QString();
    // sysconf returns -1 when the system gives no size; 16384 bytes are taken then.
    long size = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    group entry;
    group *found = nullptr;
    // getgrgid_r also returns 0 when no group has this id, and then leaves found null.
    if (getgrgid_r(port.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    // gr_name points into buffer, so it is copied before buffer goes away.
    return QString::fromLocal8Bit(found->gr_name);
}

ShownText permissionHelp(const QString &portName)
{
    const QString group = owningGroup(portName);
    if (group.isEmpty())
        return ShownText("qv::PortAccessHelp",
                         QT_TRANSLATE_NOOP("qv::PortAccessHelp",
                                           "Permission denied: only root may open this port. But for the QV "
                                           "controller, install the qv-editor package, "
                                           "whose udev rule lets the logged-in user open it, then plug it in again."));
    //: %1 is the name of a system group, such as dialout
    return ShownText(
               "qv::PortAccessHelp",
               QT_TRANSLATE_NOOP(
                   "qv::PortAccessHelp",
                   "Permission denied: the port belongs to the group \"%1\". Join it with \"sudo usermod -aG %1 "
                   "$USER\" and "
                   "log in again, or, for the QV controller, install the qv-editor package, whose udev rule lets the "
                   "logged-in user open it."))
        .arg(group);
}

ShownText busyHelp(const QString &portName)
{
    // An empty list does not prove the port free: other users' processes are usually invisible, so
    // the text then names likely causes.
    const QList<PortHolder> holders = findPortHolders(portName);
    if (holders.isEmpty())
        return ShownText("qv::PortAccessHelp",
                         QT_TRANSLATE_NOOP("qv::PortAccessHelp",
                                           "The port is busy: another program has it open, or ModemManager is still "
                                           "probing the new port. Close that "
                                           "program, or wait a few seconds, and try again."));
    QList<ShownText> names;
    bool modemManager = false;
    for (const PortHolder &holder : holders) {
        //: %1 is a program's name, %2 its process number
        names.append(ShownText("qv::PortAccessHelp", QT_TRANSLATE_NOOP("qv::PortAccessHelp", "\"%1\" (process %2)"))
                         .arg(holder.name)
                         .arg(holder.pid));
        // Once set it stays set, wherever ModemManager stands in the list.
        modemManager = modemManager || holder.name == u"ModemManager";
    }
    //: %1 lists programs by name and process number: "ModemManager" (812), "minicom" (4410)
    const ShownText held =
        ShownText("qv::PortAccessHelp", QT_TRANSLATE_N_NOOP("qv::PortAccessHelp", "The port is busy: %1 have it open."),
                  int(holders.size()), "The port is busy: %1 has it open.")
            .arg(ShownText::joined(names,
                                   ShownText("qv::PortAccessHelp", QT_TRANSLATE_NOOP("qv::PortAccessHelp", "%1, %2"))));
    // ModemManager's advice wins even when other programs hold the port too; they are still named,
    // since held opens the text.
    if (modemManager)
        return ShownText("qv::PortAccessHelp",
                         QT_TRANSLATE_NOOP("qv::PortAccessHelp",
                                           "%1 ModemManager probes new ports for a few seconds: try again then, or "
                                           "install the qv-editor package, whose "
                                           "udev rule keeps ModemManager away from the QV controller."))
            .arg(held);
    return ShownText("qv::PortAccessHelp",
                     QT_TRANSLATE_NOOP("qv::PortAccessHelp", "%1 Close that program and try again."))
        .arg(held);
}

} // namespace

ShownText portAccessHelp(const QString &portName, const PortOpenError &error)
{
    // Without a default label, the compiler can warn when a new kind is not handled here.
    switch (error.kind) {
    case PortOpenError::Kind::permissionDenied: return permissionHelp(portName);
    case PortOpenError::Kind::busy: return busyHelp(portName);
    case PortOpenError::Kind::gone:
        return ShownText(
            "qv::PortAccessHelp",
            QT_TRANSLATE_NOOP("qv::PortAccessHelp",
                              "The port is gone: the device was unplugged or restarted. Plug it in and try again."));
    // Leaves the switch for the text below, which passes on the system's message and number.
    case PortOpenError::Kind::other: break;
    }
    //: %1 is the system's own words for the error, %2 its number
    return ShownText("qv::PortAccessHelp", QT_TRANSLATE_NOOP("qv::PortAccessHelp", "The system said: %1 (error %2)."))
        .arg(ShownText::verbatim(error.systemMessage))
        .arg(error.systemErrorCode);
}

} // namespace qv
