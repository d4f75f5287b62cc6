/*
 * Turns a JSON object of credentials into a DatabaseLogin, or into nullopt when a field has the
 * wrong type.
 */
#include "app/update/database_login.h"

#include <QJsonValue>

namespace qv {

std::optional<DatabaseLogin> databaseLoginFrom(const QJsonObject &credentials)
{
    const QJsonValue host = credentials.value(QLatin1String("host"));
    const QJsonValue user = credentials.value(QLatin1String("user"));
    const QJsonValue password = credentials.value(QLatin1String("password"));
    const QJsonValue database = credentials.value(QLatin1String("database"));
    // A missing key reads as undefined, so it fails here too.
    if (!host.isString() || !user.isString() || !password.isString())
        return std::nullopt;
    // Only the database name may be missing or null; a number rejects everything.
    if (!database.isString() && !database.isNull() && !database.isUndefined())
        return std::nullopt;

    DatabaseLogin login{host.toString(), user.toString(), password.toString(), std::nullopt};
    if (database.isString())
        login.database = database.toString();
    return login;
}

} // namespace qv
