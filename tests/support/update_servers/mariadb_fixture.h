#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A throwaway MariaDB server on 127.0.0.1:3306 with its own data directory,
// started by the test and stopped with it (also when the test dies).
class MariaDbFixture {
public:
    ~MariaDbFixture();

    // Empty on success, else what went wrong.
    QString start();
    void stop();

    // Runs SQL as root through the server's socket; the client's output, or
    // empty with `error` set.
    QString run(const QString &sql, QString *error = nullptr) const;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};
