#pragma once

namespace qv {

// The USB ids a QV controller shows: the chip maker's vendor id with the
// controller's own product id while it runs its firmware, and with the chip's
// boot loader's product id while it waits for an update.
constexpr int kEspressifVendorId = 0x303A;
constexpr int kQvProductId = 0x8161;
constexpr int kBootLoaderProductId = 0x1001;

} // namespace qv
