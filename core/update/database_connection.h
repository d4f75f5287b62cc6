#pragma once

#include "core/update/database_login.h"

#include <QSqlDatabase>
#include <QString>

class QSqlError;

namespace qv {

// The driver's text with the server's error number, e.g. "Access denied for
// user … QMYSQL: Unable to connect [1045]".
QString sqlErrorText(const QSqlError &error);

// One MySQL connection to the update database on port 3306, opened on the
// calling thread when constructed and closed and removed when destroyed, so
// that no path can leave it open. Use it on the thread that made it.
class DatabaseConnection {
public:
    explicit DatabaseConnection(const DatabaseLogin &login);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    // Logged in and the character sets set.
    bool isOpen() const { return m_open; }
    // Why it is not open, in the server's or the client library's words.
    const QString &failure() const { return m_failure; }
    QSqlDatabase &database() { return m_database; }

private:
    QString m_name;
    QSqlDatabase m_database;
    bool m_open = false;
    QString m_failure;
};

} // namespace qv
