#include "core/serial/port_listing.h"

#include "core/serial/port_matching.h"
#include "core/terminal_text.h"

#include <optional>

namespace qv {

namespace {

const QString markerHint = QStringLiteral("USB vendor id 303a, product id 8161 or 1001, and \"QV-USB\" in its "
                                          "USB product or description");

QString hexId(int id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

QString whyNotPicked(const SerialPortInfo &port, PortMatch match)
{
    switch (match) {
    case PortMatch::qvUsb: break;
    case PortMatch::notUsb: return QStringLiteral("not a USB port");
    case PortMatch::otherVendor: return QStringLiteral("USB vendor id %1 is not 303a").arg(hexId(*port.vendorId));
    case PortMatch::otherProduct:
        return QStringLiteral("USB product id %1 is neither 8161 nor 1001").arg(hexId(*port.productId));
    case PortMatch::noMarker: return QStringLiteral("no \"QV-USB\" in its USB product or description");
    }
    return QString();
}

} // namespace

QString portListing(const QList<SerialPortInfo> &ports, const QString &program, const QString &bootLoaderHint)
{
    if (ports.isEmpty())
        return QStringLiteral("No serial ports found. A QV controller shows up with ") + markerHint
               + QStringLiteral(".\n");

    QString text;
    std::optional<QString> firstPicked;
    std::optional<QString> firstBootLoader;
    for (const SerialPortInfo &port : ports) {
        const PortMatch match = matchQvUsbPort(port);
        const QString name = terminalSafe(port.name);
        QString verdict;
        if (looksLikeBootLoader(port)) {
            verdict = QStringLiteral("a controller in update mode (the chip's boot loader)");
            if (!firstBootLoader)
                firstBootLoader = name;
        } else if (match != PortMatch::qvUsb) {
            verdict = QStringLiteral("not picked: ") + whyNotPicked(port, match);
        } else if (firstPicked) {
            verdict = QStringLiteral("picked after %1, which %2 connects to first").arg(*firstPicked, program);
        } else {
            verdict = QStringLiteral("picked");
            firstPicked = name;
        }

        text += name + QStringLiteral(": ") + verdict + u'\n';
        text += QStringLiteral("    description  ") + terminalSafe(port.description) + u'\n';
        text += QStringLiteral("    USB product  ")
                + (port.productName ? terminalSafe(*port.productName) : QStringLiteral("none")) + u'\n';
        text += QStringLiteral("    USB ids      ")
                + (port.vendorId && port.productId ? hexId(*port.vendorId) + u':' + hexId(*port.productId)
                                                   : QStringLiteral("none"))
                + u'\n';
    }
    text += u'\n';
    if (firstPicked)
        text += QStringLiteral("%1 is the port that %2 connects to by itself.\n").arg(*firstPicked, program);
    else if (firstBootLoader)
        text +=
            QStringLiteral("%1 is a controller waiting in update mode; %2.\n").arg(*firstBootLoader, bootLoaderHint);
    else
        text += QStringLiteral("No port looks like a QV controller, which needs ") + markerHint + QStringLiteral(".\n");
    return text;
}

} // namespace qv
