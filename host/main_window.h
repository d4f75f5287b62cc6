#pragma once

#include "core/serial/serial_port_backend.h"

#include <QUrl>
#include <QWidget>

#include <memory>

namespace qv {

class MessageEndpoint;

// The single main window: hosts App's root and serves the window-control
// channel on endpoint, which outlives the window.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // portBackend null: the system's serial ports.
    MainWindow(MessageEndpoint &endpoint, std::unique_ptr<SerialPortBackend> portBackend, QUrl updateServerBaseUrl,
               QWidget *parent = nullptr);
};

} // namespace qv
