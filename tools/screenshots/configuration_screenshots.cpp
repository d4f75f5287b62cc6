/*
 * Starts a whole editor on a simulated controller and photographs the path of a configuration file
 * through it: menu, preview at two sizes, the written result, the menu afterwards and a file that
 * cannot be parsed. The file is the controller's own configuration with a few changes, one of
 * which the device is made to refuse. shoot() and shootMenu() both let events settle and have the
 * texts checked before they grab. After the start, a failed step only turns the result false, so
 * the remaining pictures are still taken.
 */
#include "tools/screenshots/configuration_screenshots.h"

#include "app/configuration/configuration_actions.h"
#include "app/configuration/configuration_preview_dialog.h"
#include "app/main.h"
#include "app/screens/main_shell.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/modal_overlay.h"
#include "core/configuration/configuration_file.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"
#include "tools/screenshots/event_wait.h"
#include "tools/screenshots/text_check.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace qv::screenshots {

namespace {

const QSize halfOf1920(960, 540);
const QSize defaultSize(1200, 700);

// Prints a line for each picture, so a failure can be traced to its file even though the caller
// only gets one result for all.
bool save(const QPixmap &picture, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

bool shoot(QWidget &window, const QDir &dir, const QString &name)
{
    settle();
    textCheck::checkPicture(name);
    return save(window.grab(), dir, name);
}

// The menu is a window of its own: drawn onto the main window's picture
// where it shows.
bool shootMenu(QWidget &window, ToolbarMenuButton *menuButton, const QDir &dir, const QString &name)
{
    menuButton->setFocus(Qt::TabFocusReason);
    // The click must return with the menu still open, since the menu is checked, drawn and closed
    // below.
    menuButton->click();
    settle();
    textCheck::checkPicture(name);
    QPixmap withMenu = window.grab();
    {
        // The inner block ends the painter before the pixmap is used again and saved.
        QPainter painter(&withMenu);
        // The menu's position is in screen coordinates. With the window's corner at (100, 50) and
        // the menu at (700, 90), it is drawn at (600, 40).
        painter.drawPixmap(menuButton->menu()->pos() - window.mapToGlobal(QPoint(0, 0)), menuButton->menu()->grab());
    }
    menuButton->menu()->close();
    return save(withMenu, dir, name);
}

void closeOverlays(QVEditorApp *app)
{
    for (ModalOverlay *overlay : app->findChildren<ModalOverlay *>())
        overlay->close();
    // Carries out deletions that are still pending. A dialog left among the app's children could
    // otherwise be the one a later findChild() returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

} // namespace

bool saveConfigurationShots(const QDir &dir)
{
    auto backend = std::make_unique<sim::SimulatedPortBackend>();
    auto device = std::make_shared<sim::SimulatedDevice>();
    backend->plug({sim::SimulatedPortBackend::qvUsbPortInfo(QStringLiteral("/dev/ttyACM0")), device, true});
    QWidget window;
    window.resize(halfOf1920);
    QVEditorApp *app = appMain(&window, AppOptions{nullptr, std::move(backend), QUrl()});
    window.show();
    // Everything below reads the connected controller's state, so without a connection within 10
    // seconds there is nothing to photograph.
    if (!processUntil([app] { return app->appState().isConnected(); }, 10000)) {
        std::printf("FAILED the simulated controller did not connect\n");
        return false;
    }
    bool ok = true;

    TopToolbar *toolbar = app->shell().toolbar();
    settle();
    // Compares the width the toolbar asks for with the width it got. Too narrow is a failure, but
    // the pictures are still taken and can show what is cut off.
    if (toolbar->widget()->sizeHint().width() > toolbar->width()) {
        std::printf("FAILED the toolbar needs %d pixels at half of the screen, %d are there\n",
                    toolbar->widget()->sizeHint().width(), toolbar->width());
        ok = false;
    }

    ok &= shootMenu(window, toolbar->menuButton(), dir, QStringLiteral("configuration_menu_half.png"));

    // A file that renames a preset, changes two of its values and a state,
    // the pitch range and a harmony channel.
    QTemporaryDir files;
    // Starts from what the controller holds, so the preview lists only the settings changed below.
    Configuration wanted = configurationOf(app->appState());
    wanted.presets[3].name = QStringLiteral("Night");
    textCheck::addContent({wanted.presets[3].name});
    wanted.presets[3].values[0] = 11;
    wanted.presets[3].values[11] = -11;
    wanted.presets[3].stats[0] = 1;
    wanted.presets[1].values[2] = 60;
    wanted.pitchRange = 7;
    wanted.harmonyChannels[2] = 10;
    const QString path = files.filePath(QStringLiteral("Studio 2026-12-18.json"));
    ok &= writeConfigurationFile(path, wanted).succeeded();
    // A controller that keeps its own values in preset 2.
    const QString refused = QStringLiteral("PV 1 -50 -8 60 6 13 -50 -14 -50 0 -50 14 -20");
    // The line carries the 60 set above as the third value of presets[1]; the device answers with
    // -50 in that place, so the value does not stick. The whole line is compared, so a change to
    // any of that preset's other eleven values would stop the match. The pointer is captured by
    // reference, as a copy stored in the device's own connection would keep the device alive.
    QObject::connect(device.get(), &sim::SimulatedDevice::lineReceived, device.get(),
                     [&device, refused](const QString &line) {
                         if (line == refused)
                             device->sendReport(QStringLiteral("PV 1 -50 -8 -50 6 13 -50 -14 -50 0 -50 14 -20"));
                     });

    for (const auto &[size, suffix] :
         {std::pair{halfOf1920, QStringLiteral("half")}, std::pair{defaultSize, QStringLiteral("default")}}) {
        window.resize(size);
        settle();
        // Only previewed and closed again: nothing is written in this loop. It ends at the default
        // size, which the next two pictures rely on.
        app->shell().configurationActions()->open(path);
        ok &= shoot(window, dir, QStringLiteral("configuration_preview_%1.png").arg(suffix));
        closeOverlays(app);
    }

    app->shell().configurationActions()->open(path);
    auto *preview = app->findChild<ConfigurationPreviewDialog *>();
    if (preview) {
        bool ended = false;
        // Connected before the click, so that an end reported at once is not missed.
        QObject::connect(preview, &ConfigurationPreviewDialog::writingEnded, [&ended] { ended = true; });
        preview->buttons()->saveButton()->click();
        ok &= processUntil([&ended] { return ended; }, 10000);
        ok &= shoot(window, dir, QStringLiteral("configuration_written_default.png"));
    } else {
        ok = false;
    }
    closeOverlays(app);
    // The restore is one step, named in the menu.
    ok &= shootMenu(window, toolbar->menuButton(), dir, QStringLiteral("configuration_menu_undo_default.png"));

    QFile bad(files.filePath(QStringLiteral("broken.json")));
    ok &= bad.open(QIODevice::WriteOnly);
    // The comma after the second line is left out, so parsing fails at a definite place that the
    // message can name.
    bad.write("{\n  \"format\": \"QV controller backup\"\n  \"formatVersion\": 1\n}\n");
    // Closing flushes the text to disk before the editor opens the file.
    bad.close();
    window.resize(halfOf1920);
    settle();
    app->shell().configurationActions()->open(bad.fileName());
    ok &= shoot(window, dir, QStringLiteral("configuration_bad_file_half.png"));
    closeOverlays(app);
    return ok;
}

} // namespace qv::screenshots
