#include "core/serial/port_matching.h"

namespace qv {

namespace {

constexpr int deviceVendorId = 0x303A;
constexpr int deviceProductId = 0x8161;
constexpr int bootLoaderProductId = 0x1001;
const QString deviceMarker = QStringLiteral("qv-usb");

} // namespace

PortMatch matchQvUsbPort(const SerialPortInfo &port)
{
    if (!port.vendorId || !port.productId)
        return PortMatch::notUsb;
    if (*port.vendorId != deviceVendorId)
        return PortMatch::otherVendor;
    if (*port.productId != deviceProductId && *port.productId != bootLoaderProductId)
        return PortMatch::otherProduct;
    // Joined with a space so that the marker cannot be made of the end of one text and the start of the other.
    const QString text = port.productName.value_or(QString()) + u' ' + port.description;
    if (!text.toLower().contains(deviceMarker))
        return PortMatch::noMarker;
    return PortMatch::qvUsb;
}

bool looksLikeBootLoader(const SerialPortInfo &port)
{
    return port.vendorId == deviceVendorId && port.productId == bootLoaderProductId;
}

} // namespace qv
