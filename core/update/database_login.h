#pragma once

#include "core/failure.h"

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

// A failure of kind credentials when "host", "user" or "password" is not
// text, or "database" is neither text, null nor absent; its cause names the
// key, never a value.
Result<DatabaseLogin> databaseLoginFrom(const QJsonObject &credentials);

} // namespace qv
