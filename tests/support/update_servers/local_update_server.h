#pragma once

#include <QByteArray>
#include <QString>

class HttpsFixture;
class MariaDbFixture;

// The update server as the program expects it: starts the database and the
// HTTPS server, then makes the database "updates" with its version table
// `settings` (empty) and the reader 'updater'@'127.0.0.1' with `password`.
// Empty on success, else what went wrong.
QString startLocalUpdateServer(MariaDbFixture &database, HttpsFixture &https, const QString &password);

// The credentials document that leads the program to that database, as the
// reader with `password`.
QByteArray updateDatabaseCredentials(const MariaDbFixture &database, const QString &password);
