#include "app/update/update_server_service.h"

#include "app/update/decimal_text.h"
#include "app/update/response_text.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace qv {

namespace {

struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// The reply resumes us from inside its own finished signal: delete later.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// A body cut off by a closed or reset connection can still carry a valid
// header; only a body of the length the server announced is whole. A
// compressed body is checked by Qt's decoder instead, since the announced
// length is that of the compressed bytes.
bool isWholeBody(const QNetworkReply &reply, const QByteArray &body)
{
    const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
    if (!declared.isValid() || reply.hasRawHeader("Content-Encoding"))
        return true;
    return body.size() == declared.toLongLong();
}

// One GET on a client of its own (which owns the reply), gone with the answer.
// None for any failure on the way: no answer, an error status, a network
// error while the body came, or a body shorter than announced.
QCoro::Task<std::optional<HttpAnswer>> httpGet(QUrl url)
{
    const std::unique_ptr<QNetworkAccessManager, DeleteLater> client(new QNetworkAccessManager);
    QNetworkReply *reply = client->get(QNetworkRequest(url));
    co_await reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || reply->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    const QByteArray body = reply->readAll();
    if (!isWholeBody(*reply, body))
        co_return std::nullopt;
    co_return HttpAnswer{status.toInt(), reply->rawHeader("Content-Type"), body};
}

std::optional<QString> latestVersionQuery(QSqlDatabase &database, const QString &label)
{
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("SELECT description FROM settings WHERE label = :label")))
        return std::nullopt;
    query.bindValue(QStringLiteral(":label"), label);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const int column = query.record().indexOf(QStringLiteral("description"));
    if (column < 0 || query.isNull(column))
        return std::nullopt;
    return query.value(column).toString();
}

} // namespace

UpdateServerService::UpdateServerService(QUrl baseUrl, QObject *parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<bool> UpdateServerService::loadDbCredentials()
{
    QPointer self(this);
    const std::optional<HttpAnswer> answer = co_await httpGet(m_baseUrl.resolved(QUrl(QStringLiteral("get_db_credentials"))));
    if (!self || !answer || answer->status != 200)
        co_return false;

    const std::optional<QString> text = decodeResponseText(answer->body, answer->contentType);
    if (!text)
        co_return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        co_return false;
    m_credentials = document.object();
    co_return true;
}

QCoro::Task<std::optional<QString>> UpdateServerService::getLatestVersion(QString label)
{
    std::function<std::optional<QString>(QSqlDatabase &)> action = [label](QSqlDatabase &database) {
        return latestVersionQuery(database, label);
    };
    co_return co_await withConnection(std::move(action));
}

QUrl UpdateServerService::firmwareUrl(const QString &model, double version) const
{
    // The model is outside input: encoded as a whole so that none of its
    // characters can add or split query parameters.
    const QString query = QStringLiteral("model=") + QString::fromLatin1(QUrl::toPercentEncoding(model))
        + QStringLiteral("&version=") + shortestDecimalText(version);
    QUrl url = m_baseUrl.resolved(QUrl(QStringLiteral("firmware-Fetch")));
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

QCoro::Task<std::optional<QByteArray>> UpdateServerService::getFirmware(QString model, double version)
{
    const std::optional<HttpAnswer> answer = co_await httpGet(firmwareUrl(model, version));
    if (!answer || answer->status != 200 || answer->body.isEmpty())
        co_return std::nullopt;
    co_return answer->body;
}

} // namespace qv
