#include "core/update/database_login.h"

#include <QJsonValue>

namespace qv {

std::optional<DatabaseLogin> databaseLoginFrom(const QJsonObject &credentials, QString *problem)
{
    for (const char *key : {"host", "user", "password"}) {
        if (!credentials.value(QLatin1String(key)).isString()) {
            if (problem)
                *problem = QStringLiteral("the credentials have no text \"%1\"").arg(QLatin1String(key));
            return std::nullopt;
        }
    }
    const QJsonValue host = credentials.value(QLatin1String("host"));
    const QJsonValue user = credentials.value(QLatin1String("user"));
    const QJsonValue password = credentials.value(QLatin1String("password"));
    const QJsonValue database = credentials.value(QLatin1String("database"));
    if (!database.isString() && !database.isNull() && !database.isUndefined()) {
        if (problem)
            *problem = QStringLiteral("the credentials' \"database\" is neither text nor null");
        return std::nullopt;
    }

    DatabaseLogin login{host.toString(), user.toString(), password.toString(), std::nullopt};
    if (database.isString())
        login.database = database.toString();
    return login;
}

} // namespace qv
