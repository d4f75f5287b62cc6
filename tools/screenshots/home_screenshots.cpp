/*
 * Takes the Home page of one window through a series of states and saves each at two window sizes.
 * The shots form a script: a stage starts from what the last one left, device reports or state
 * calls move it on, and a bounded wait lets the change arrive. States that pass quickly are
 * brought about by a callback that runs just before each grab. A failed connection ends the run,
 * while a failed picture only turns the result false.
 */
#include "tools/screenshots/home_screenshots.h"

#include "app/main.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_canvas.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/preset_row.h"
#include "app/undo/undo_actions.h"
#include "app/widgets/preset_button.h"
#include "app/screens/preset_save_dialog.h"
#include "app/widgets/step_slider.h"
#include "app/screens/value_edit_dialog.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"
#include "tools/screenshots/event_wait.h"
#include "tools/screenshots/text_check.h"

#include <QAction>
#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <functional>

namespace qv::screenshots {

namespace {

const QString port = QStringLiteral("/dev/ttyACM0");
const QSize defaultSize(1200, 700);

QSize halfScreen()
{
    // Without a screen the size falls back to 960 by 540. An available area of 1920 by 1040 gives
    // 960 by 520.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() / 2 : QSize(960, 540);
}

// Saves the window as name_default.png and name_half.png; beforeGrab runs
// at each size once the window has settled.
bool shoot(QWidget &window, const QDir &dir, const QString &name, const std::function<void()> &beforeGrab = {})
{
    bool ok = true;
    for (const auto &[suffix, size] :
         {std::pair{QStringLiteral("default"), defaultSize}, std::pair{QStringLiteral("half"), halfScreen()}}) {
        window.resize(size);
        settle();
        // Runs once per size, so whatever it triggers happens twice for one name.
        if (beforeGrab)
            beforeGrab();
        const QString picture = QStringLiteral("%1_%2.png").arg(name, suffix);
        textCheck::checkPicture(picture);
        const QString path = dir.filePath(picture);
        const bool saved = window.grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok &= saved;
    }
    // Back to the default size, so that the next stage starts from a known layout.
    window.resize(defaultSize);
    settle();
    return ok;
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint at)
{
    // Qt reports the buttons held after the event: none for a release, the left one for a press or
    // a move during a drag.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

bool saveHomePageShots(const QDir &dir)
{
    auto backendOwner = std::make_unique<sim::SimulatedPortBackend>();
    auto device = std::make_shared<sim::SimulatedDevice>();
    backendOwner->plug({sim::SimulatedPortBackend::qvUsbPortInfo(port), device, true});
    // Stays valid after the owner is moved into the app, because the backend object itself does
    // not move.
    sim::SimulatedPortBackend &backend = *backendOwner;

    QWidget window;
    window.resize(defaultSize);
    QVEditorApp *app = appMain(&window, AppOptions{nullptr, std::move(backendOwner), QUrl()});
    window.show();
    AppState &state = app->appState();
    auto &home = *static_cast<HomePage *>(app->shell().page(ContentView::home));
    bool ok = true;

    // Before the controller is connected: the editor's own defaults.
    backend.setOpenable(port, false);
    // The controller is already plugged in, so the port is kept unopenable until both pictures are
    // taken.
    ok &= shoot(window, dir, QStringLiteral("home_not_connected"));
    backend.setOpenable(port, true);

    // "CHORD MODE" has no octave stepper.
    device->setKeyboardMode(device->keyboardModes().indexOf(QStringLiteral("CHORD MODE")));
    // The stages below need a connected controller, so there is no point in going on without one.
    if (!QCoro::waitFor(app->serialManager().connect(port, &state)))
        return false;
    device->sendReport(QStringLiteral("PR 5"));
    processUntil([&state] { return state.pitchRange() == 5; }, 2000);
    ok &= shoot(window, dir, QStringLiteral("home_connected"));

    // "NONE" has it; a transpose and an octave away from zero.
    device->sendReport(QStringLiteral("K 0 0"));
    // Each "T 1" raises the transpose by one and "TO 0" lowers the octave by one, so from zero the
    // wait below looks for 3 and -1.
    for (const char *report : {"T 1", "T 1", "T 1", "TO 0"})
        device->sendReport(QString::fromLatin1(report));
    processUntil([&state] { return state.octave() == -1 && state.transpose() == 3; }, 2000);
    ok &= shoot(window, dir, QStringLiteral("home_octave"));

    state.setPresetPage(1);
    ok &= shoot(window, dir, QStringLiteral("home_page_2"));

    // "SCALE LOCK" refuses presets 9 to 12: the banner shows why and the
    // preset's button flashes (caught lit).
    device->sendReport(QStringLiteral("K 0 %1").arg(sim::SimulatedDevice::kRestrictedKeyboardMode));
    // The app must know the new mode before the preset is tried, or the picture could miss the
    // refusal.
    processUntil([&state] { return state.deviceInfo().key1Index == sim::SimulatedDevice::kRestrictedKeyboardMode; },
                 2000);
    // Shows preset 9 because the second preset page was selected above.
    PresetButton *refused = home.presetRow(1)->button(0);
    ok &= shoot(window, dir, QStringLiteral("home_refused"), [&state, refused] {
        // The result is not awaited here: the wait is for the flash, which the grab has to catch
        // while it is lit.
        state.togglePreset(9);
        processUntil([refused] { return refused->isFlashing(); }, 3000);
    });
    // The old refusal has to leave the banner first: the undo stage waits for an error to appear,
    // and one still showing would satisfy it too early.
    processUntil([&state] { return !state.actionError(); }, 4000);

    // Ctrl+Z after a value that the mode allows: the mode refuses the value
    // it would give back, and the key keeps the new one.
    UndoActions &undo = *app->shell().undoActions();
    ok &= shoot(window, dir, QStringLiteral("home_undo_refused"), [&state, &undo] {
        if (!QCoro::waitFor(state.setButtonValue(1, 7)))
            std::printf("FAILED the controller did not take the value to undo\n");
        undo.undo()->trigger();
        // Waits for both the end of the undo and its refusal, so that the banner is up when the
        // picture is taken.
        processUntil([&state, &undo] { return !undo.history().isBusy() && state.actionError(); }, 3000);
    });
    processUntil([&state] { return !state.actionError(); }, 4000);

    // The pitch range in the middle of a drag, with its value label.
    state.setPresetPage(0);
    PageCanvas &canvas = *app->shell().canvas();
    StepSlider *slider = home.pitchRangeAndKeyRow()->slider();
    // Turns a slider value into a viewport position: from the slider to the page, then through the
    // canvas's scaling. Page coordinates serve as scene coordinates here.
    const auto onView = [&canvas, &home, slider](double value) {
        return canvas.mapFromScene(slider->mapTo(&home, slider->pointFor(value)));
    };
    // The drag starts at 5, the range reported earlier, and goes by way of 9 to 12. The button
    // stays down while both pictures are taken.
    sendMouse(canvas.viewport(), QEvent::MouseButtonPress, onView(5));
    sendMouse(canvas.viewport(), QEvent::MouseMove, onView(9));
    sendMouse(canvas.viewport(), QEvent::MouseMove, onView(12));
    ok &= shoot(window, dir, QStringLiteral("home_dragging"));
    // The position is worked out anew, since the shot resized the window and the canvas with it.
    sendMouse(canvas.viewport(), QEvent::MouseButtonRelease, onView(12));

    // The dialogs, over the whole window.
    auto *saveDialog = PresetSaveDialog::open(app, state, 2);
    ok &= shoot(window, dir, QStringLiteral("home_preset_save_dialog"));
    saveDialog->setEditing(true);
    ok &= shoot(window, dir, QStringLiteral("home_preset_save_dialog_editing"));
    // Emitting the dialog's own signal ends it without a click on one of its buttons.
    Q_EMIT saveDialog->finished();
    settle();

    auto *valueDialog = ValueEditDialog::open(app, state, 4, state.buttons()[4].value);
    valueDialog->toggleSign();
    valueDialog->pressDigit(1);
    valueDialog->pressDigit(2);
    ok &= shoot(window, dir, QStringLiteral("home_value_edit_dialog"));
    Q_EMIT valueDialog->finished();
    settle();
    return ok;
}

} // namespace qv::screenshots
