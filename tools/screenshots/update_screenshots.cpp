/*
 * Takes pictures of the update dialog in its phases without running an update. A table pairs each
 * phase with a message, a file name and, for one shot, a write progress. The loop builds a fresh
 * view for each row, lays it over dialogHost, has the caller's save function take the picture, and
 * closes the overlay again.
 */
#include "tools/screenshots/update_screenshots.h"

#include "app/update/update_phase_view.h"
#include "app/widgets/modal_overlay.h"
#include "core/update/failure_texts.h"

#include <QCoreApplication>
#include <QList>

#include <optional>

namespace {

using Phase = qv::UpdateSequence::Phase;

// The message is the finished text, already translated, and stays empty for phases that are shown
// without one.
struct Shot {
    Phase phase;
    QString message;
    QString name;
    // How much of the image esptool has written, once it says.
    std::optional<int> writtenPercent = std::nullopt;
};

} // namespace

bool saveUpdateScreenshots(QWidget *window, QWidget *dialogHost,
                           const std::function<bool(QWidget *window, const QString &name)> &save)
{
    // The program's own texts, in the language installed for the pictures.
    const auto sequence = [](const char *source) { return QCoreApplication::translate("qv::UpdateSequence", source); };
    // Built anew on each call, because the translations are looked up here: the language for the
    // pictures has to be installed before the call.
    const QList<Shot> shots = {
        {Phase::checking, QString(), QStringLiteral("update_checking.png")},
        {Phase::upToDate, QString(), QStringLiteral("update_up_to_date.png")},
        {Phase::checkError, qv::failureText::serverUnreachable.translated(), QStringLiteral("update_check_failed.png")},
        {Phase::confirm, QString(), QStringLiteral("update_confirm.png")},
        {Phase::flashing, sequence("Restarting device in update mode..."),
         QStringLiteral("update_flashing_restarting.png")},
        // Half of the write: esptool's own lines go to the update log, the dialog says how far.
        {Phase::flashing, sequence("Updating... do not disconnect your device"),
         QStringLiteral("update_flashing_half.png"), 50},
        {Phase::success, sequence("Update successfully installed.\nYour device will reconnect automatically."),
         QStringLiteral("update_success.png")},
        {Phase::failure, qv::ShownText::lines({qv::failureText::flashFailed, qv::failureText::replugHint}).translated(),
         QStringLiteral("update_failure.png")},
        {Phase::failure, qv::failureText::esptoolMissing.translated(), QStringLiteral("update_esptool_missing.png")},
        {Phase::failure, qv::failureText::interruptedWrite.translated(),
         QStringLiteral("update_failure_interrupted.png")},
    };

    // One failed save turns the result false for good, but &= still calls save for the shots that
    // follow.
    bool ok = true;
    for (const Shot &shot : shots) {
        auto *view = new qv::UpdatePhaseView;
        view->display(shot.phase, shot.message, 1.2, 1.3);
        // Without a value for most shots; only the half-written one passes a number, 50.
        view->showWriteProgress(shot.writtenPercent);
        auto *overlay = new qv::ModalOverlay(dialogHost, view, qv::ModalOverlay::OutsideClick::ignored);
        ok &= save(window, shot.name);
        // Closed before the next round puts its own overlay on the same host.
        overlay->close();
    }
    return ok;
}
