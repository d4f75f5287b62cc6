// Renders the main window's screens and dialogs to PNG files for people to
// look at: the shell connected and not, the connect screen empty, listed,
// busy, failed and refused, and with a controller waiting in its boot loader
// (boot_loader_screenshots.cpp), the device name dialog, the history view
// (history_screenshots.cpp), every phase of the update dialog and the offer
// to write the backup back after it (backup_restore_screenshots.cpp), the
// Harmony page, the Home page (home_screenshots.cpp), the scale file dialogs
// (tuning_screenshots.cpp), the keyboard focus ring on each kind of control
// (focus_screenshots.cpp), and the configuration files' menu, preview and
// refusals (configuration_screenshots.cpp).
// Usage: qv_screenshots [--language CODE] [--right-to-left] [--check-texts PSEUDO.qm] OUTPUT_DIR
// (runs on any platform, e.g. offscreen). --language takes the pictures in a
// shipped language, mirrored where it reads right to left; --right-to-left
// mirrors the window without translating it. With --check-texts, the
// pictures are taken in the pseudo-translation and every text shown is
// checked (text_check.h): the status is 1 when one escaped translation or
// does not fit.

#include "app/language/language_choice.h"
#include "app/main.h"
#include "app/screens/connect_screen.h"
#include "app/screens/main_shell.h"
#include "app/screens/nav_button.h"
#include "app/screens/screen_stack.h"
#include "app/screens/top_toolbar.h"
#include "app/widgets/modal_overlay.h"
#include "app/widgets/switch_button.h"
#include "core/language/languages.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"
#include "tools/screenshots/backup_restore_screenshots.h"
#include "tools/screenshots/boot_loader_screenshots.h"
#include "tools/screenshots/configuration_screenshots.h"
#include "tools/screenshots/event_wait.h"
#include "tools/screenshots/focus_screenshots.h"
#include "tools/screenshots/harmony_screenshots.h"
#include "tools/screenshots/history_screenshots.h"
#include "tools/screenshots/home_screenshots.h"
#include "tools/screenshots/text_check.h"
#include "tools/screenshots/tuning_screenshots.h"
#include "tools/screenshots/update_screenshots.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace {

bool save(QWidget *window, const QDir &dir, const QString &name)
{
    settle();
    qv::screenshots::textCheck::checkPicture(name);
    const QString path = dir.filePath(name);
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

qv::SerialPortInfo otherPort(const QString &name, const QString &description)
{
    qv::SerialPortInfo info;
    info.name = name;
    info.description = description;
    return info;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("OUTPUT_DIR"), QStringLiteral("Where the pictures go."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Takes the pictures in a shipped language: %1.")
                                          .arg(qv::shippedLanguageCodes().join(QStringLiteral(", "))),
                                      QStringLiteral("CODE"));
    const QCommandLineOption rightToLeft(QStringLiteral("right-to-left"),
                                         QStringLiteral("Mirrors the window as Arabic or Persian do."));
    const QCommandLineOption checkTexts(
        QStringLiteral("check-texts"),
        QStringLiteral("Shows the pseudo-translation and fails on a text without its markers or that does not fit."),
        QStringLiteral("PSEUDO.qm"));
    parser.addOptions({language, rightToLeft, checkTexts});
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(language)) {
        if (!qv::isShippedLanguage(parser.value(language))) {
            std::fprintf(stderr, "%s is not a shipped language\n", qPrintable(parser.value(language)));
            return 2;
        }
        qv::languageChoice::apply(parser.value(language));
    }
    if (parser.isSet(rightToLeft))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    if (parser.isSet(checkTexts) && !qv::screenshots::textCheck::start(parser.value(checkTexts))) {
        std::fprintf(stderr, "%s cannot be loaded as a translation\n", qPrintable(parser.value(checkTexts)));
        return 2;
    }
    QDir dir(parser.positionalArguments().constFirst());
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    // The simulated controllers' history goes here, not into the user's data folder.
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    // A cache of the tool's own, where it puts a kept firmware image.
    const QTemporaryDir cache;
    if (!cache.isValid())
        return 1;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());

    auto backendOwner = std::make_unique<qv::sim::SimulatedPortBackend>();
    qv::sim::SimulatedPortBackend &backend = *backendOwner;

    QWidget window;
    window.resize(1200, 700);
    qv::QVEditorApp *app = qv::appMain(&window, qv::AppOptions{nullptr, std::move(backendOwner), QUrl()});
    window.show();
    bool ok = true;

    ok &= save(&window, dir, QStringLiteral("shell_not_connected.png"));

    qv::TopToolbar *toolbar = app->shell().toolbar();
    toolbar->connectButton()->click();
    auto *screen = qobject_cast<qv::ConnectScreen *>(app->screens().top());
    settle();
    ok &= save(&window, dir, QStringLiteral("connect_empty.png"));
    ok &= saveBootLoaderScreenshots(&window, screen, backend, [&dir](QWidget *bootWindow, const QString &name) {
        return save(bootWindow, dir, name);
    });

    // Ports that the watchdog leaves alone, so that the screen keeps them.
    backend.plug({otherPort(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")), nullptr, true});
    const qv::PortOpenError denied{qv::PortOpenError::Kind::permissionDenied, EACCES,
                                   QStringLiteral("Permission denied")};
    backend.plug({otherPort(QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS0")), nullptr, false, denied});
    screen->showAllSwitch()->click();
    ok &= save(&window, dir, QStringLiteral("connect_listed.png"));

    // Nothing answers behind ttyUSB0: busy for the whole handshake time-out.
    static_cast<QAbstractButton *>(screen->portRow(0))->click();
    settle(400);
    ok &= save(&window, dir, QStringLiteral("connect_busy.png"));
    processUntil([screen] { return screen->errorText().has_value(); }, 10000);
    ok &= save(&window, dir, QStringLiteral("connect_error.png"));
    // A port the system refuses: the reason is a line under the failure.
    static_cast<QAbstractButton *>(screen->portRow(1))->click();
    processUntil([screen] { return screen->errorText().value_or(QString()).contains(u'\n'); }, 10000);
    ok &= save(&window, dir, QStringLiteral("connect_refused.png"));
    screen->backButton()->click();

    auto device = std::make_shared<qv::sim::SimulatedDevice>();
    backend.plug({qv::sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM0")), device, true});
    processUntil([app] { return app->appState().isConnected(); }, 10000);
    toolbar->sizeButton(0.75)->click();
    ok &= save(&window, dir, QStringLiteral("shell_connected.png"));

    toolbar->deviceLabel()->click();
    ok &= save(&window, dir, QStringLiteral("device_name_dialog.png"));
    if (auto *overlay = app->findChild<qv::ModalOverlay *>())
        overlay->close();

    ok &= saveHistoryScreenshots(
        &window, app, [&dir](QWidget *historyWindow, const QString &name) { return save(historyWindow, dir, name); });

    ok &= saveUpdateScreenshots(
        &window, app, [&dir](QWidget *updateWindow, const QString &name) { return save(updateWindow, dir, name); });
    ok &= saveBackupRestoreScreenshots(&window, app, app->appState(), [&dir](QWidget *shotWindow, const QString &name) {
        return save(shotWindow, dir, name);
    });

    ok &= saveHarmonyScreenshots(
        [&dir](QWidget *harmonyWindow, const QString &name) { return save(harmonyWindow, dir, name); });

    window.hide();
    ok &= qv::screenshots::saveHomePageShots(dir);
    ok &= qv::screenshots::saveTuningShots(dir);
    ok &= qv::screenshots::saveFocusShots(dir);
    ok &= qv::screenshots::saveConfigurationShots(dir);

    ok &= qv::screenshots::textCheck::finish();
    return ok ? 0 : 1;
}
