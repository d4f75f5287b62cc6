#include "core/configuration/json_text_position.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qv {

namespace {

// Walks a document that QJsonDocument has accepted, so it checks nothing and
// only needs to know where each value starts and ends.
class JsonWalker {
public:
    explicit JsonWalker(const QByteArray &json)
        : m_json(json)
    {
    }

    // The offset of the value at path, or of the deepest value found on the way.
    qsizetype find(const QList<JsonPathStep> &path)
    {
        skipBlanks();
        qsizetype found = m_at;
        for (const JsonPathStep &step : path) {
            if (!enter(step))
                break;
            found = m_at;
        }
        return found;
    }

private:
    // Moves from the start of an object or array to the start of the member
    // the step names; false, staying put, when there is none.
    bool enter(const JsonPathStep &step)
    {
        const qsizetype start = m_at;
        const char open = peek();
        const bool wantsKey = std::holds_alternative<QString>(step);
        if (open != (wantsKey ? '{' : '['))
            return false;
        ++m_at;
        for (qsizetype index = 0;; ++index) {
            skipBlanks();
            if (peek() == '}' || peek() == ']' || atEnd())
                break;
            bool isTarget = false;
            if (wantsKey) {
                isTarget = readString() == std::get<QString>(step);
                skipBlanks();
                ++m_at; // ':'
                skipBlanks();
            } else {
                isTarget = index == std::get<qsizetype>(step);
            }
            if (isTarget)
                return true;
            skipValue();
            skipBlanks();
            if (peek() == ',')
                ++m_at;
        }
        m_at = start;
        return false;
    }

    void skipValue()
    {
        const char first = peek();
        if (first == '"') {
            readString();
        } else if (first == '{' || first == '[') {
            int depth = 0;
            do {
                const char c = peek();
                if (c == '"') {
                    readString();
                    continue;
                }
                if (c == '{' || c == '[')
                    ++depth;
                else if (c == '}' || c == ']')
                    --depth;
                ++m_at;
            } while (depth > 0 && !atEnd());
        } else {
            while (!atEnd() && !QByteArrayView(",}] \t\r\n").contains(peek()))
                ++m_at;
        }
    }

    // Reads a string token and gives its text, escapes decoded.
    QString readString()
    {
        const qsizetype start = m_at;
        ++m_at;
        while (!atEnd() && peek() != '"')
            m_at += peek() == '\\' ? 2 : 1;
        ++m_at;
        const QByteArray token = m_json.mid(start, m_at - start);
        return QJsonDocument::fromJson('[' + token + ']').array().at(0).toString();
    }

    void skipBlanks()
    {
        while (!atEnd() && QByteArrayView(" \t\r\n").contains(peek()))
            ++m_at;
    }

    char peek() const { return atEnd() ? '\0' : m_json.at(m_at); }
    bool atEnd() const { return m_at >= m_json.size(); }

    const QByteArray &m_json;
    qsizetype m_at = 0;
};

} // namespace

TextPosition textPositionAt(const QByteArray &utf8, qsizetype byteOffset)
{
    const QString before = QString::fromUtf8(utf8.left(std::max<qsizetype>(0, byteOffset)));
    const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
    return TextPosition{before.count(u'\n') + 1, before.size() - lineStart + 1};
}

TextPosition jsonValuePosition(const QByteArray &json, const QList<JsonPathStep> &path)
{
    return textPositionAt(json, JsonWalker(json).find(path));
}

} // namespace qv
