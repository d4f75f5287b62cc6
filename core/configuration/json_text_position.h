#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace qv {

// A place in a text as an editor shows it: lines and characters from 1.
struct TextPosition {
    qsizetype line = 1;
    qsizetype column = 1;
};

// The place of the character that starts at byteOffset in UTF-8 text.
TextPosition textPositionAt(const QByteArray &utf8, qsizetype byteOffset);

// One step into a JSON value: an object's key or an array's index.
using JsonPathStep = std::variant<QString, qsizetype>;

// Where the value at path starts in a well-formed JSON document, or, when the
// path leads nowhere, where the deepest value on the way to it starts.
TextPosition jsonValuePosition(const QByteArray &json, const QList<JsonPathStep> &path);

} // namespace qv
