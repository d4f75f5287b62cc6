#pragma once

#include <QByteArray>
#include <QString>

class MariaDbFixture;

// The update server's database as the program expects it, on a started
// MariaDbFixture: the database "updates" with its version table `settings`
// (empty), and the reader 'updater'@'127.0.0.1' with `password`. Empty on
// success, else the client's error.
QString seedUpdateDatabase(const MariaDbFixture &database, const QString &password);

// The credentials document that leads the program to that database.
QByteArray updateDatabaseCredentials(const QString &password);
