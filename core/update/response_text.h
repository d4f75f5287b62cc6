#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qv {

// Decodes an HTTP body by the charset that its Content-Type value names;
// without one, as UTF-8 for application/json and as ISO-8859-1 otherwise.
// Empty when the named charset is unknown.
std::optional<QString> decodeResponseText(const QByteArray &body, const QByteArray &contentType);

} // namespace qv
