/*
 * Builds the chain a dialog test needs, from simulated device to port backend, serial manager and
 * state, then shows a host window. Each step that can fail returns its reason at once, so the
 * later members stay unset.
 */
#include "tests/widgets/connected_dialog_fixture.h"

#include "tools/device_simulator/simulated_port_backend.h"

#include <QCoroTask>
#include <QTest>

namespace qv::test {

QString ConnectedDialogFixture::start()
{
    const QString port = QStringLiteral("/dev/ttyACM0");
    device = std::make_shared<sim::SimulatedDevice>();
    auto backend = std::make_unique<sim::SimulatedPortBackend>();
    backend->plug({sim::SimulatedPortBackend::qvUsbPortInfo(port), device, true});
    serialManager = std::make_unique<SerialManager>(std::move(backend));
    // Refers to the manager, and is declared after it so that it is destroyed first.
    appState = std::make_unique<AppState>(*serialManager);
    if (const std::optional<QString> error = QCoro::waitFor(serialManager->connect(port, appState.get())))
        return *error;
    if (!appState->isConnected())
        return QStringLiteral("connected, but the state does not say so");

    host = std::make_unique<QWidget>();
    host->resize(800, 500);
    host->show();
    if (!QTest::qWaitForWindowExposed(host.get()))
        return QStringLiteral("the host window was never shown");
    return {};
}

} // namespace qv::test
