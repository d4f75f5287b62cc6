/*
 * Brings up the two test servers, the database first, and stops at the first error, so that the
 * HTTPS server listens only once the updater's account exists. updateDatabaseCredentials() takes
 * the address from the database fixture, so it is useful only after a successful start.
 */
#include "tests/support/update_servers/local_update_server.h"

#include "tests/support/update_servers/https_fixture.h"
#include "tests/support/update_servers/mariadb_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

// The password goes between single quotes in the SQL as it is, so it must contain no quote or
// backslash.
QString startLocalUpdateServer(MariaDbFixture &database, HttpsFixture &https, const QString &password)
{
    QString error = database.start();
    if (!error.isEmpty())
        return error;
    // A connection to any loopback address comes from 127.0.0.1.
    database.run(QStringLiteral(R"SQL(
CREATE DATABASE updates CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
CREATE TABLE updates.settings (label VARCHAR(191) NOT NULL, description TEXT NULL) DEFAULT CHARSET=utf8mb4;
CREATE USER 'updater'@'127.0.0.1' IDENTIFIED BY '%1';
GRANT SELECT ON updates.* TO 'updater'@'127.0.0.1';
)SQL")
                     .arg(password),
                 &error);
    if (!error.isEmpty())
        return QStringLiteral("cannot make the update database: ") + error;
    return https.start();
}

QByteArray updateDatabaseCredentials(const MariaDbFixture &database, const QString &password)
{
    return QJsonDocument(
               QJsonObject{
                   {"host", database.host()}, {"user", "updater"}, {"password", password}, {"database", "updates"}})
        .toJson(QJsonDocument::Compact);
}
