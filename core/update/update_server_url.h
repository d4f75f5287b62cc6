#pragma once

#include "core/failure.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace qv {

// The update server's base URL: the value of the command line's
// --update-server when given, else the environment variable
// QV_UPDATE_SERVER_URL, else `builtIn`. When none of them names one the
// result is an empty URL: the editor runs, and the update check says that no
// update server is set. Anything but an https URL whose path ends in "/"
// (and that has no query, fragment, user name or password) is refused with
// a failure of kind updateServerUrl whose text says why without repeating a
// password.
Result<QUrl> resolveUpdateServerBaseUrl(const std::optional<QString> &commandLineValue, const QString &builtIn);

// The base URL built in with the CMake cache variable
// QV_BUILT_IN_UPDATE_SERVER_URL; empty when the build has none.
QString builtInUpdateServerBaseUrl();

} // namespace qv
