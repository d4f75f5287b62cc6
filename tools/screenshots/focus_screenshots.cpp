/*
 * Photographs the keyboard focus ring around one control after another in a main window connected
 * to a simulated controller. A helper object gives a control the focus, lets the event loop run,
 * checks that the ring sits on that very control and saves an enlarged crop of the window. The
 * function at the end drives it through the toolbar, the Home page, two dialogs, the Harmony page
 * and finally a smaller window. The stages build on each other: the connection and the active
 * preset come first, and one dialog is cancelled before the next opens.
 */
#include "tools/screenshots/focus_screenshots.h"

#include "app/keyboard/focus_ring.h"
#include "app/main.h"
#include "app/screens/harmony_page.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/nav_button.h"
#include "app/screens/page_arrow.h"
#include "app/screens/page_canvas.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/preset_row.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/modal_overlay.h"
#include "app/widgets/mode_button.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/preset_button.h"
#include "app/screens/preset_save_dialog.h"
#include "app/widgets/step_slider.h"
#include "app/widgets/toggle_button.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/transpose_control.h"
#include "app/screens/value_edit_dialog.h"
#include "app/widgets/value_stepper.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"
#include "tools/screenshots/event_wait.h"
#include "tools/screenshots/text_check.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>
#include <memory>

namespace qv::screenshots {

namespace {

// Margin around a control in window pixels, before the picture is doubled: a 40 by 30 control gets
// a crop of 88 by 78 and a picture of 176 by 156.
constexpr int kRoom = 24;

// Where widget shows in window, through the page canvas when it lies on one.
QRect shownRect(QWidget *window, PageCanvas *canvas, QWidget *widget)
{
    QWidget *top = widget->window();
    // A widget on the canvas belongs to a window embedded in a graphics scene, and mapTo() works
    // only towards a parent, so its rectangle goes through the scene and the viewport instead.
    if (QGraphicsProxyWidget *proxy = top->graphicsProxyWidget()) {
        const QRectF inScene = proxy->mapRectToScene(QRectF(QRect(widget->mapTo(top, QPoint()), widget->size())));
        // The view's scaling enters here: the rectangle comes out at the size drawn on screen, not
        // the widget's own.
        const QRect inView = canvas->mapFromScene(inScene).boundingRect();
        return QRect(canvas->viewport()->mapTo(window, inView.topLeft()), inView.size());
    }
    return QRect(widget->mapTo(window, QPoint()), widget->size());
}

// Keeps references only, so the directory, window and app must outlive it.
class FocusShots {
public:
    FocusShots(const QDir &dir, QWidget &window, QVEditorApp &app)
        : m_dir(dir)
        , m_window(window)
        , m_app(app)
    {
    }

    // Gives widget the keyboard focus as Tab would and saves the picture.
    bool shoot(QWidget *widget, const QString &name)
    {
        // A key press puts the ring on; Shift alone does nothing else.
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(&m_window, &shift);
        // The canvas view must hold the outer window's focus before a widget inside its scene can
        // receive keys.
        if (widget->window()->graphicsProxyWidget())
            m_app.shell().canvas()->setFocus(Qt::TabFocusReason);
        widget->setFocus(Qt::TabFocusReason);
        settle();
        // Compared by pointer, so a ring still around the previous control counts as missing.
        const bool ringed = FocusRing::install()->shownAround() == widget;
        textCheck::checkPicture(QStringLiteral("focus_%1.png").arg(name));
        // Near the window's edge the margin is cut, which keeps the crop inside the window.
        const QRect around = shownRect(&m_window, m_app.shell().canvas(), widget)
                                 .adjusted(-kRoom, -kRoom, kRoom, kRoom)
                                 .intersected(m_window.rect());
        // The fast transformation repeats pixels without blending them, which keeps the ring's
        // edges sharp.
        const QImage picture =
            m_window.grab(around).toImage().scaled(around.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString path = m_dir.filePath(QStringLiteral("focus_%1.png").arg(name));
        // Without a ring the save is skipped, so no picture is written and the printed line gives
        // the reason.
        const bool ok = ringed && picture.save(path);
        std::printf("%s %s%s\n", ok ? "wrote" : "FAILED", qPrintable(path), ringed ? "" : " (no ring shown)");
        return ok;
    }

private:
    const QDir &m_dir;
    QWidget &m_window;
    QVEditorApp &m_app;
};

} // namespace

bool saveFocusShots(const QDir &dir)
{
    const QString port = QStringLiteral("/dev/ttyACM0");
    auto backendOwner = std::make_unique<sim::SimulatedPortBackend>();
    // Taken before the owner is moved into the app: moving a unique_ptr leaves the object in
    // place, so the controller can still be plugged in through this reference.
    sim::SimulatedPortBackend &backend = *backendOwner;
    QWidget window;
    window.resize(1200, 700);
    QVEditorApp *app = appMain(&window, AppOptions{nullptr, std::move(backendOwner), QUrl()});
    window.show();
    window.activateWindow();
    auto device = std::make_shared<sim::SimulatedDevice>();
    backend.plug({sim::SimulatedPortBackend::qvUsbPortInfo(port), device, true});
    bool ok = QCoro::waitFor(app->serialManager().connect(port, &app->appState())).succeeded();
    // A lit key and an active preset, to show the ring on red.
    app->appState().toggleButton(4);
    // Skipped when the connection failed, though the shots still follow. Key 4 and preset 1 are
    // the ones taken later as white_key_lit and preset_active.
    ok = ok && QCoro::waitFor(app->appState().togglePreset(1)).succeeded();
    settle(300);

    FocusShots shots(dir, window, *app);
    TopToolbar *toolbar = app->shell().toolbar();
    // &= evaluates its right side even when ok is already false, so one failed shot does not stop
    // the rest.
    ok &= shots.shoot(toolbar->connectButton(), QStringLiteral("toolbar_connect"));
    ok &= shots.shoot(toolbar->deviceLabel(), QStringLiteral("toolbar_device_name"));
    ok &= shots.shoot(toolbar->checkUpdateButton(), QStringLiteral("toolbar_check_update"));
    ok &= shots.shoot(toolbar->homeButton(), QStringLiteral("toolbar_home_marked"));
    ok &= shots.shoot(toolbar->sizeButton(0.5), QStringLiteral("toolbar_size"));
    ok &= shots.shoot(toolbar->refreshButton(), QStringLiteral("toolbar_refresh"));
    ok &= shots.shoot(toolbar->menuButton(), QStringLiteral("toolbar_menu"));

    auto *home = static_cast<HomePage *>(app->shell().page(ContentView::home));
    ok &= shots.shoot(home->pitchRangeAndKeyRow()->slider(), QStringLiteral("pitch_range_slider"));
    ok &= shots.shoot(home->pitchRangeAndKeyRow()->key1List(), QStringLiteral("key1_list"));
    ok &= shots.shoot(home->transposeControl()->transposeCancelButton(), QStringLiteral("trp_cancel"));
    ok &= shots.shoot(home->transposeControl()->transposeStepper()->increaseButton(), QStringLiteral("trp_plus"));
    ok &= shots.shoot(home->presetRow(0)->button(0), QStringLiteral("preset_off"));
    ok &= shots.shoot(home->presetRow(0)->button(1), QStringLiteral("preset_active"));
    ok &= shots.shoot(home->rightArrow(), QStringLiteral("page_arrow"));
    ok &= shots.shoot(home->keyboard()->key(0), QStringLiteral("white_key"));
    ok &= shots.shoot(home->keyboard()->key(4), QStringLiteral("white_key_lit"));
    ok &= shots.shoot(home->keyboard()->key(1), QStringLiteral("black_key"));

    auto *valueDialog = ValueEditDialog::open(&window, app->appState(), 0, app->appState().buttons()[0].value);
    settle();
    ok &= shots.shoot(valueDialog->key(QStringLiteral("5")), QStringLiteral("keypad_key"));
    ok &= shots.shoot(valueDialog->clearButton(), QStringLiteral("keypad_clear"));
    ok &= shots.shoot(valueDialog->buttons()->cancelButton(), QStringLiteral("dialog_cancel"));
    ok &= shots.shoot(valueDialog->buttons()->saveButton(), QStringLiteral("dialog_save"));
    valueDialog->buttons()->cancelButton()->click();
    settle();

    auto *presetDialog = PresetSaveDialog::open(&window, app->appState(), 0);
    settle();
    ok &= shots.shoot(presetDialog->nameText(), QStringLiteral("preset_name"));
    // The field is shot only once editing is on; the name text had to be taken before that.
    presetDialog->setEditing(true);
    ok &= shots.shoot(presetDialog->nameField(), QStringLiteral("preset_name_field"));
    ok &= shots.shoot(presetDialog->checkMark(), QStringLiteral("preset_check_mark"));
    presetDialog->buttons()->cancelButton()->click();
    settle();

    app->shell().selectView(ContentView::harmony);
    auto *harmony = static_cast<HarmonyPage *>(app->shell().page(ContentView::harmony));
    settle(300);
    ok &= shots.shoot(harmony->modeButton(), QStringLiteral("harmony_mode"));
    ok &= shots.shoot(harmony->voiceToggle(0), QStringLiteral("voice_on"));
    ok &= shots.shoot(harmony->voiceToggle(3), QStringLiteral("voice_off"));
    ok &= shots.shoot(harmony->channelList(3), QStringLiteral("channel_list"));

    // A small window: the page is drawn smaller than its canvas; the ring keeps its pixels.
    app->shell().selectView(ContentView::home);
    // The crops follow the smaller drawing because shownRect() maps through the canvas, while
    // kRoom stays 24 window pixels. The longer wait gives the new layout time to settle.
    window.resize(640, 420);
    settle(300);
    ok &= shots.shoot(home->presetRow(0)->button(1), QStringLiteral("preset_active_half"));
    ok &= shots.shoot(home->keyboard()->key(3), QStringLiteral("black_key_half"));
    return ok;
}

} // namespace qv::screenshots
