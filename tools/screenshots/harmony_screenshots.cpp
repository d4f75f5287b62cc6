/*
 * Photographs the Harmony page in a window of its own and hands each picture to the caller's save
 * function. The shots are one sequence: before a connection, after connecting a simulated
 * controller, with two lists open in turn, and after reports with out-of-range numbers. A failed
 * step turns the result false but does not stop the sequence.
 */
#include "tools/screenshots/harmony_screenshots.h"

#include "app/main.h"
#include "app/screens/harmony_page.h"
#include "app/screens/main_shell.h"
#include "app/widgets/dropdown.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

// Lets fades and queued lines finish.
void pause(int ms)
{
    // A nested event loop that the timer quits, so paints and other timers are still handled
    // during the wait.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

bool saveHarmonyScreenshots(const std::function<bool(QWidget *window, const QString &name)> &save)
{
    const QString port = QStringLiteral("/dev/ttyACM0");
    auto backendOwner = std::make_unique<qv::sim::SimulatedPortBackend>();
    qv::sim::SimulatedPortBackend &backend = *backendOwner;

    QWidget window;
    window.resize(1200, 700);
    qv::QVEditorApp *app = qv::appMain(&window, qv::AppOptions{nullptr, std::move(backendOwner), QUrl()});
    window.show();
    app->shell().selectView(qv::ContentView::harmony);
    auto *page = qobject_cast<qv::HarmonyPage *>(app->shell().page(qv::ContentView::harmony));
    bool ok = save(&window, QStringLiteral("harmony_before_document.png"));

    auto device = std::make_shared<qv::sim::SimulatedDevice>();
    backend.plug({qv::sim::SimulatedPortBackend::qvUsbPortInfo(port), device, true});
    ok &= QCoro::waitFor(app->serialManager().connect(port, &app->appState())).succeeded();
    pause(300);
    ok &= save(&window, QStringLiteral("harmony_connected.png"));

    page->scaleList()->showPopup();
    pause(100);
    ok &= save(&window, QStringLiteral("harmony_scale_list_open.png"));
    // Closed before the next list opens, so that each picture shows a single popup.
    page->scaleList()->hidePopup();

    // The longest list, lowest on the page.
    page->channelList(2)->showPopup();
    pause(100);
    ok &= save(&window, QStringLiteral("harmony_channel_list_open.png"));
    page->channelList(2)->hidePopup();

    // The device is shared with the backend, so these reports reach the app over the connection
    // already open, without the app asking for them.
    for (const QString &report : {QStringLiteral("HMode 1"), QStringLiteral("HKey 40"), QStringLiteral("HScale 99"),
                                  QStringLiteral("HIndexes 9 -7 3 12"), QStringLiteral("HChannels 0 17 5 99")})
        device->sendReport(report);
    pause(300);
    ok &= save(&window, QStringLiteral("harmony_out_of_range.png"));
    return ok;
}
