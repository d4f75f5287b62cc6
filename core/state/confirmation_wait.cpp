/*
 * Ends the wait at the first exact "OK" or "NO" line or at the timeout, whichever comes first;
 * both paths meet in finish().
 */
#include "core/state/confirmation_wait.h"

#include "core/serial/serial_manager.h"

namespace qv {

ConfirmationWait::ConfirmationWait(SerialManager &serialManager, std::chrono::milliseconds limit)
{
    m_subscription = QObject::connect(&serialManager, &SerialManager::lines, this, [this](const QString &line) {
        if (line == QLatin1String("OK") || line == QLatin1String("NO"))
            finish(line);
    });
    // The device is promised the full time: a coarse timer may end it early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    m_timer.start(limit);
}

void ConfirmationWait::finish(std::optional<QString> result)
{
    // Lets the first outcome stand.
    if (m_finished)
        return;
    m_finished = true;
    QObject::disconnect(m_subscription);
    m_timer.stop();
    // Stored before the signal, because the coroutine resumed by finished() reads result().
    m_result = std::move(result);
    Q_EMIT finished();
}

} // namespace qv
