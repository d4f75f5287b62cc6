#pragma once

#include "core/update/database_connection.h"
#include "core/update/database_login.h"

#include <QByteArray>
#include <QCoroFuture>
#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <optional>
#include <utility>

namespace qv {

// The firmware update's client of the update server: fetches the database
// credentials over HTTPS, reads the newest version for a model from the
// server's MySQL database and downloads firmware images. Every operation
// completes on the UI loop and turns every failure into a negative result,
// whose cause lastFailure() keeps for the logs.
class UpdateServerService : public QObject {
    Q_OBJECT
public:
    // `baseUrl` is the resolved update server setting (https, ending in "/"),
    // or empty when none is set.
    explicit UpdateServerService(QUrl baseUrl, QObject *parent = nullptr);

    // Yes when the credentials were fetched and stored; a failure keeps the old ones.
    QCoro::Task<bool> loadDbCredentials();

    // The description of the row with this label; none when there is no such
    // row, its description is NULL or anything fails.
    QCoro::Task<std::optional<QString>> getLatestVersion(QString label);

    // The image exactly as served; none unless the answer is 200 with a body.
    QCoro::Task<std::optional<QByteArray>> getFirmware(QString model, double version);

    // An action on an open connection: its value, or none with the reason
    // written to `failure`.
    template <typename T> using DatabaseAction = std::function<std::optional<T>(QSqlDatabase &, QString &failure)>;

    // Runs `action` on a worker thread with a connection of its own that is
    // closed afterwards on every path. None when there are no usable
    // credentials, the login fails or the action answers none.
    template <typename T> QCoro::Task<std::optional<T>> withConnection(DatabaseAction<T> action);

    // Why the last operation answered no or none: the cause (name
    // resolution, TLS, HTTP status, credentials, the database's refusal) in
    // the server's own words where it gave any, never with the credentials.
    // Empty after a success.
    const QString &lastFailure() const { return m_lastFailure; }

private:
    QUrl firmwareUrl(const QString &model, double version) const;

    QUrl m_baseUrl;
    std::optional<QJsonObject> m_credentials; // kept in memory only, never logged
    QString m_lastFailure;
};

// `text` with the login's user name and password blotted out: the database
// server repeats the user name in its refusals.
QString withoutCredentials(QString text, const DatabaseLogin &login);

template <typename T> QCoro::Task<std::optional<T>> UpdateServerService::withConnection(DatabaseAction<T> action)
{
    QPointer self(this);
    if (!m_credentials) {
        m_lastFailure = QStringLiteral("no database credentials");
        co_return std::nullopt;
    }
    QString problem;
    const std::optional<DatabaseLogin> login = databaseLoginFrom(*m_credentials, &problem);
    if (!login) {
        m_lastFailure = problem;
        co_return std::nullopt;
    }

    using Outcome = std::pair<std::optional<T>, QString>;
    auto work = [login = *login, action = std::move(action)]() -> Outcome {
        DatabaseConnection connection(login);
        if (!connection.isOpen())
            return {std::nullopt, withoutCredentials(connection.failure(), login)};
        QString failure;
        std::optional<T> value = action(connection.database(), failure);
        return {std::move(value), withoutCredentials(failure, login)};
    };
    QFuture<Outcome> result = QtConcurrent::run(std::move(work));
    Outcome outcome = co_await result;
    if (self)
        m_lastFailure = outcome.first ? QString() : outcome.second;
    co_return std::move(outcome.first);
}

} // namespace qv
