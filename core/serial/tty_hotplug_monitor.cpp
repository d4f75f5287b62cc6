#include "core/serial/tty_hotplug_monitor.h"

#include "core/log.h"

#include <QSocketNotifier>

#include <libudev.h>

#include <cstring>

namespace qv {

TtyHotplugMonitor::TtyHotplugMonitor(QObject *parent)
    : QObject(parent)
    , m_udev(udev_new())
{
    // "udev" rather than "kernel": udev announces a node once its rules have
    // run, so the node's permissions are final when the editor opens it.
    if (m_udev)
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        qCInfo(logSerial) << "no device events from udev; plugged devices are found every two seconds";
        return;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TtyHotplugMonitor::readEvents);
}

TtyHotplugMonitor::~TtyHotplugMonitor()
{
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void TtyHotplugMonitor::readEvents()
{
    // The socket does not block: this drains what has arrived.
    bool changed = false;
    while (udev_device *device = udev_monitor_receive_device(m_monitor)) {
        const char *action = udev_device_get_action(device);
        if (action && (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0))
            changed = true;
        udev_device_unref(device);
    }
    if (changed)
        Q_EMIT ttyChanged();
}

} // namespace qv
