#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

namespace qv {

class SerialManager;

// Watches the received lines for the first "OK" or "NO" for a limited time;
// listening starts on construction, so build it before sending the command.
class ConfirmationWait : public QObject {
    Q_OBJECT

public:
    ConfirmationWait(SerialManager &serialManager, std::chrono::milliseconds limit);

    bool isFinished() const { return m_finished; }
    // "OK", "NO", or none when the time ran out.
    const std::optional<QString> &result() const { return m_result; }

Q_SIGNALS:
    void finished();

private:
    void finish(std::optional<QString> result);

    QMetaObject::Connection m_subscription;
    QTimer m_timer;
    std::optional<QString> m_result;
    bool m_finished = false;
};

} // namespace qv
