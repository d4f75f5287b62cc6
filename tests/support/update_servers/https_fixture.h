#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslServer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

// An HTTPS server on 127.0.0.1 with a certificate from a test CA that it
// makes itself; only a process that adds caCertificate() trusts it. Answers
// each GET from a table of paths (404 for the rest) and closes the connection.
class HttpsFixture : public QObject {
    Q_OBJECT
public:
    struct Response {
        Response() = default;
        Response(int status, QByteArray contentType, QByteArray body)
            : status(status)
            , contentType(std::move(contentType))
            , body(std::move(body))
        {
        }

        int status = 200;
        QByteArray contentType;
        QByteArray body;
        // A Content-Length other than the body's, for a body cut off by the server.
        std::optional<qsizetype> declaredLength;
        // After the body the connection is reset instead of closed.
        bool resetAfterBody = false;
    };

    // Empty on success, else what went wrong.
    QString start();

    QSslCertificate caCertificate() const { return m_ca; }
    // Adds caCertificate() to this process's default TLS configuration.
    void trustInThisProcess() const;
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // Answers GETs for this path (the query is ignored).
    void setResponse(const QString &path, const Response &response) { m_responses.insert(path, response); }
    // Request targets as received, path and query.
    QStringList targets;

private:
    void serve(QSslSocket *socket);

    QTemporaryDir m_dir;
    QSslServer m_server;
    QSslCertificate m_ca;
    QHash<QString, Response> m_responses;
};
