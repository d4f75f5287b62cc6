#pragma once

#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace qv {

// Hears from udev when a tty device is added or removed. Where udev cannot be
// reached (a container, another system) it stays silent.
class TtyHotplugMonitor : public QObject {
    Q_OBJECT

public:
    explicit TtyHotplugMonitor(QObject *parent = nullptr);
    ~TtyHotplugMonitor() override;

    bool isWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    // Once for all the add and remove events that were waiting together.
    void ttyChanged();

private:
    void readEvents();

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace qv
