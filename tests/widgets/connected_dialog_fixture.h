#pragma once

#include "app/serial/serial_manager.h"
#include "app/state/app_state.h"
#include "tools/device_simulator/simulated_device.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace qv::test {

// The simulated controller connected to an AppState, and a shown window for
// dialogs to open on: the set-up the dialog tests share.
struct ConnectedDialogFixture {
    // Empty on success, else why the controller could not be reached.
    QString start();

    std::shared_ptr<sim::SimulatedDevice> device;
    std::unique_ptr<SerialManager> serialManager;
    std::unique_ptr<AppState> appState;
    std::unique_ptr<QWidget> host;
};

} // namespace qv::test
