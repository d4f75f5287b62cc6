#pragma once

#include "core/serial/serial_port_backend.h"

#include <memory>

namespace qv {

// The system's serial ports plus one simulated QV controller listed first,
// so that the editor can be tried without hardware.
std::unique_ptr<SerialPortBackend> makeDemoPortBackend();

} // namespace qv
