#include "core/serial/port_matching.h"

#include "core/serial/usb_ids.h"

namespace qv {

namespace {

const QString deviceMarker = QStringLiteral("qv-usb");

} // namespace

PortMatch matchQvUsbPort(const SerialPortInfo &port)
{
    if (!port.vendorId || !port.productId)
        return PortMatch::notUsb;
    if (*port.vendorId != kEspressifVendorId)
        return PortMatch::otherVendor;
    if (*port.productId != kQvProductId && *port.productId != kBootLoaderProductId)
        return PortMatch::otherProduct;
    // Joined with a space so that the marker cannot be made of the end of one text and the start of the other.
    const QString text = port.productName.value_or(QString()) + u' ' + port.description;
    if (!text.toLower().contains(deviceMarker))
        return PortMatch::noMarker;
    return PortMatch::qvUsb;
}

bool looksLikeBootLoader(const SerialPortInfo &port)
{
    return port.vendorId == kEspressifVendorId && port.productId == kBootLoaderProductId
           && matchQvUsbPort(port) != PortMatch::qvUsb;
}

} // namespace qv
