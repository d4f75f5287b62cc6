/*
 * Builds the text that explains, port by port, whether a program takes it. portListing runs each
 * port through matchQvUsbPort and looksLikeBootLoader, and whyNotPicked words a refusal. Two
 * optionals carry state through the loop: the first picked port, which later matches refer to, and
 * the first boot loader. The closing sentence is chosen from them after the loop, so the order of
 * the list decides which port is called picked.
 */
#include "core/serial/port_listing.h"

#include "core/serial/port_matching.h"
#include "core/terminal_text.h"

#include <optional>

namespace qv {

namespace {

// Pads with zeros to four lowercase digits: 26 becomes 001a, 12346 becomes 303a.
QString hexId(int id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

// The match must be what matchQvUsbPort gave for this same port: it returns otherVendor and
// otherProduct only when both ids are present, so they can be dereferenced here.
ShownText whyNotPicked(const SerialPortInfo &port, PortMatch match)
{
    switch (match) {
    // There is no refusal to explain, so this ends in the empty text at the bottom.
    case PortMatch::qvUsb: break;
    case PortMatch::notUsb: return ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "not a USB port"));
    //: %1 is a USB vendor id in hexadecimal
    case PortMatch::otherVendor:
        return ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "USB vendor id %1 is not 303a"))
            .arg(hexId(*port.vendorId));
    case PortMatch::otherProduct:
        //: %1 is a USB product id in hexadecimal
        return ShownText("qv::PortListing",
                         QT_TRANSLATE_NOOP("qv::PortListing", "USB product id %1 is neither 8161 nor 1001"))
            .arg(hexId(*port.productId));
    case PortMatch::noMarker:
        return ShownText("qv::PortListing",
                         QT_TRANSLATE_NOOP("qv::PortListing", "no \"QV-USB\" in its USB product or description"));
    }
    return ShownText();
}

} // namespace

ShownText portListing(const QList<SerialPortInfo> &ports, const QString &program, const QString &bootLoaderHint)
{
    // Ends with an empty line, as the full listing does.
    if (ports.isEmpty())
        return ShownText::lines(
            {ShownText("qv::PortListing",
                       QT_TRANSLATE_NOOP("qv::PortListing", "No serial ports found. A QV controller shows up with USB "
                                                            "vendor id 303a, product id 8161 or 1001, and "
                                                            "\"QV-USB\" in its USB product or description.")),
             ShownText::verbatim(QString())});

    ShownText text;
    // Both this and firstBootLoader are set once and then kept, so they name the first such port
    // in list order.
    std::optional<QString> firstPicked;
    std::optional<QString> firstBootLoader;
    for (const SerialPortInfo &port : ports) {
        const PortMatch match = matchQvUsbPort(port);
        // Passed through terminalSafe once here; the result is also what firstPicked and
        // firstBootLoader keep for later texts.
        const QString name = terminalSafe(port.name);
        ShownText verdict;
        // Tested first because a boot loader also fails the match and would otherwise be listed as
        // not picked. With ids 303a:1001, a port without the marker lands here, while one with it
        // goes on to be picked.
        if (looksLikeBootLoader(port)) {
            verdict =
                ShownText("qv::PortListing",
                          QT_TRANSLATE_NOOP("qv::PortListing", "a controller in update mode (the chip's boot loader)"));
            if (!firstBootLoader)
                firstBootLoader = name;
        } else if (match != PortMatch::qvUsb) {
            //: %1 says why the port is not taken
            verdict = ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "not picked: %1"))
                          .arg(whyNotPicked(port, match));
        } else if (firstPicked) {
            //: %1 is a port's name, %2 the program ("the editor", "qvctl")
            verdict = ShownText("qv::PortListing",
                                QT_TRANSLATE_NOOP("qv::PortListing", "picked after %1, which %2 connects to first"))
                          .arg(*firstPicked)
                          .arg(program);
        } else {
            //: The port is the one the program takes
            verdict = ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "picked"));
            // Reached only while firstPicked is empty; a later match takes the branch above and
            // names this port.
            firstPicked = name;
        }
        const ShownText none = ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "none"));
        //: %1 is a port's name, %2 whether it is taken and why
        text.addLine(
            ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "%1: %2")).arg(name).arg(verdict));
        //: The labels of these three lines line up: keep their blanks so that the values start in one column
        text.addLine(ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "    description  %1"))
                         .arg(terminalSafe(port.description)));
        text.addLine(ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "    USB product  %1"))
                         .arg(port.productName ? ShownText::verbatim(terminalSafe(*port.productName)) : none));
        // Shown as a pair, such as 303a:8161; one id alone counts as none.
        text.addLine(ShownText("qv::PortListing", QT_TRANSLATE_NOOP("qv::PortListing", "    USB ids      %1"))
                         .arg(port.vendorId && port.productId
                                  ? ShownText::verbatim(hexId(*port.vendorId) + u':' + hexId(*port.productId))
                                  : none));
    }
    text.addLine(ShownText::verbatim(QString()));
    // A picked port settles the conclusion even when a boot loader was also seen; bootLoaderHint
    // is used only when nothing was picked.
    if (firstPicked)
        //: %1 is a port's name, %2 the program ("the editor", "qvctl")
        text.addLine(ShownText("qv::PortListing",
                               QT_TRANSLATE_NOOP("qv::PortListing", "%1 is the port that %2 connects to by itself."))
                         .arg(*firstPicked)
                         .arg(program));
    else if (firstBootLoader)
        //: %1 is a port's name, %2 how to bring the controller back
        text.addLine(ShownText("qv::PortListing",
                               QT_TRANSLATE_NOOP("qv::PortListing", "%1 is a controller waiting in update mode; %2."))
                         .arg(*firstBootLoader)
                         .arg(bootLoaderHint));
    else
        text.addLine(ShownText(
            "qv::PortListing",
            QT_TRANSLATE_NOOP(
                "qv::PortListing",
                "No port looks like a QV controller, which needs USB vendor id 303a, product id 8161 or 1001, and "
                "\"QV-USB\" in its USB product or description.")));
    return text.addLine(ShownText::verbatim(QString()));
}

} // namespace qv
