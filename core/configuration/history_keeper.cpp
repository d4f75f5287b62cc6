/*
 * Decides when the connected controller's configuration goes into its history. A new link leads to
 * keepSnapshot() at once, while each written command restarts a single-shot timer that leads there
 * after a quiet interval. Losing the link stops the timer.
 */
#include "core/configuration/history_keeper.h"

#include "core/configuration/configuration.h"
#include "core/configuration/configuration_history.h"
#include "core/log.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

namespace qv {

// Starts from the present link state: a keeper made while already connected sees no new
// connection, and first keeps a snapshot after an edit or a reconnection.
HistoryKeeper::HistoryKeeper(SerialManager &serialManager, AppState &appState, std::chrono::milliseconds idleInterval,
                             QString historyDirectory, QObject *parent)
    : QObject(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_historyDirectory(std::move(historyDirectory))
    , m_wasConnected(serialManager.isConnected())
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleInterval);
    connect(&m_idle, &QTimer::timeout, this, &HistoryKeeper::keepSnapshot);
    connect(&m_serialManager, &SerialManager::changed, this, &HistoryKeeper::noteLinkChange);
    connect(&m_serialManager, &SerialManager::commandWritten, this, &HistoryKeeper::noteEdit);
}

void HistoryKeeper::noteLinkChange()
{
    const bool connected = m_serialManager.isConnected();
    // The signal can come without the link going up or down; only a real transition counts.
    if (connected == m_wasConnected)
        return;
    m_wasConnected = connected;
    // The link is made only once the configuration has been read and applied.
    if (connected) {
        keepSnapshot();
    } else {
        // The next connection keeps whatever the edits left on the controller.
        m_idle.stop();
    }
}

void HistoryKeeper::noteEdit()
{
    // Starting a running timer begins its interval anew: with one minute, edits at 0, 20 and 50
    // seconds give one snapshot at 110.
    m_idle.start();
}

void HistoryKeeper::keepSnapshot()
{
    if (!m_serialManager.isConnected() || !m_appState.isConnected())
        return;
    const Configuration configuration = configurationOf(m_appState);
    // Made anew each time, since an edit may have changed the device name and with it the folder.
    const ConfigurationHistory history(configuration.deviceName, configuration.deviceModel, m_historyDirectory);
    const Result<bool> kept = history.keep(configuration);
    // Tests for failure, while *kept below tells whether a file was written; an unchanged
    // configuration logs nothing.
    if (!kept)
        qCInfo(logHistory).noquote() << QStringLiteral("cannot keep a snapshot: ") + kept.failure().text.english();
    else if (*kept)
        qCInfo(logHistory).noquote() << QStringLiteral("kept a snapshot in ") + history.directory();
}

} // namespace qv
