/*
 * Opens a named MySQL connection in the constructor and takes it down in the destructor. A failed
 * login or a refused character set leaves isOpen false and the reason in failure, so callers check
 * isOpen before they query.
 */
#include "core/update/database_connection.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace qv {

namespace {

constexpr int kMySqlPort = 3306;

QString uniqueConnectionName()
{
    // Qt replaces an existing connection when its name is added again, so each one gets its own
    // number; the atomic counter keeps them distinct across threads.
    static std::atomic<quint64> counter{0};
    return QStringLiteral("qv-update-%1").arg(++counter);
}

} // namespace

QString sqlErrorText(const QSqlError &error)
{
    QString text = error.text();
    if (!error.nativeErrorCode().isEmpty())
        text += QStringLiteral(" [%1]").arg(error.nativeErrorCode());
    return text;
}

DatabaseConnection::DatabaseConnection(const DatabaseLogin &login)
    : m_name(uniqueConnectionName())
    , m_database(QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name))
{
    m_database.setHostName(login.host);
    m_database.setPort(kMySqlPort);
    m_database.setUserName(login.user);
    m_database.setPassword(login.password);
    if (login.database)
        m_database.setDatabaseName(*login.database);
    // Without a connect time-out an unanswered handshake would wait forever.
    m_database.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"));
    if (!m_database.open()) {
        m_failure = QStringLiteral("database login failed: ") + sqlErrorText(m_database.lastError());
        return;
    }

    QSqlQuery names(m_database);
    m_open = names.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_general_ci"));
    if (!m_open)
        m_failure = QStringLiteral("database character sets refused: ") + sqlErrorText(names.lastError());
}

DatabaseConnection::~DatabaseConnection()
{
    m_database.close();
    // removeDatabase expects no QSqlDatabase to refer to the connection any more, so the member
    // lets go of it first.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace qv
