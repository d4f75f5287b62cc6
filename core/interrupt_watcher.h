#pragma once

#include <QObject>

class QSocketNotifier;

namespace qv::ctl {

// Turns Ctrl-C (SIGINT) and SIGTERM into a Qt signal on the event loop, so
// that a command can close the port before it ends. While it lives, the
// signals no longer end the process by themselves.
class InterruptWatcher : public QObject {
    Q_OBJECT

public:
    InterruptWatcher();
    ~InterruptWatcher() override;

Q_SIGNALS:
    void interrupted();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace qv::ctl
