#include "core/update/update_server_service.h"

#include "core/update/decimal_text.h"
#include "core/update/response_text.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace qv {

namespace {

const QString kNoServer = QStringLiteral(
    "no update server is set: this build has none built in; name one with --update-server URL or the environment "
    "variable QV_UPDATE_SERVER_URL");

// The most of a server's answer that goes into a log line.
constexpr qsizetype kAnswerExcerpt = 200;

struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// An HTTP failure as the logs give it: the status with the start of the
// server's answer, on one line.
QString statusFailure(int status, const QByteArray &body)
{
    QString failure = QStringLiteral("HTTP status %1").arg(status);
    const QString answer = QString::fromUtf8(body.left(kAnswerExcerpt)).simplified();
    if (!answer.isEmpty())
        failure += QStringLiteral("; the server answered \"%1\"%2")
                       .arg(answer, body.size() > kAnswerExcerpt ? QStringLiteral(" …") : QString());
    return failure;
}

QString networkFailure(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError: return QStringLiteral("name resolution failed: ") + reply.errorString();
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("TLS failed: ") + reply.errorString();
    default: return QStringLiteral("network error: ") + reply.errorString();
    }
}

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
// None for any failure on the way, with its cause in `failure`: no answer,
// an error status, a network error while the body came, or a body shorter
// than announced.
QCoro::Task<std::optional<HttpAnswer>> httpGet(QUrl url, QString &failure)
{
    const std::unique_ptr<QNetworkAccessManager, DeleteLater> client(new QNetworkAccessManager);
    QNetworkReply *reply = client->get(QNetworkRequest(url));
    co_await reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (status.isValid() && status.toInt() != 200) {
        failure = statusFailure(status.toInt(), body);
        co_return std::nullopt;
    }
    if (!status.isValid() || reply->error() != QNetworkReply::NoError) {
        failure = networkFailure(*reply);
        co_return std::nullopt;
    }
    if (!isWholeBody(*reply, body)) {
        failure = QStringLiteral("the answer was cut off after %1 of %2 bytes")
                      .arg(body.size())
                      .arg(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        co_return std::nullopt;
    }
    co_return HttpAnswer{status.toInt(), reply->rawHeader("Content-Type"), body};
}

std::optional<QString> latestVersionQuery(QSqlDatabase &database, const QString &label, QString &failure)
{
    QSqlQuery query(database);
    bool ran = query.prepare(QStringLiteral("SELECT description FROM settings WHERE label = :label"));
    if (ran) {
        query.bindValue(QStringLiteral(":label"), label);
        ran = query.exec();
    }
    if (!ran) {
        failure = QStringLiteral("database query failed: ") + sqlErrorText(query.lastError());
        return std::nullopt;
    }
    if (!query.next()) {
        failure = QStringLiteral("the database has no row \"%1\" in settings").arg(label);
        return std::nullopt;
    }
    const int column = query.record().indexOf(QStringLiteral("description"));
    if (column < 0) {
        failure = QStringLiteral("the database's answer has no column description");
        return std::nullopt;
    }
    if (query.isNull(column)) {
        failure = QStringLiteral("the description of \"%1\" is NULL").arg(label);
        return std::nullopt;
    }
    return query.value(column).toString();
}

} // namespace

UpdateServerService::UpdateServerService(QUrl baseUrl, QObject *parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<Result<void>> UpdateServerService::loadDbCredentials()
{
    const auto failure = [](QString cause) {
        return Failure{Failure::Kind::credentials, failureText::serverUnreachable, cause};
    };
    if (m_baseUrl.isEmpty())
        co_return failure(kNoServer);
    QPointer self(this);
    QString cause;
    const std::optional<HttpAnswer> answer =
        co_await httpGet(m_baseUrl.resolved(QUrl(QStringLiteral("get_db_credentials"))), cause);
    if (!answer)
        co_return failure(cause);

    // The body holds the credentials: none of it goes into a failure text.
    const std::optional<QString> text = decodeResponseText(answer->body, answer->contentType);
    if (!text)
        co_return failure(QStringLiteral("the credentials come in an unknown charset: Content-Type \"%1\"")
                              .arg(QString::fromLatin1(answer->contentType)));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        co_return failure(QStringLiteral("the credentials are not JSON (%1, in an answer of %2 bytes)")
                              .arg(error.errorString())
                              .arg(answer->body.size()));
    if (!document.isObject())
        co_return failure(QStringLiteral("the credentials are JSON but not an object"));
    if (!self)
        co_return failure(QStringLiteral("the service was dropped meanwhile"));
    m_credentials = document.object();
    co_return {};
}

QCoro::Task<Result<QString>> UpdateServerService::getLatestVersion(QString label)
{
    DatabaseAction<QString> action = [label](QSqlDatabase &database, QString &failure) {
        return latestVersionQuery(database, label, failure);
    };
    co_return co_await withConnection(Failure::Kind::version, std::move(action));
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

QCoro::Task<Result<QByteArray>> UpdateServerService::getFirmware(QString model, double version)
{
    const auto failure = [](QString cause) {
        return Failure{Failure::Kind::download, failureText::downloadFailed, cause};
    };
    if (m_baseUrl.isEmpty())
        co_return failure(kNoServer);
    QString cause;
    const std::optional<HttpAnswer> answer = co_await httpGet(firmwareUrl(model, version), cause);
    if (!answer)
        co_return failure(cause);
    if (answer->body.isEmpty())
        co_return failure(QStringLiteral("the firmware answer is empty"));
    co_return answer->body;
}

QString withoutCredentials(QString text, const DatabaseLogin &login)
{
    // The password first: it may hold the user name.
    for (const QString &secret : {login.password, login.user}) {
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("…"));
    }
    return text;
}

} // namespace qv
