#include "tests/support/update_servers/mariadb_fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString kInstallDb = QStringLiteral("/usr/bin/mariadb-install-db");
const QString kServer = QStringLiteral("/usr/sbin/mariadbd");
const QString kClient = QStringLiteral("/usr/bin/mariadb");
const QString kAdmin = QStringLiteral("/usr/bin/mariadb-admin");

bool portIsTaken()
{
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), 3306);
    return probe.waitForConnected(500);
}

} // namespace

MariaDbFixture::~MariaDbFixture()
{
    stop();
}

QString MariaDbFixture::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("cannot create a temporary directory");
    if (portIsTaken())
        return QStringLiteral(
            "127.0.0.1:3306 is already in use; stop the server on that port, the test needs its own there");

    const QString data = m_dir.filePath(QStringLiteral("data"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(kInstallDb,
                  {"--no-defaults", "--user=root", "--datadir=" + data, "--auth-root-authentication-method=normal",
                   "--skip-test-db", "--innodb-log-file-size=8M"});
    if (!install.waitForFinished(120000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return QStringLiteral("mariadb-install-db failed: ") + QString::fromLocal8Bit(install.readAll());

    const QString errorLog = m_dir.filePath(QStringLiteral("error.log"));
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.start(kServer,
                   {"--no-defaults", "--user=root", "--datadir=" + data, "--socket=" + m_dir.filePath("mysqld.sock"),
                    "--pid-file=" + m_dir.filePath("mysqld.pid"), "--port=3306", "--bind-address=127.0.0.1",
                    "--skip-name-resolve", "--innodb-log-file-size=8M", "--log-error=" + errorLog});
    if (!m_server.waitForStarted())
        return QStringLiteral("cannot start mariadbd: ") + m_server.errorString();

    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) {
            QFile log(errorLog);
            log.open(QIODevice::ReadOnly);
            const QString text = QString::fromLocal8Bit(log.readAll());
            if (text.contains(QLatin1String("Address already in use")))
                return QStringLiteral(
                    "127.0.0.1:3306 is already in use; stop the server on that port, the test needs its own there");
            return QStringLiteral("mariadbd ended early:\n") + text;
        }
        QProcess ping;
        ping.start(kAdmin,
                   {"--no-defaults", "--socket=" + m_dir.filePath("mysqld.sock"), "-uroot", "--silent", "ping"});
        if (ping.waitForFinished(10000) && ping.exitStatus() == QProcess::NormalExit && ping.exitCode() == 0)
            return QString();
        m_server.waitForFinished(50);
    }
    return QStringLiteral("mariadbd did not answer within 30 s");
}

void MariaDbFixture::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(15000))
        m_server.kill();
    m_server.waitForFinished();
}

QString MariaDbFixture::run(const QString &sql, QString *error) const
{
    QProcess client;
    client.start(kClient, {"--no-defaults", "--default-character-set=utf8mb4",
                           "--socket=" + m_dir.filePath("mysqld.sock"), "-uroot", "--batch", "--skip-column-names"});
    client.write(sql.toUtf8());
    client.closeWriteChannel();
    if (!client.waitForFinished(30000) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(client.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(client.readAllStandardOutput());
}
