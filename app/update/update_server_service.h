#pragma once

#include "app/update/database_connection.h"
#include "app/update/database_login.h"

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

namespace qv {

// The firmware update's client of the update server: fetches the database
// credentials over HTTPS, reads the newest version for a model from the
// server's MySQL database and downloads firmware images. Every operation
// completes on the UI loop and turns every failure into a negative result.
class UpdateServerService : public QObject {
    Q_OBJECT
public:
    // `baseUrl` is the resolved update server setting (https, ending in "/").
    explicit UpdateServerService(QUrl baseUrl, QObject *parent = nullptr);

    // Yes when the credentials were fetched and stored; a failure keeps the old ones.
    QCoro::Task<bool> loadDbCredentials();

    // The description of the row with this label; none when there is no such
    // row, its description is NULL or anything fails.
    QCoro::Task<std::optional<QString>> getLatestVersion(QString label);

    // The image exactly as served; none unless the answer is 200 with a body.
    QCoro::Task<std::optional<QByteArray>> getFirmware(QString model, double version);

    // Runs `action` on a worker thread with a connection of its own that is
    // closed afterwards on every path. None when there are no usable
    // credentials, the login fails or the action answers none.
    template <typename T>
    QCoro::Task<std::optional<T>> withConnection(std::function<std::optional<T>(QSqlDatabase &)> action);

private:
    QUrl firmwareUrl(const QString &model, double version) const;

    QUrl m_baseUrl;
    std::optional<QJsonObject> m_credentials; // kept in memory only, never logged
};

template <typename T>
QCoro::Task<std::optional<T>> UpdateServerService::withConnection(std::function<std::optional<T>(QSqlDatabase &)> action)
{
    if (!m_credentials)
        co_return std::nullopt;
    const std::optional<DatabaseLogin> login = databaseLoginFrom(*m_credentials);
    if (!login)
        co_return std::nullopt;

    auto work = [login = *login, action = std::move(action)]() -> std::optional<T> {
        DatabaseConnection connection(login);
        if (!connection.isOpen())
            return std::nullopt;
        return action(connection.database());
    };
    QFuture<std::optional<T>> result = QtConcurrent::run(std::move(work));
    co_return co_await result;
}

} // namespace qv
