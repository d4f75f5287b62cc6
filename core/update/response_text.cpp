/*
 * Picks a charset from a Content-Type value's parameters, or from its media type when none is
 * named, and decodes the body with Qt's decoder for it.
 */
#include "core/update/response_text.h"

#include <QList>
#include <QStringDecoder>

namespace qv {

namespace {

QByteArray unquoted(QByteArray value)
{
    value = value.trimmed();
    // Two characters at least, since a lone quote both starts and ends with one.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<QString> decodeResponseText(const QByteArray &body, const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    const QByteArray mediaType = parts.value(0).trimmed().toLower();
    QByteArray charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals > 0 && parameter.left(equals).trimmed().toLower() == "charset")
            charset = unquoted(parameter.mid(equals + 1));
    }
    // Also reached by an empty value, as in charset= or charset="".
    if (charset.isEmpty())
        charset = mediaType == "application/json" ? QByteArray("UTF-8") : QByteArray("ISO-8859-1");

    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return std::nullopt;
    return QString(decoder.decode(body));
}

} // namespace qv
