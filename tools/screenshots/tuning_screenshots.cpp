/*
 * Takes the pictures of the scale import and export dialogs in an editor connected to a simulated
 * controller. saveTuningShots() first writes its scale files to a temporary folder and gives their
 * descriptions to the text check, then connects, and then opens, saves and finishes one dialog
 * after the other. Each save() also has the texts on screen checked under the picture's name. A
 * picture that fails to save makes the result false but does not stop the ones after it.
 */
#include "tools/screenshots/tuning_screenshots.h"

#include "app/main.h"
#include "app/tuning/tuning_export_dialog.h"
#include "app/tuning/tuning_import_dialog.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"
#include "tools/screenshots/event_wait.h"
#include "tools/screenshots/text_check.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace qv::screenshots {

namespace {

bool save(QWidget &window, const QDir &dir, const QString &name)
{
    // The check and the grab follow the same settle() with no event loop run by this function in
    // between, so the texts checked are those in the picture.
    settle();
    textCheck::checkPicture(name);
    const QString path = dir.filePath(name);
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

// The file closes when it goes out of scope, so its contents are written out before a dialog is
// given the path.
QString write(const QTemporaryDir &folder, const QString &name, const QByteArray &contents)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    return path;
}

} // namespace

bool saveTuningShots(const QDir &dir)
{
    // The folder and its files are removed when this goes out of scope, so it has to outlive the
    // dialogs that read them.
    QTemporaryDir files;
    if (!files.isValid())
        return false;
    // In a Scala file lines with "!" are comments, the first other line is the description and the
    // next the number of notes. A pitch with a point is in cents, one with a slash a ratio: seven
    // notes here, the last the octave 2/1.
    const QString rast = write(files, QStringLiteral("rast.scl"),
                               "! rast.scl\n!\nRast, 24-tone equal temperament notation\n 7\n!\n"
                               " 200.0\n 350.0\n 500.0\n 700.0\n 900.0\n 1050.0\n 2/1\n");
    const QString just = write(files, QStringLiteral("ji_12.scl"),
                               "! ji_12.scl\n!\nFive-limit just intonation, twelve notes\n 12\n!\n"
                               " 16/15\n 9/8\n 6/5\n 5/4\n 4/3\n 45/32\n 3/2\n 8/5\n 5/3\n 9/5\n 15/8\n 2/1\n");
    // Sixteen steps of 75 cents make 1200, the octave. This is the file for the picture of a
    // refused import.
    const QString crowded = write(files, QStringLiteral("sixteen.scl"),
                                  "Sixteen notes\n 16\n 75.0\n 150.0\n 225.0\n 300.0\n 375.0\n"
                                  " 450.0\n 525.0\n 600.0\n 675.0\n 750.0\n 825.0\n 900.0\n"
                                  " 975.0\n 1050.0\n 1125.0\n 2/1\n");
    // The files' descriptions, which the dialogs show as they are.
    textCheck::addContent({QStringLiteral("Rast, 24-tone equal temperament notation"),
                           QStringLiteral("Five-limit just intonation, twelve notes"),
                           QStringLiteral("Sixteen notes")});

    const QString port = QStringLiteral("/dev/ttyACM0");
    auto backend = std::make_unique<sim::SimulatedPortBackend>();
    // Plugged in before the backend is moved into the editor's options, and under the same port
    // name that connect() is given below.
    backend->plug({sim::SimulatedPortBackend::qvUsbPortInfo(port), std::make_shared<sim::SimulatedDevice>(), true});
    QWidget window;
    window.resize(1200, 700);
    QVEditorApp *app = appMain(&window, AppOptions{nullptr, std::move(backend), QUrl()});
    window.show();
    AppState &state = app->appState();
    // waitFor() runs the event loop until the connection attempt is over. Without a connection no
    // picture is taken.
    if (!QCoro::waitFor(app->serialManager().connect(port, &state)))
        return false;
    bool ok = true;

    auto *preview = TuningImportDialog::open(app, state, rast);
    preview->setTonic(2);
    ok &= save(window, dir, QStringLiteral("tuning_import_preview.png"));
    // Nobody clicks in this run, so the dialog's finished signal is raised from here, before the
    // next dialog opens.
    Q_EMIT preview->finished();

    preview = TuningImportDialog::open(app, state, just);
    preview->setTarget(4);
    ok &= save(window, dir, QStringLiteral("tuning_import_into_preset.png"));
    Q_EMIT preview->finished();

    preview = TuningImportDialog::open(app, state, crowded);
    ok &= save(window, dir, QStringLiteral("tuning_import_refused.png"));
    Q_EMIT preview->finished();

    // The simulated controller's keys hold C on with -20, which a file
    // cannot hold.
    auto *exporter = TuningExportDialog::open(app, state, files.filePath(QStringLiteral("studio.scl")));
    ok &= save(window, dir, QStringLiteral("tuning_export.png"));
    Q_EMIT exporter->finished();
    // Gives whatever the last finished() set off a chance to run while the window and the files
    // still exist.
    settle();
    return ok;
}

} // namespace qv::screenshots
