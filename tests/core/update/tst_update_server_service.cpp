#include "core/update/decimal_text.h"
#include "core/update/update_server_service.h"
#include "core/update/update_server_url.h"

#include "tests/support/update_servers/https_fixture.h"
#include "tests/support/update_servers/mariadb_fixture.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>

using namespace qv;

namespace {

const QString kPassword = QString::fromUtf8("s3cr\u00e9t"); // not ASCII, so a wrong decoding shows

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding, QStringConverter::Flags flags = {})
{
    QStringEncoder encoder(encoding, flags);
    return encoder.encode(text);
}

// The value, or none for a failure: what the cases compare.
template <typename T> std::optional<T> valueOf(const Result<T> &result)
{
    return result ? std::optional<T>(*result) : std::nullopt;
}

} // namespace

class UpdateServerServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void untrustedCertificateIsRefused();
    void credentialsDecodedByCharset_data();
    void credentialsDecodedByCharset();
    void refusedCredentialsKeepTheOldOnes_data();
    void refusedCredentialsKeepTheOldOnes();
    void getLatestVersion_data();
    void getLatestVersion();
    void getLatestVersionWithoutCredentials();
    void unansweredHandshakeIsAbandoned();
    void failedCheckSaysWhy_data();
    void failedCheckSaysWhy();
    void getFirmwareRequest_data();
    void getFirmwareRequest();
    void getFirmwareNone_data();
    void getFirmwareNone();
    void shortestDecimalText_data();
    void shortestDecimalText();
    void baseUrlSetting_data();
    void baseUrlSetting();
    void cleanupTestCase();

private:
    // The reader's credentials for the fixture's database.
    QJsonObject goodCredentials() const;
    // The good credentials with one key changed; an undefined value removes it.
    QJsonObject credentialsWith(const QString &key, const QJsonValue &value) const;
    // A user without a grant on the database "updates".
    QJsonObject ungrantedCredentials() const;
    // A service whose credentials endpoint serves `credentials` and that has loaded them.
    bool loadCredentials(UpdateServerService &service, const QJsonObject &credentials);
    int serverConnections() const;
    // Process-wide: trusts the fixture's test CA besides the system's.
    void trustFixture();

    MariaDbFixture m_database;
    HttpsFixture m_https;
    QUrl m_baseUrl;
    QSslConfiguration m_originalSsl;
};

void UpdateServerServiceTest::initTestCase()
{
    const QString databaseError = m_database.start();
    QVERIFY2(databaseError.isEmpty(), qPrintable(databaseError));
    QString seedError;
    m_database.run(QString::fromUtf8(R"SQL(
CREATE DATABASE updates CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
CREATE TABLE updates.settings (label VARCHAR(191) NOT NULL, description TEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO updates.settings VALUES
  ('version_QV-1', '1.3'),
  ('no_description', NULL),
  ('it''s a \\ label', 'quote and backslash'),
  ('version_Ünï 🎹', '2.0 ✓');
CREATE USER 'updater'@'127.0.0.1' IDENTIFIED BY 's3crét';
GRANT SELECT ON updates.* TO 'updater'@'127.0.0.1';
CREATE USER 'nodb'@'127.0.0.1' IDENTIFIED BY 'nodbpw';
)SQL"),
                   &seedError);
    QVERIFY2(seedError.isEmpty(), qPrintable(seedError));

    const QString httpsError = m_https.start();
    QVERIFY2(httpsError.isEmpty(), qPrintable(httpsError));
    m_baseUrl = m_https.url("/api/");
    m_originalSsl = QSslConfiguration::defaultConfiguration();
    trustFixture();
}

void UpdateServerServiceTest::cleanupTestCase()
{
    m_database.stop();
}

QJsonObject UpdateServerServiceTest::goodCredentials() const
{
    return QJsonObject{
        {"host", m_database.host()}, {"user", "updater"}, {"password", kPassword}, {"database", "updates"}};
}

QJsonObject UpdateServerServiceTest::credentialsWith(const QString &key, const QJsonValue &value) const
{
    QJsonObject changed = goodCredentials();
    if (value.isUndefined())
        changed.remove(key);
    else
        changed.insert(key, value);
    return changed;
}

QJsonObject UpdateServerServiceTest::ungrantedCredentials() const
{
    return QJsonObject{{"host", m_database.host()}, {"user", "nodb"}, {"password", "nodbpw"}, {"database", "updates"}};
}

bool UpdateServerServiceTest::loadCredentials(UpdateServerService &service, const QJsonObject &credentials)
{
    m_https.setResponse("/api/get_db_credentials", {200, "application/json", json(credentials)});
    return QCoro::waitFor(service.loadDbCredentials()).succeeded();
}

void UpdateServerServiceTest::trustFixture()
{
    QSslConfiguration trusting = m_originalSsl;
    trusting.addCaCertificates({m_https.caCertificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
}

int UpdateServerServiceTest::serverConnections() const
{
    // The client asking is one of them.
    return m_database.run("SHOW STATUS LIKE 'Threads_connected'").section('\t', 1).trimmed().toInt() - 1;
}

void UpdateServerServiceTest::untrustedCertificateIsRefused()
{
    QSslConfiguration::setDefaultConfiguration(m_originalSsl);
    m_https.setResponse("/api/firmware-Fetch", {200, "application/octet-stream", "image"});
    UpdateServerService service(m_baseUrl);
    const bool loaded = loadCredentials(service, goodCredentials());
    const std::optional<QByteArray> image = valueOf(QCoro::waitFor(service.getFirmware("QV-1", 2)));
    trustFixture();

    QVERIFY(!loaded);
    QCOMPARE(image, std::nullopt);
}

void UpdateServerServiceTest::credentialsDecodedByCharset_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    const QString text = QString::fromUtf8(json(goodCredentials()));
    QTest::newRow("JSON without charset is UTF-8")
        << QByteArray("application/json") << encoded(text, QStringConverter::Utf8);
    QTest::newRow("other type without charset is ISO-8859-1")
        << QByteArray("text/plain") << encoded(text, QStringConverter::Latin1);
    QTest::newRow("declared ISO-8859-1 wins over JSON")
        << QByteArray("application/json; charset=ISO-8859-1") << encoded(text, QStringConverter::Latin1);
    QTest::newRow("quoted UTF-16 with byte order mark")
        << QByteArray("text/plain; charset=\"utf-16\"")
        << encoded(text, QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
}

// The password holds an "é": a body decoded wrongly cannot log in.
void UpdateServerServiceTest::credentialsDecodedByCharset()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    m_https.setResponse("/api/get_db_credentials", {200, contentType, body});
    m_https.targets.clear();
    UpdateServerService service(m_baseUrl);

    QVERIFY(QCoro::waitFor(service.loadDbCredentials()));
    QCOMPARE(m_https.targets, QStringList{"/api/get_db_credentials"});
    QCOMPARE(valueOf(QCoro::waitFor(service.getLatestVersion("version_QV-1"))), std::optional<QString>("1.3"));
}

void UpdateServerServiceTest::refusedCredentialsKeepTheOldOnes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qsizetype>("declaredLength"); // -1: the body's own
    const QByteArray good = json(goodCredentials());
    const qsizetype own = -1;
    QTest::newRow("404") << 404 << QByteArray("application/json") << good << own;
    QTest::newRow("500") << 500 << QByteArray("application/json") << good << own;
    QTest::newRow("empty body") << 200 << QByteArray("application/json") << QByteArray() << own;
    QTest::newRow("array") << 200 << QByteArray("application/json") << QByteArray("[1,2]") << own;
    QTest::newRow("number") << 200 << QByteArray("application/json") << QByteArray("42") << own;
    QTest::newRow("malformed") << 200 << QByteArray("application/json") << QByteArray("{\"host\": ") << own;
    QTest::newRow("unknown charset") << 200 << QByteArray("application/json; charset=x-no-such") << good << own;
    // What arrived parses, but it is not all that the server announced.
    QTest::newRow("cut off") << 200 << QByteArray("application/json") << good << good.size() + 10;
}

void UpdateServerServiceTest::refusedCredentialsKeepTheOldOnes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(qsizetype, declaredLength);
    UpdateServerService service(m_baseUrl);
    QVERIFY(loadCredentials(service, goodCredentials()));

    HttpsFixture::Response response{status, contentType, body};
    if (declaredLength >= 0)
        response.declaredLength = declaredLength;
    m_https.setResponse("/api/get_db_credentials", response);
    QVERIFY(!QCoro::waitFor(service.loadDbCredentials()));
    QCOMPARE(valueOf(QCoro::waitFor(service.getLatestVersion("version_QV-1"))), std::optional<QString>("1.3"));
}

void UpdateServerServiceTest::getLatestVersion_data()
{
    QTest::addColumn<QJsonObject>("credentials");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description"); // null: none

    const QJsonObject good = goodCredentials();
    QTest::newRow("found") << good << "version_QV-1"
                           << "1.3";
    QTest::newRow("quote and backslash matched literally") << good << "it's a \\ label"
                                                           << "quote and backslash";
    QTest::newRow("doubled backslash is another label") << good << "it's a \\\\ label" << QString();
    QTest::newRow("quote cannot change the query") << good << "x' OR '1'='1" << QString();
    QTest::newRow("utf8mb4 both ways") << good << QString::fromUtf8("version_Ünï 🎹") << QString::fromUtf8("2.0 ✓");
    QTest::newRow("no row") << good << "version_QV-9" << QString();
    QTest::newRow("NULL description") << good << "no_description" << QString();
    QTest::newRow("database null: no default database")
        << credentialsWith("database", QJsonValue::Null) << "version_QV-1" << QString();
    QTest::newRow("no database: no default database")
        << credentialsWith("database", QJsonValue::Undefined) << "version_QV-1" << QString();
    QTest::newRow("database not text") << credentialsWith("database", 7) << "version_QV-1" << QString();
    QTest::newRow("user missing") << credentialsWith("user", QJsonValue::Undefined) << "version_QV-1" << QString();
    QTest::newRow("password not text") << credentialsWith("password", 1234) << "version_QV-1" << QString();
    QTest::newRow("wrong password") << credentialsWith("password", "s3cret") << "version_QV-1" << QString();
    QTest::newRow("database not granted") << ungrantedCredentials() << "version_QV-1" << QString();
    QTest::newRow("nothing listening") << credentialsWith("host", "127.0.0.3") << "version_QV-1" << QString();
}

void UpdateServerServiceTest::getLatestVersion()
{
    QFETCH(QJsonObject, credentials);
    QFETCH(QString, label);
    QFETCH(QString, description);
    UpdateServerService service(m_baseUrl);
    QVERIFY(loadCredentials(service, credentials));

    const std::optional<QString> answer = valueOf(QCoro::waitFor(service.getLatestVersion(label)));

    QCOMPARE(answer, description.isNull() ? std::nullopt : std::optional<QString>(description));
    // Closed on every path, on the client and on the server.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    QTRY_COMPARE(serverConnections(), 0);
}

void UpdateServerServiceTest::getLatestVersionWithoutCredentials()
{
    UpdateServerService service(m_baseUrl);
    const Result<QString> answer = QCoro::waitFor(service.getLatestVersion("version_QV-1"));
    QVERIFY(!answer);
    QCOMPARE(answer.failure().kind, Failure::Kind::version);
    QCOMPARE(answer.failure().cause, QStringLiteral("no database credentials"));
}

// A server that accepts the connection and never starts the handshake. The
// UI loop keeps running meanwhile. Waits once, for 10 s.
void UpdateServerServiceTest::unansweredHandshakeIsAbandoned()
{
    QTcpServer silent;
    QVERIFY2(silent.listen(QHostAddress("127.0.0.2"), 3306), qPrintable(silent.errorString()));
    UpdateServerService service(m_baseUrl);
    QJsonObject credentials = goodCredentials();
    credentials.insert("host", "127.0.0.2");
    QVERIFY(loadCredentials(service, credentials));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(100);

    const std::optional<QString> answer = valueOf(QCoro::waitFor(service.getLatestVersion("version_QV-1")));

    QCOMPARE(answer, std::nullopt);
    QVERIFY(silent.hasPendingConnections()); // the lookup did reach it
    QVERIFY2(ticks > 20, qPrintable(QStringLiteral("only %1 ticks while waiting").arg(ticks)));
}

void UpdateServerServiceTest::failedCheckSaysWhy_data()
{
    QTest::addColumn<QString>("baseUrl"); // empty: none set; else the fixture's when it starts with "/"
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("cause");

    const QString fixture = "/api/";
    const QJsonObject good = goodCredentials();
    const QString label = "version_QV-1";
    QTest::newRow("no server set") << QString() << true << 200 << json(good) << label
                                   << QStringList{"no update server is set", "--update-server", "QV_UPDATE_SERVER_URL"};
    QTest::newRow("name resolution") << "https://no-such-host.invalid/api/" << true << 200 << json(good) << label
                                     << QStringList{"name resolution failed", "no-such-host.invalid"};
    QTest::newRow("TLS") << fixture << false << 200 << json(good) << label
                         << QStringList{"TLS failed", "SSL handshake failed"};
    QTest::newRow("HTTP status with the server's answer")
        << fixture << true << 503 << QByteArray("Down for maintenance\nuntil 18:00") << label
        << QStringList{"HTTP status 503", "the server answered \"Down for maintenance until 18:00\""};
    QTest::newRow("credentials not JSON, body kept out")
        << fixture << true << 200 << QByteArray("{\"password\": \"hunter2") << label
        << QStringList{"the credentials are not JSON", "unterminated string, in an answer of 21 bytes"};
    QTest::newRow("no password in the credentials")
        << fixture << true << 200 << json(credentialsWith("password", QJsonValue::Undefined)) << label
        << QStringList{"no text \"password\""};
    QTest::newRow("database refuses the password")
        << fixture << true << 200 << json(credentialsWith("password", "wrong-pw")) << label
        << QStringList{"database login failed", "Access denied for user '…'@'127.0.0.1'", "[1045]"};
    QTest::newRow("database refuses the database")
        << fixture << true << 200 << json(ungrantedCredentials()) << label
        << QStringList{"database login failed", "to database 'updates'", "[1044]"};
    QTest::newRow("nothing listening") << fixture << true << 200 << json(credentialsWith("host", "127.0.0.3")) << label
                                       << QStringList{"database login failed", "127.0.0.3", "[2002]"};
    QTest::newRow("database host unknown")
        << fixture << true << 200 << json(credentialsWith("host", "db.invalid")) << label
        << QStringList{"database login failed", "Unknown server host 'db.invalid'"};
    QTest::newRow("no default database") << fixture << true << 200
                                         << json(credentialsWith("database", QJsonValue::Null)) << label
                                         << QStringList{"database query failed", "No database selected", "[1046]"};
    QTest::newRow("no row") << fixture << true << 200 << json(good) << "version_QV-9"
                            << QStringList{"no row \"version_QV-9\""};
    QTest::newRow("NULL description") << fixture << true << 200 << json(good) << "no_description"
                                      << QStringList{"\"no_description\" is NULL"};
}

// The check as the update dialog runs it: each failure names its cause,
// and never a user name or password.
void UpdateServerServiceTest::failedCheckSaysWhy()
{
    QFETCH(QString, baseUrl);
    QFETCH(bool, trusted);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, label);
    QFETCH(QStringList, cause);
    m_https.setResponse("/api/get_db_credentials", {status, "application/json", body});
    if (!trusted)
        QSslConfiguration::setDefaultConfiguration(m_originalSsl);
    UpdateServerService service(baseUrl.startsWith(u'/') ? m_https.url(baseUrl) : QUrl(baseUrl));

    const Result<void> loaded = QCoro::waitFor(service.loadDbCredentials());
    const Result<QString> version =
        loaded ? QCoro::waitFor(service.getLatestVersion(label)) : Result<QString>(loaded.failure());
    if (!trusted)
        trustFixture();

    QVERIFY(!version);
    // Either way the user hears that the server cannot be reached; the kind says which step failed.
    QCOMPARE(version.failure().kind, loaded ? Failure::Kind::version : Failure::Kind::credentials);
    QCOMPARE(version.failure().text.english(),
             QStringLiteral("Could not reach the update server.\nCheck your internet connection and try again."));
    const QString failure = version.failure().cause;
    for (const QString &part : cause)
        QVERIFY2(failure.contains(part), qPrintable(failure));
    for (const QString &secret : {kPassword, QStringLiteral("wrong-pw"), QStringLiteral("nodbpw"),
                                  QStringLiteral("hunter2"), QStringLiteral("updater"), QStringLiteral("'nodb'")})
        QVERIFY2(!failure.contains(secret), qPrintable(failure));
}

void UpdateServerServiceTest::getFirmwareRequest_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("version");
    QTest::addColumn<QString>("target");
    const QString path = "/api/firmware-Fetch?";
    QTest::newRow("whole number") << "QV-1" << 2.0 << path + "model=QV-1&version=2.0";
    QTest::newRow("1.1") << "QV-1" << 1.1 << path + "model=QV-1&version=1.1";
    QTest::newRow("space") << "A B" << 1.25 << path + "model=A%20B&version=1.25";
    QTest::newRow("query characters stay in the value")
        << "a&b=c+d#e" << 1.1 << path + "model=a%26b%3Dc%2Bd%23e&version=1.1";
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("Ünï") << 1e21
                                        << path + "model=%C3%9Cn%C3%AF&version=1e+21";
    QTest::newRow("not a number") << "QV-1" << std::numeric_limits<double>::quiet_NaN()
                                  << path + "model=QV-1&version=NaN";
}

void UpdateServerServiceTest::getFirmwareRequest()
{
    QFETCH(QString, model);
    QFETCH(double, version);
    QFETCH(QString, target);
    const QByteArray image("\xE9\x00image\xFF", 8);
    m_https.setResponse("/api/firmware-Fetch", {200, "application/octet-stream", image});
    m_https.targets.clear();
    UpdateServerService service(m_baseUrl);

    const std::optional<QByteArray> answer = valueOf(QCoro::waitFor(service.getFirmware(model, version)));

    QCOMPARE(m_https.targets, QStringList{target});
    QCOMPARE(answer, std::optional<QByteArray>(image));
}

void UpdateServerServiceTest::getFirmwareNone_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qsizetype>("declaredLength"); // -1: the body's own
    QTest::addColumn<bool>("reset");
    // The chip header survives a cut, so only the length can tell.
    const QByteArray start = QByteArray::fromHex("e90300000000000000000000090000000000000000");
    QTest::newRow("404") << 404 << QByteArray("no such firmware") << qsizetype(-1) << false;
    QTest::newRow("500") << 500 << QByteArray("broken") << qsizetype(-1) << false;
    QTest::newRow("200 without body") << 200 << QByteArray() << qsizetype(-1) << false;
    QTest::newRow("closed after 21 of 100 bytes") << 200 << start << qsizetype(100) << false;
    QTest::newRow("reset after 21 of 100 bytes") << 200 << start << qsizetype(100) << true;
}

void UpdateServerServiceTest::getFirmwareNone()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(qsizetype, declaredLength);
    QFETCH(bool, reset);
    HttpsFixture::Response response{status, "application/octet-stream", body};
    if (declaredLength >= 0)
        response.declaredLength = declaredLength;
    response.resetAfterBody = reset;
    m_https.setResponse("/api/firmware-Fetch", response);
    UpdateServerService service(m_baseUrl);
    const Result<QByteArray> answer = QCoro::waitFor(service.getFirmware("QV-1", 2));
    QVERIFY(!answer);
    QCOMPARE(answer.failure().kind, Failure::Kind::download);
}

void UpdateServerServiceTest::shortestDecimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2.0 << "2.0";
    QTest::newRow("0") << 0.0 << "0.0";
    QTest::newRow("1.2") << 1.2 << "1.2";
    QTest::newRow("1.25") << 1.25 << "1.25";
    QTest::newRow("-1.5") << -1.5 << "-1.5";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("just below 1e21") << 123456789012345680000.0 << "123456789012345680000.0";
    QTest::newRow("1e21") << 1e21 << "1e+21";
    QTest::newRow("1.5e300") << 1.5e300 << "1.5e+300";
    QTest::newRow("1e-6") << 1e-6 << "0.000001";
    QTest::newRow("1e-7") << 1e-7 << "1e-7";
    QTest::newRow("-2.5e-8") << -2.5e-8 << "-2.5e-8";
    QTest::newRow("smallest") << 5e-324 << "5e-324";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    QTest::newRow("Infinity") << std::numeric_limits<double>::infinity() << "Infinity";
    QTest::newRow("-Infinity") << -std::numeric_limits<double>::infinity() << "-Infinity";
}

void UpdateServerServiceTest::shortestDecimalText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(qv::shortestDecimalText(value), text);
}

void UpdateServerServiceTest::baseUrlSetting_data()
{
    QTest::addColumn<QString>("commandLineValue"); // null: no --update-server
    QTest::addColumn<QString>("environment");      // null: unset
    QTest::addColumn<QString>("builtIn");          // empty: the build has none
    QTest::addColumn<QString>("url");              // null: refused; empty: none set

    const QString fromEnv = "https://env.example/u/";
    const QString builtIn = "https://built.example/qv/";
    const QString none = "";
    QTest::newRow("command line wins") << "https://opt.example/" << fromEnv << builtIn << "https://opt.example/";
    QTest::newRow("environment") << QString() << fromEnv << builtIn << fromEnv;
    QTest::newRow("built-in default") << QString() << QString() << builtIn << builtIn;
    QTest::newRow("none built in: none set, not refused") << QString() << QString() << none << none;
    QTest::newRow("none built in, environment") << QString() << fromEnv << none << fromEnv;
    QTest::newRow("bad built-in refused") << QString() << QString() << "http://built.example/" << QString();
    QTest::newRow("http refused") << "http://opt.example/" << QString() << builtIn << QString();
    QTest::newRow("no final slash refused") << "https://opt.example/api" << QString() << builtIn << QString();
    QTest::newRow("query refused") << "https://opt.example/?a=/" << QString() << builtIn << QString();
    QTest::newRow("password refused") << "https://qv:s3cret@opt.example/" << fromEnv << builtIn << QString();
    QTest::newRow("user name refused") << "https://qv@opt.example/" << QString() << builtIn << QString();
    QTest::newRow("password in an unreadable URL")
        << QString() << "https://qv:s3cret@opt example/" << builtIn << QString();
    QTest::newRow("empty value refused, not replaced") << "" << fromEnv << builtIn << QString();
    QTest::newRow("bad environment is not replaced by the default")
        << QString() << "ftp://env.example/" << builtIn << QString();
}

void UpdateServerServiceTest::baseUrlSetting()
{
    QFETCH(QString, commandLineValue);
    QFETCH(QString, environment);
    QFETCH(QString, builtIn);
    QFETCH(QString, url);
    if (environment.isNull())
        qunsetenv("QV_UPDATE_SERVER_URL");
    else
        qputenv("QV_UPDATE_SERVER_URL", environment.toUtf8());

    const Result<QUrl> resolved =
        resolveUpdateServerBaseUrl(commandLineValue.isNull() ? std::nullopt : std::optional(commandLineValue), builtIn);
    qunsetenv("QV_UPDATE_SERVER_URL");

    if (url.isNull()) {
        QVERIFY(!resolved);
        QCOMPARE(resolved.failure().kind, Failure::Kind::updateServerUrl);
        QVERIFY(!resolved.failure().text.english().isEmpty());
        QVERIFY2(!resolved.failure().text.english().contains(QStringLiteral("s3cret")),
                 qPrintable(resolved.failure().text.english()));
        QVERIFY2(!resolved.failure().cause.contains(QStringLiteral("s3cret")), qPrintable(resolved.failure().cause));
    } else {
        QVERIFY2(resolved, qPrintable(resolved ? QString() : resolved.failure().text.english()));
        QCOMPARE(*resolved, QUrl(url));
    }
}

QTEST_GUILESS_MAIN(UpdateServerServiceTest)
#include "tst_update_server_service.moc"
