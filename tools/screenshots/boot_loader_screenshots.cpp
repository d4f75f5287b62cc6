/*
 * Takes four pictures of the connect screen with a boot loader's port plugged into the simulated
 * backend. An image is kept first, for the plain screen and for the two dialogs laid over it, and
 * is then discarded for the last picture. The dialogs are filled directly with a phase and a
 * message, so no update runs. At the end the port is unplugged again.
 */
#include "tools/screenshots/boot_loader_screenshots.h"

#include "app/screens/connect_screen.h"
#include "app/widgets/modal_overlay.h"
#include "app/widgets/switch_button.h"
#include "app/update/update_phase_view.h"
#include "core/update/failure_texts.h"
#include "core/update/kept_image.h"
#include "simulator/firmware_image.h"
#include "simulator/simulated_port_backend.h"
#include "tools/screenshots/text_check.h"

#include <QCoreApplication>
#include <QToolButton>

namespace {

using Phase = qv::UpdateSequence::Phase;

bool saveWithDialog(QWidget *window, qv::ConnectScreen *screen, Phase phase, const QString &message,
                    std::optional<int> writtenPercent, const QString &name,
                    const std::function<bool(QWidget *, const QString &)> &save)
{
    // Shows a phase without an UpdateSequence behind it. An empty writtenPercent means that there
    // is no write progress to show.
    auto *view = new qv::UpdatePhaseView;
    view->display(phase, message, 0, 0);
    view->showWriteProgress(writtenPercent);
    auto *overlay = new qv::ModalOverlay(screen, view, qv::ModalOverlay::OutsideClick::ignored);
    const bool ok = save(window, name);
    // Closed even when saving failed, so the next picture does not start with this dialog on top.
    overlay->close();
    return ok;
}

} // namespace

bool saveBootLoaderScreenshots(QWidget *window, qv::ConnectScreen *screen, qv::sim::SimulatedPortBackend &backend,
                               const std::function<bool(QWidget *window, const QString &name)> &save)
{
    // Done before anything is plugged in, so this early return leaves the backend as it was.
    if (!qv::KeptImage::keep(qv::sim::firmwareImage(QStringLiteral("1.3")), QStringLiteral("QV-12"), 1.3))
        return false;
    // The kept image's model, which the screen names.
    qv::screenshots::textCheck::addContent({QStringLiteral("QV-12")});
    qv::SerialPortInfo bootLoader;
    bootLoader.name = QStringLiteral("/dev/ttyACM1");
    bootLoader.description = QStringLiteral("USB JTAG/serial debug unit");
    bootLoader.productName = bootLoader.description;
    bootLoader.vendorId = 0x303A;
    bootLoader.productId = 0x1001;
    // No simulated device stands behind this port, unlike the controllers the other tools plug in.
    backend.plug({bootLoader, nullptr, false});
    // The click toggles, so it is made only when the switch is on; the pictures are then taken
    // with it off.
    if (screen->showAll())
        screen->showAllSwitch()->click();
    screen->refreshButton()->click();

    bool ok = save(window, QStringLiteral("connect_boot_loader.png"));
    // Half of the write, as the dialog shows it: its own words, esptool's lines go to the log.
    ok &= saveWithDialog(window, screen, Phase::flashing,
                         QCoreApplication::translate("qv::UpdateSequence", "Updating... do not disconnect your device"),
                         50, QStringLiteral("connect_boot_loader_installing.png"), save);
    // The message names the port, here /dev/ttyACM1, and there is no percentage since nothing is
    // being written.
    ok &= saveWithDialog(window, screen, Phase::failure,
                         qv::failureText::bootLoaderSilent.arg(bootLoader.name).translated(), std::nullopt,
                         QStringLiteral("connect_boot_loader_no_answer.png"), save);

    // Only now, as the pictures above need the kept image. The refresh lets the screen take in
    // that it is gone.
    qv::KeptImage::discard();
    screen->refreshButton()->click();
    ok &= save(window, QStringLiteral("connect_boot_loader_no_image.png"));

    // Leaves the screen without the extra port for whatever is photographed next.
    backend.unplug(bootLoader.name);
    screen->refreshButton()->click();
    return ok;
}
