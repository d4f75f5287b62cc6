/*
 * Creates a data directory in a temporary folder and runs mariadbd on it, at the first loopback
 * address whose port is free. start() walks the addresses through serveOn(), which tells a server
 * that answers from one that lost its address or failed otherwise. The readiness ping and run()
 * use the Unix socket in the same folder, so they do not depend on the address. The programs run
 * with --no-defaults, so the machine's own MariaDB option files play no part.
 */
#include "tests/support/update_servers/mariadb_fixture.h"

#include "tests/support/fixtures/tool_environment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString kInstallDb = QStringLiteral("/usr/bin/mariadb-install-db");
const QString kServer = QStringLiteral("/usr/sbin/mariadbd");
const QString kClient = QStringLiteral("/usr/bin/mariadb");
const QString kAdmin = QStringLiteral("/usr/bin/mariadb-admin");

// The port the program connects to, whatever the credentials say.
constexpr quint16 kMySqlPort = 3306;
// Loopback addresses tried in turn: 127.0.33.1 to 127.0.33.254. Away from
// 127.0.0.x, where developers' servers and the tests' own stand-ins sit.
constexpr int kAddressCount = 254;

QString candidateAddress(int number)
{
    return QStringLiteral("127.0.33.%1").arg(number);
}

bool portIsFreeOn(const QString &address)
{
    // The probe lets go of the port on return, so the result is only a hint that start() has to
    // back up.
    QTcpServer probe;
    return probe.listen(QHostAddress(address), kMySqlPort);
}

} // namespace

MariaDbFixture::~MariaDbFixture()
{
    // A destructor's body runs before the members are destroyed, so the server has ended before
    // its data directory is removed.
    stop();
}

QString MariaDbFixture::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("cannot create a temporary directory");

    QProcess install;
    install.setProcessEnvironment(qv::test::toolEnvironment());
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The "normal" method gives root an empty password, so -uroot is enough for the ping and for
    // run(), whichever system user runs the test.
    install.start(kInstallDb,
                  {"--no-defaults", "--user=root", "--datadir=" + m_dir.filePath("data"),
                   "--auth-root-authentication-method=normal", "--skip-test-db", "--innodb-log-file-size=8M"});
    if (!install.waitForFinished(120000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return QStringLiteral("mariadb-install-db failed: ") + QString::fromLocal8Bit(install.readAll());

    // Another run may take an address between the probe and the server's
    // start: the server then ends at once, and the next address is tried.
    for (int number = 1; number <= kAddressCount; ++number) {
        const QString address = candidateAddress(number);
        if (!portIsFreeOn(address))
            continue;
        QString error;
        // The data directory is made once and serves every attempt; only the bind address changes.
        switch (serveOn(address, &error)) {
        // Set only once the server answers, so a failed start leaves host() as it was.
        case Served::yes: m_host = address; return QString();
        case Served::addressInUse: continue;
        case Served::no: return error;
        }
    }
    return QStringLiteral("port %1 is taken on every address from %2 to %3; a server that listens on all "
                          "addresses holds it: bind that one to 127.0.0.1")
        .arg(kMySqlPort)
        .arg(candidateAddress(1), candidateAddress(kAddressCount));
}

MariaDbFixture::Served MariaDbFixture::serveOn(const QString &address, QString *error)
{
    const QString errorLog = m_dir.filePath(QStringLiteral("error.log"));
    // The log of the previous address may still say "Address already in use" and would be taken
    // for this attempt's result.
    QFile::remove(errorLog);
    m_server.setProcessEnvironment(qv::test::toolEnvironment());
    // Runs in the child before the server's program starts. The kernel then sends SIGTERM when the
    // parent dies, even in a crash that runs no destructor. On Linux it is the starting thread
    // that counts, so that thread has to outlive the server.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.start(kServer, {"--no-defaults", "--user=root", "--datadir=" + m_dir.filePath("data"),
                             "--socket=" + m_dir.filePath("mysqld.sock"), "--pid-file=" + m_dir.filePath("mysqld.pid"),
                             QStringLiteral("--port=%1").arg(kMySqlPort), "--bind-address=" + address,
                             "--skip-name-resolve", "--innodb-log-file-size=8M", "--log-error=" + errorLog});
    if (!m_server.waitForStarted()) {
        *error = QStringLiteral("cannot start mariadbd: ") + m_server.errorString();
        return Served::no;
    }

    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        // Checked before each ping, so that a server that ended early is reported from its log
        // instead of after the full 30 seconds.
        if (m_server.state() == QProcess::NotRunning) {
            QFile log(errorLog);
            log.open(QIODevice::ReadOnly);
            const QString text = QString::fromLocal8Bit(log.readAll());
            if (text.contains(QLatin1String("Address already in use")))
                return Served::addressInUse;
            *error = QStringLiteral("mariadbd ended early:\n") + text;
            return Served::no;
        }
        QProcess ping;
        ping.setProcessEnvironment(qv::test::toolEnvironment());
        ping.start(kAdmin,
                   {"--no-defaults", "--socket=" + m_dir.filePath("mysqld.sock"), "-uroot", "--silent", "ping"});
        if (ping.waitForFinished(10000) && ping.exitStatus() == QProcess::NormalExit && ping.exitCode() == 0)
            return Served::yes;
        // Both the pause between pings and what lets QProcess notice the server's end without an
        // event loop; it returns early in that case.
        m_server.waitForFinished(50);
    }
    stop();
    *error = QStringLiteral("mariadbd did not answer within 30 s");
    return Served::no;
}

void MariaDbFixture::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // SIGTERM gives the server up to 15 seconds for an orderly shutdown before it is killed.
    m_server.terminate();
    if (!m_server.waitForFinished(15000))
        m_server.kill();
    // Collects the process after a kill; returns at once if it has already ended.
    m_server.waitForFinished();
}

QString MariaDbFixture::run(const QString &sql, QString *error) const
{
    QProcess client;
    client.setProcessEnvironment(qv::test::toolEnvironment());
    client.start(kClient, {"--no-defaults", "--default-character-set=utf8mb4",
                           "--socket=" + m_dir.filePath("mysqld.sock"), "-uroot", "--batch", "--skip-column-names"});
    client.write(sql.toUtf8());
    // The end of input is what makes the client finish; without it the wait below would run into
    // its timeout.
    client.closeWriteChannel();
    // The client stops at the first statement that fails, and what the earlier ones did stays.
    if (!client.waitForFinished(30000) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(client.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(client.readAllStandardOutput());
}
