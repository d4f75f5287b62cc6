#pragma once

#include "core/serial/port_open_error.h"
#include "core/serial/serial_connection.h"

#include <memory>
#include <optional>

namespace qv {

// What opening a port gives: the open connection, or none and, when the
// system said, why not.
struct PortOpenResult {
    std::unique_ptr<SerialConnection> connection;
    std::optional<PortOpenError> error;
};

} // namespace qv
