#pragma once

#include "core/serial/serial_port_info.h"

namespace qv {

// Whether a port looks like a QV controller, and if not, the first test it fails.
enum class PortMatch {
    qvUsb,  // vendor 0x303A, product 0x8161 or 0x1001, "QV-USB" in its texts
    notUsb, // no USB ids at all
    otherVendor,
    otherProduct,
    noMarker, // right ids, but "QV-USB" in neither product name nor description
};

PortMatch matchQvUsbPort(const SerialPortInfo &port);

// Whether a port is the chip's own boot loader, where a controller waits
// after a switch into update mode or a write that stopped partway: the ids
// 0x303A / 0x1001 without "QV-USB" (the controller's firmware may use the
// same ids with its own texts).
bool looksLikeBootLoader(const SerialPortInfo &port);

} // namespace qv
