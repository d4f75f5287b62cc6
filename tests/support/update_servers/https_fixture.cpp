/*
 * Makes a throwaway certificate authority and a server certificate with the openssl program, then
 * serves prepared HTTP/1.1 answers over TLS on a loopback port. start() has to succeed before
 * url() has a port to name or trustInThisProcess() a certificate to add. Each accepted connection
 * goes to serve(), which waits for the whole request head, records the target and looks up the
 * response by path. The table is read at each request, so a test may change responses while the
 * server runs.
 */
#include "tests/support/update_servers/https_fixture.h"

#include "tests/support/fixtures/tool_environment.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {

// Waits for the tool to end. An empty result means success; otherwise it carries the tool's merged
// output, so that start() can pass it on as its own error.
QString openssl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(qv::test::toolEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("openssl failed: ") + process.errorString() + QString::fromLocal8Bit(process.readAll());
    return QString();
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

void HttpsFixture::trustInThisProcess() const
{
    // Extends a copy of the current default, so the authorities already in it stay. Sockets and
    // managers that took their configuration earlier do not see the change.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates({m_ca});
    QSslConfiguration::setDefaultConfiguration(trusting);
}

QString HttpsFixture::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("cannot create a temporary directory");
    const QString ca = m_dir.filePath("ca.pem");
    const QString caKey = m_dir.filePath("ca.key");
    const QString cert = m_dir.filePath("server.pem");
    const QString key = m_dir.filePath("server.key");
    // The authority signs itself. A verifying client wants CA:TRUE and keyCertSign in an issuer;
    // -nodes leaves the key unencrypted, so that nothing asks for a passphrase.
    QString error = openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                             "-keyout", caKey, "-out", ca, "-days", "2", "-subj", "/CN=Update Test CA", "-addext",
                             "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    if (error.isEmpty()) {
        error = openssl({"req",
                         "-x509",
                         "-CA",
                         ca,
                         "-CAkey",
                         caKey,
                         "-newkey",
                         "ec",
                         "-pkeyopt",
                         "ec_paramgen_curve:prime256v1",
                         "-nodes",
                         "-keyout",
                         key,
                         "-out",
                         cert,
                         "-days",
                         "2",
                         "-subj",
                         "/CN=127.0.0.1",
                         "-addext",
                         "subjectAltName=IP:127.0.0.1,DNS:localhost",
                         "-addext",
                         "basicConstraints=critical,CA:FALSE",
                         "-addext",
                         "keyUsage=critical,digitalSignature",
                         "-addext",
                         "extendedKeyUsage=serverAuth"});
    }
    if (!error.isEmpty())
        return error;

    // value(0) yields a null certificate when the file holds none, which the check below turns
    // into an error.
    m_ca = QSslCertificate::fromPath(ca).value(0);
    QFile keyFile(key);
    if (m_ca.isNull() || !keyFile.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot load the test certificates");
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate::fromPath(cert).value(0));
    configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
    // Concerns the client's side only: the server asks for no client certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    // One signal may stand for several waiting connections, so the loop takes them until none is
    // left.
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(static_cast<QSslSocket *>(socket));
    });
    // Port 0 lets the system choose a free one, so that several fixtures can run side by side;
    // url() asks the server which it was.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return QStringLiteral("cannot listen: ") + m_server.errorString();
    return QString();
}

QUrl HttpsFixture::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void HttpsFixture::serve(QSslSocket *socket)
{
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // May run several times for one connection. peek() leaves the bytes in the buffer until the
    // blank line that ends the head is there, so a head split over two reads is answered at the
    // second.
    const auto answer = [this, socket] {
        const QByteArray head = socket->peek(socket->bytesAvailable());
        if (!head.contains("\r\n\r\n"))
            return;
        socket->readAll();
        // "GET /latest?v=2 HTTP/1.1" gives the target "/latest?v=2", recorded whole, while
        // "/latest" is the key in the table. A line without a second word gives an empty target
        // and so normally the 404.
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        const QString target = QString::fromLatin1(requestLine.value(1));
        targets.append(target);
        const Response response = m_responses.value(target.section('?', 0, 0), Response{404, "text/plain", "not here"});
        QByteArray reply =
            "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        if (!response.contentType.isEmpty())
            reply += "Content-Type: " + response.contentType + "\r\n";
        // With a body of 100 bytes and a declared length of 500, the client still expects 400
        // bytes when the connection ends.
        reply += "Content-Length: " + QByteArray::number(response.declaredLength.value_or(response.body.size()))
                 + "\r\nConnection: close\r\n\r\n";
        socket->write(reply + response.body);
        if (!response.resetAfterBody) {
            // Closes only after the bytes still waiting have been written.
            socket->disconnectFromHost();
            return;
        }
        // Linger 0 makes the close a reset; a moment first, so that the
        // body has reached the client before it.
        QTimer::singleShot(200, socket, [socket] {
            // The socket is the timer's context, so this does not run if the client left first and
            // the socket is gone.
            const linger reset{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            socket->abort();
        });
    };
    connect(socket, &QSslSocket::readyRead, socket, answer);
    // The request may have arrived before the connect above, and readyRead would not come again
    // for it.
    answer();
}
