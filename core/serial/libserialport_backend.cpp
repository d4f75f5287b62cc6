/*
 * Lists serial ports through libserialport and hands opening over to LibSerialPortConnection.
 * Listing takes two passes: the names are copied out first, then each is looked up again for its
 * description and USB data.
 */
#include "core/serial/libserialport_backend.h"

#include "core/serial/libserialport_connection.h"

#include <QStringList>

#include <libserialport.h>

namespace qv {

QStringList listSerialPortNames()
{
    QStringList names;
    sp_port **ports = nullptr;
    if (sp_list_ports(&ports) != SP_OK)
        return names;
    // The array ends with a null pointer.
    for (sp_port **port = ports; *port; ++port)
        names.append(QString::fromLocal8Bit(sp_get_port_name(*port)));
    // Frees the ports along with the array, so the names had to be copied before this.
    sp_free_port_list(ports);
    return names;
}

QList<SerialPortInfo> LibSerialPortBackend::listPorts()
{
    QList<SerialPortInfo> infos;
    for (const QString &name : listSerialPortNames()) {
        sp_port *port = nullptr;
        // A port that vanished since the listing is left out.
        if (sp_get_port_by_name(name.toLocal8Bit().constData(), &port) != SP_OK)
            continue;
        SerialPortInfo info;
        info.name = name;
        const char *description = sp_get_port_description(port);
        // A missing or empty description falls back to the port's name.
        info.description = description && *description ? QString::fromLocal8Bit(description) : name;
        if (const char *product = sp_get_port_usb_product(port))
            info.productName = QString::fromLocal8Bit(product);
        int vendorId = 0;
        int productId = 0;
        // Both ids are set together or not at all; without them matchQvUsbPort reports notUsb.
        if (sp_get_port_transport(port) == SP_TRANSPORT_USB
            && sp_get_port_usb_vid_pid(port, &vendorId, &productId) == SP_OK) {
            info.vendorId = vendorId;
            info.productId = productId;
        }
        sp_free_port(port);
        infos.append(info);
    }
    return infos;
}

QCoro::Task<PortOpenResult> LibSerialPortBackend::open(QString portName)
{
    PortOpenResult result = co_await LibSerialPortConnection::open(portName);
    co_return result;
}

} // namespace qv
