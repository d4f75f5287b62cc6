/*
 * Fills a controller's configuration history with made-up snapshots, then photographs the history
 * dialog and the restore preview opened from it. The history is looked up by the device name and
 * model in the app's state, so the controller must be connected beforehand. Entries are written
 * oldest first and before the dialog opens. The dialog is then worked by key events, and the
 * overlays are closed at the end to leave the window free for the caller.
 */
#include "tools/screenshots/history_screenshots.h"

#include "app/main.h"
#include "app/screens/main_shell.h"
#include "app/history/history_dialog.h"
#include "app/widgets/modal_overlay.h"
#include "core/configuration/configuration_history.h"
#include "core/state/app_state.h"
#include "tools/screenshots/event_wait.h"
#include "tools/screenshots/text_check.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace {

// A key as the window system sends it, to the focused widget.
void press(Qt::Key key)
{
    // Looked up on each call, since the previous key may have moved the focus. Some widget must
    // hold it.
    QWidget *target = QApplication::focusWidget();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

} // namespace

bool saveHistoryScreenshots(QWidget *window, qv::QVEditorApp *app,
                            const std::function<bool(QWidget *window, const QString &name)> &save)
{
    const qv::Configuration now = qv::configurationOf(app->appState());
    const qv::ConfigurationHistory history(now.deviceName, now.deviceModel);
    // Starts from an empty history, so that the damaged file's number, 000004, follows the three
    // snapshots kept before it.
    QDir(history.directory()).removeRecursively();

    // From the earliest: a session of edits, a renamed preset, a harmony
    // set up, a damaged file, and the controller as it is now.
    const QDateTime today = QDateTime::currentDateTimeUtc();
    // Both a failed call and a snapshot that was not kept count as failure.
    const auto keep = [&history](const qv::Configuration &configuration, const QDateTime &time) {
        const qv::Result<bool> kept = history.keep(configuration, time);
        return kept && *kept;
    };
    qv::Configuration earlier = now;
    earlier.pitchRange = 12;
    earlier.presets[2].name = QStringLiteral("Rast");
    earlier.presets[2].values[4] = -7;
    earlier.harmonyMode = true;
    earlier.harmonyChannels = {2, 2, 2, 2};
    bool ok = keep(earlier, today.addDays(-6).addSecs(-3 * 3600));
    earlier.pitchRange = 7;
    earlier.presets[2].name = QStringLiteral("Rast 2");
    qv::screenshots::textCheck::addContent({QStringLiteral("Rast"), earlier.presets[2].name});
    ok &= keep(earlier, today.addDays(-5));
    earlier.harmonyMode = false;
    earlier.harmonyChannels = now.harmonyChannels;
    earlier.presets[8].values = QList<qint64>(12, 3);
    ok &= keep(earlier, today.addDays(-2).addSecs(-600));
    QFile damaged(
        history.directory()
        + QStringLiteral("/000004-%1Z.json").arg(today.addDays(-1).toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz"))));
    // The text ends after one field with no closing brace, so it cannot be parsed as JSON.
    ok &= damaged.open(QIODevice::WriteOnly) && damaged.write("{\n  \"format\": \"QV controller backup\",\n") > 0;
    damaged.close();
    ok &= keep(now, today.addSecs(-90));

    app->shell().historyAction()->trigger();
    auto *dialog = app->findChild<qv::HistoryDialog *>();
    if (!dialog)
        return false;
    // Chosen from the keyboard: Down passes over the damaged one.
    press(Qt::Key_Down);
    ok &= save(window, QStringLiteral("history.png"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    settle();
    ok &= save(window, QStringLiteral("history_restore_preview.png"));
    // The preview is over the history's place: close every dialog.
    for (qv::ModalOverlay *overlay : app->findChildren<qv::ModalOverlay *>())
        overlay->close();
    // Carries out pending deleteLater() calls at once, so that a closed overlay does not linger
    // where a later search of the app's children could find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    return ok;
}
