/*
 * Sets up the servers, a simulated controller and the editor, then drives the update from their
 * signals. start() creates the editor last, because it needs the server's address and the
 * controller is to be plugged in by then. From there, state changes lead to
 * onControllerConnected(), which clicks the update button and hands the dialog to followDialog().
 * On success that sets m_updated, and the next new version reported gets the closing line instead
 * of another check.
 */
#include "tools/watch_update/update_rehearsal.h"

#include "app/main.h"
#include "app/screens/main_shell.h"
#include "app/screens/top_toolbar.h"
#include "app/widgets/dialog_button_row.h"
#include "app/update/update_dialog.h"
#include "core/state/app_state.h"
#include "simulator/firmware_image.h"
#include "tests/support/fixtures/stand_in_esptool.h"
#include "tests/support/update_servers/local_update_server.h"

#include <QDir>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

#include <cstdio>

namespace {

// Pauses between the clicks, so that each view can be read.
constexpr int kReadingPauseMs = 2500;

QString phaseName(qv::UpdateDialog::Phase phase)
{
    return QString::fromLatin1(QMetaEnum::fromType<qv::UpdateDialog::Phase>().valueToKey(int(phase)));
}

// Leaves out of PATH the folders that hold an esptool of this machine's own.
void hideEsptoolOnPath()
{
    QStringList kept;
    // The whole folder goes, with whatever else it holds: if esptool.py is in /opt/a,
    // "/usr/bin:/opt/a" becomes "/usr/bin". The change applies to this process and to children
    // that inherit its environment later.
    for (const QString &folder : QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QDir dir(folder);
        if (!dir.exists(QStringLiteral("esptool")) && !dir.exists(QStringLiteral("esptool.py")))
            kept.append(folder);
    }
    qputenv("PATH", kept.join(QLatin1Char(':')).toLocal8Bit());
}

} // namespace

UpdateRehearsal::UpdateRehearsal(QString installedVersion, QString availableVersion, Esptool esptool, QObject *parent)
    : QObject(parent)
    , m_installedVersion(std::move(installedVersion))
    , m_availableVersion(std::move(availableVersion))
    , m_esptool(esptool)
{
}

void UpdateRehearsal::say(const QString &text)
{
    std::printf("[WATCH] %s\n", qPrintable(text));
    // Without the flush, lines would show up late when stdout is a pipe or a file, which is
    // buffered in blocks.
    std::fflush(stdout);
}

QString UpdateRehearsal::start(QWidget *window)
{
    say(QStringLiteral("starting MariaDB"));
    // A password of this run only; it lives in the two servers and the editor's memory.
    const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (const QString error = startLocalUpdateServer(m_database, m_https, password); !error.isEmpty())
        return error;
    say(QStringLiteral("MariaDB on ") + m_database.host() + QStringLiteral(":3306"));
    // The version comes from the command line: quoted as an SQL string.
    QString version = m_availableVersion;
    // Backslash and quote are both doubled, as MariaDB by default gives both a meaning inside a
    // string: 1.3'b becomes 1.3''b.
    version.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("''"));
    QString error;
    m_database.run(QStringLiteral("INSERT INTO updates.settings VALUES ('version_QV-12', '%1');").arg(version), &error);
    if (!error.isEmpty())
        return QStringLiteral("cannot fill the update database: ") + error;
    m_https.setResponse(QStringLiteral("/qv/get_db_credentials"),
                        {200, "application/json", updateDatabaseCredentials(m_database, password)});
    // The image is built from the same version as the database row, so what the server announces
    // and what it delivers agree.
    m_https.setResponse(QStringLiteral("/qv/firmware-Fetch"),
                        {200, "application/octet-stream", qv::sim::firmwareImage(m_availableVersion, 256 * 1024)});
    // Only this process trusts the server's test certificate authority.
    m_https.trustInThisProcess();
    say(QStringLiteral("update server at ") + m_https.url(QStringLiteral("/qv/")).toString());

    // The stand-in esptool in its place in a development tree, which the
    // editor searches under its working directory; or no esptool anywhere.
    if (!m_tree.isValid() || !QDir::setCurrent(m_tree.path()))
        return QStringLiteral("cannot make the development tree");
    if (m_esptool == Esptool::standIn) {
        if (const QString error = qv::test::placeStandInEsptool(m_tree.path()); !error.isEmpty())
            return error;
    } else {
        hideEsptoolOnPath();
        say(QStringLiteral("no esptool: the update must stop before the controller is touched"));
    }

    // The controller is built on the bed, so the bed comes first; the order of the member
    // declarations also destroys it after the controller.
    m_bed = std::make_unique<qv::testbed::SerialTestBed>();
    m_controller = std::make_unique<qv::testbed::SimulatedController>(*m_bed);
    m_controller->device().setFirmwareVersion(m_installedVersion);
    // The version is set and the signals are connected before plugIn(), so that the first
    // connection finds the installed version and no restart goes unreported.
    connect(m_controller.get(), &qv::testbed::SimulatedController::bootLoaderStarted, this,
            [this] { say(QStringLiteral("controller: restarted into its boot loader")); });
    connect(m_controller.get(), &qv::testbed::SimulatedController::firmwareStarted, this,
            [this](const QString &version) {
                say(QStringLiteral("controller: running the new firmware, version ") + version);
            });
    m_controller->plugIn();
    say(QStringLiteral("simulated controller plugged in with firmware ") + m_installedVersion);

    m_app = qv::appMain(window, qv::AppOptions{nullptr, nullptr, m_https.url(QStringLiteral("/qv/"))});
    connect(&m_app->appState(), &qv::AppState::changed, this, [this] {
        if (m_app->appState().isConnected())
            onControllerConnected();
    });
    return QString();
}

void UpdateRehearsal::onControllerConnected()
{
    const QString version = m_app->appState().deviceInfo().deviceVersion;
    static QString lastReported;
    // State changes can repeat while connected, and without this check each would click the button
    // again. An empty version equals the initial value and is passed over too. With 1.2 installed
    // and 1.3 available, 1.2 starts the check and 1.3, once m_updated is set, gets the closing
    // line.
    if (version == lastReported)
        return;
    lastReported = version;
    if (m_updated) {
        say(QStringLiteral("editor: reconnected, the controller reports version ") + version
            + QStringLiteral(". Close the window to end."));
        return;
    }
    say(QStringLiteral("editor: connected, firmware ") + version + QStringLiteral("; clicking \"Check for Update\""));
    QTimer::singleShot(kReadingPauseMs, this, [this] {
        // click() runs directly connected slots before it returns, so a dialog they create under
        // the app can be found right after. If there is none, nothing is followed.
        m_app->shell().toolbar()->checkUpdateButton()->click();
        if (auto *dialog = m_app->findChild<qv::UpdateDialog *>())
            followDialog(dialog);
    });
}

void UpdateRehearsal::followDialog(qv::UpdateDialog *dialog)
{
    QPointer<qv::UpdateDialog> guarded(dialog);
    connect(dialog, &qv::UpdateDialog::changed, this, [this, guarded, last = QString()]() mutable {
        if (!guarded)
            return;
        const QString now = phaseName(guarded->phase()) + QStringLiteral(": ")
                            + QString(guarded->message()).replace(QLatin1Char('\n'), QLatin1String(" / "));
        // Besides keeping the output short, this stops the confirm branch from queueing a second
        // click when the same phase and message are signalled again.
        if (now == last)
            return;
        last = now;
        say(QStringLiteral("dialog ") + now);
        if (guarded->phase() == qv::UpdateDialog::Phase::confirm) {
            // The dialog is the timer's context object: if it is destroyed during the pause, the
            // click is dropped, so the lambda can use the pointer without a check.
            QTimer::singleShot(kReadingPauseMs, guarded,
                               [guarded] { guarded->view()->confirmButtons()->saveButton()->click(); });
        } else if (guarded->phase() == qv::UpdateDialog::Phase::success) {
            m_updated = true;
        } else if (guarded->phase() == qv::UpdateDialog::Phase::failure) {
            // The simulated controller is asked directly, so the answer does not depend on the
            // editor's connection. With 1.2 installed and no restart into the boot loader, it
            // reads "still running firmware 1.2".
            say(QStringLiteral("editor: the update stopped; the controller is %1. Close the window to end.")
                    .arg(m_controller->isInBootLoader() ? QStringLiteral("in its boot loader")
                                                        : QStringLiteral("still running firmware ")
                                                              + m_controller->device().deviceInfo().deviceVersion));
        }
    });
}
