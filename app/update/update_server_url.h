#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace qv {

// The update server's base URL: the value of the command line's
// --update-server when given, else the environment variable
// QV_UPDATE_SERVER_URL, else the built-in default. Anything but an https URL
// whose path ends in "/" (and that has no query, fragment, user name or
// password) is refused: the result is then empty and `error`, when given,
// says why without repeating a password.
std::optional<QUrl> resolveUpdateServerBaseUrl(const std::optional<QString> &commandLineValue,
                                               QString *error = nullptr);

// Placeholder host until the maker's real server is configured.
inline constexpr const char *kDefaultUpdateServerBaseUrl = "https://updates.qv-editor.example/";

} // namespace qv
