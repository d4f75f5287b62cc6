#include "tools/screenshots/boot_loader_screenshots.h"

#include "app/screens/connect_screen.h"
#include "app/widgets/modal_overlay.h"
#include "app/widgets/switch_button.h"
#include "app/update/update_phase_view.h"
#include "core/update/failure_texts.h"
#include "core/update/kept_image.h"
#include "simulator/firmware_image.h"
#include "simulator/simulated_port_backend.h"

#include <QToolButton>

namespace {

using Phase = qv::UpdateSequence::Phase;

bool saveWithDialog(QWidget *window, qv::ConnectScreen *screen, Phase phase, const QString &message,
                    const QString &name, const std::function<bool(QWidget *, const QString &)> &save)
{
    auto *view = new qv::UpdatePhaseView;
    view->display(phase, message, 0, 0);
    auto *overlay = new qv::ModalOverlay(screen, view, qv::ModalOverlay::OutsideClick::ignored);
    const bool ok = save(window, name);
    overlay->close();
    return ok;
}

} // namespace

bool saveBootLoaderScreenshots(QWidget *window, qv::ConnectScreen *screen, qv::sim::SimulatedPortBackend &backend,
                               const std::function<bool(QWidget *window, const QString &name)> &save)
{
    if (!qv::KeptImage::keep(qv::sim::firmwareImage(QStringLiteral("1.3")), QStringLiteral("QV-12"), 1.3))
        return false;
    qv::SerialPortInfo bootLoader;
    bootLoader.name = QStringLiteral("/dev/ttyACM1");
    bootLoader.description = QStringLiteral("USB JTAG/serial debug unit");
    bootLoader.productName = bootLoader.description;
    bootLoader.vendorId = 0x303A;
    bootLoader.productId = 0x1001;
    backend.plug({bootLoader, nullptr, false});
    if (screen->showAll())
        screen->showAllSwitch()->click();
    screen->refreshButton()->click();

    bool ok = save(window, QStringLiteral("connect_boot_loader.png"));
    const QString updating = QStringLiteral("Updating... do not disconnect your device\n");
    ok &= saveWithDialog(window, screen, Phase::flashing, updating + QStringLiteral("Writing at 0x00010000... (50 %)"),
                         QStringLiteral("connect_boot_loader_installing.png"), save);
    ok &= saveWithDialog(window, screen, Phase::failure,
                         qv::failureText::bootLoaderSilent.arg(bootLoader.name).translated(),
                         QStringLiteral("connect_boot_loader_no_answer.png"), save);

    qv::KeptImage::discard();
    screen->refreshButton()->click();
    ok &= save(window, QStringLiteral("connect_boot_loader_no_image.png"));

    backend.unplug(bootLoader.name);
    screen->refreshButton()->click();
    return ok;
}
