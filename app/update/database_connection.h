#pragma once

#include "app/update/database_login.h"

#include <QSqlDatabase>
#include <QString>

namespace qv {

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
    QSqlDatabase &database() { return m_database; }

private:
    QString m_name;
    QSqlDatabase m_database;
    bool m_open = false;
};

} // namespace qv
