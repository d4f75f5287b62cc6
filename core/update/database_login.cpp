/*
 * Checks the types of the entries in a credentials document before copying them into a
 * DatabaseLogin, and reports the first unsuitable one as a failure.
 */
#include "core/update/database_login.h"

#include "core/update/failure_texts.h"

#include <QJsonValue>

namespace qv {

namespace {

Failure malformed(const QString &cause)
{
    return Failure{Failure::Kind::credentials, failureText::serverUnreachable, cause};
}

} // namespace

Result<DatabaseLogin> databaseLoginFrom(const QJsonObject &credentials)
{
    // An absent key gives an undefined value, which is not a string, so missing and wrongly typed
    // entries fail alike. Empty text passes.
    for (const char *key : {"host", "user", "password"}) {
        if (!credentials.value(QLatin1String(key)).isString())
            return malformed(QStringLiteral("the credentials have no text \"%1\"").arg(QLatin1String(key)));
    }
    const QJsonValue host = credentials.value(QLatin1String("host"));
    const QJsonValue user = credentials.value(QLatin1String("user"));
    const QJsonValue password = credentials.value(QLatin1String("password"));
    const QJsonValue database = credentials.value(QLatin1String("database"));
    if (!database.isString() && !database.isNull() && !database.isUndefined())
        return malformed(QStringLiteral("the credentials' \"database\" is neither text nor null"));

    DatabaseLogin login{host.toString(), user.toString(), password.toString(), std::nullopt};
    // Null and absent both leave the database unset, whereas empty text is kept as a value.
    if (database.isString())
        login.database = database.toString();
    return login;
}

} // namespace qv
