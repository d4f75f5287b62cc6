#pragma once

#include "core/failure.h"
#include "core/update/database_connection.h"
#include "core/update/database_login.h"
#include "core/update/failure_texts.h"

#include <QByteArray>
#include <QCoroFuture>
#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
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
// completes on the UI loop; a failure names its cause (name resolution, TLS,
// HTTP status, credentials, the database's refusal) in the server's own words
// where it gave any, never with the credentials.
class UpdateServerService : public QObject {
    Q_OBJECT
public:
    // `baseUrl` is the resolved update server setting (https, ending in "/"),
    // or empty when none is set.
    explicit UpdateServerService(QUrl baseUrl, QObject *parent = nullptr);

    // Success when the credentials were fetched and stored; a failure (of
    // kind `credentials`) keeps the old ones.
    QCoro::Task<Result<void>> loadDbCredentials();

    // The description of the row with this label; a failure of kind
    // `version` when there is no such row, its description is NULL or
    // anything fails.
    QCoro::Task<Result<QString>> getLatestVersion(QString label);

    // The image exactly as served; a failure of kind `download` unless the
    // answer is 200 with a body.
    QCoro::Task<Result<QByteArray>> getFirmware(QString model, double version);

    // An action on an open connection: its value, or none with the reason
    // written to `failure`.
    template <typename T> using DatabaseAction = std::function<std::optional<T>(QSqlDatabase &, QString &failure)>;

    // Runs `action` on a worker thread with a connection of its own that is
    // closed afterwards on every path. A failure of kind `kind` when there
    // are no usable credentials, the login fails or the action answers none.
    template <typename T> QCoro::Task<Result<T>> withConnection(Failure::Kind kind, DatabaseAction<T> action);

private:
    QUrl firmwareUrl(const QString &model, double version) const;

    QUrl m_baseUrl;
    std::optional<QJsonObject> m_credentials; // kept in memory only, never logged
};

// `text` with the login's user name and password blotted out: the database
// server repeats the user name in its refusals.
QString withoutCredentials(QString text, const DatabaseLogin &login);

template <typename T>
QCoro::Task<Result<T>> UpdateServerService::withConnection(Failure::Kind kind, DatabaseAction<T> action)
{
    const auto failure = [kind](QString cause) { return Failure{kind, failureText::serverUnreachable, cause}; };
    if (!m_credentials)
        co_return failure(QStringLiteral("no database credentials"));
    const Result<DatabaseLogin> login = databaseLoginFrom(*m_credentials);
    if (!login)
        co_return failure(login.failure().cause);

    using Outcome = std::pair<std::optional<T>, QString>;
    auto work = [login = *login, action = std::move(action)]() -> Outcome {
        DatabaseConnection connection(login);
        if (!connection.isOpen())
            return {std::nullopt, withoutCredentials(connection.failure(), login)};
        QString cause;
        std::optional<T> value = action(connection.database(), cause);
        return {std::move(value), withoutCredentials(cause, login)};
    };
    QFuture<Outcome> result = QtConcurrent::run(std::move(work));
    Outcome outcome = co_await result;
    if (!outcome.first)
        co_return failure(outcome.second);
    co_return std::move(*outcome.first);
}

} // namespace qv
