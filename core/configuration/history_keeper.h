#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace qv {

class AppState;
class SerialManager;

// Keeps the connected controller's configuration in its history
// (ConfigurationHistory): once its configuration has been read at each
// connection, and once the editor's edits have been followed by
// idleInterval without another. The history itself keeps a snapshot only
// when it differs from the newest.
class HistoryKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kIdleInterval = std::chrono::minutes(1);

    HistoryKeeper(SerialManager &serialManager, AppState &appState, std::chrono::milliseconds idleInterval,
                  QString historyDirectory, QObject *parent = nullptr);

private:
    void noteLinkChange();
    void noteEdit();
    void keepSnapshot();

    SerialManager &m_serialManager;
    AppState &m_appState;
    QString m_historyDirectory;
    QTimer m_idle;
    bool m_wasConnected = false;
};

} // namespace qv
