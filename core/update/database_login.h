#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv {

// What a MySQL login needs, read from the update server's credentials document.
struct DatabaseLogin {
    QString host;
    QString user;
    QString password;
    std::optional<QString> database; // none: no default database
};

// Empty when "host", "user" or "password" is not text, or "database" is
// neither text, null nor absent; `problem`, when given, then names the key.
std::optional<DatabaseLogin> databaseLoginFrom(const QJsonObject &credentials, QString *problem = nullptr);

} // namespace qv
