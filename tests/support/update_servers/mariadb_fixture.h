#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A throwaway MariaDB server with its own data directory, started by the test
// and stopped with it (also when the test dies). The program reaches a
// database on port 3306 alone, so the server takes that port on a loopback
// address of its own (127.0.33.x) where the port is free: a developer's server
// on 127.0.0.1:3306, or another run's fixture, stays out of its way.
class MariaDbFixture {
public:
    ~MariaDbFixture();

    // Empty on success, else what went wrong.
    QString start();
    void stop();

    // The address the server listens on, port 3306: the "host" of the
    // credentials that lead to it. Empty until started.
    const QString &host() const { return m_host; }

    // Runs SQL as root through the server's socket; the client's output, or
    // empty with `error` set.
    QString run(const QString &sql, QString *error = nullptr) const;

private:
    enum class Served { yes, addressInUse, no };
    // Starts the server on `address` and waits until it answers.
    Served serveOn(const QString &address, QString *error);

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_host;
};
