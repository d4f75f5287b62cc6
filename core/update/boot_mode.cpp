/*
 * Gets the device into its boot loader and reports the name of the serial port it then has.
 * enterBootMode alternates a touch with a wait, and waitForBootPort polls the port list until a
 * new name appears or the old name returns with the boot loader's product id. Both reach the ports
 * through BootPorts; the overloads without that argument pass in the libserialport implementation.
 * The caller must list portsBefore ahead of the first touch, because a port counts as new only by
 * its absence from that list.
 */
#include "core/update/boot_mode.h"

#include "core/log.h"
#include "core/precise_sleep.h"
#include "core/serial/libserialport_backend.h"
#include "core/serial/usb_ids.h"
#include "core/update/failure_texts.h"

#include <QCoroFuture>
#include <QDeadlineTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <libserialport.h>

namespace qv {

namespace {

class SystemBootPorts final : public BootPorts {
public:
    QStringList portNames() override { return BootMode::portNames(); }
    std::optional<int> vendorId(const QString &portName) override { return BootMode::vendorId(portName); }
    std::optional<int> productId(const QString &portName) override { return BootMode::productId(portName); }
    QCoro::Task<> touch1200(QString portName) override { return BootMode::touch1200(std::move(portName)); }
};

// The static object lives until the program ends, which meets the rule that the ports outlive the
// task using them.
SystemBootPorts &systemPorts()
{
    static SystemBootPorts ports;
    return ports;
}

struct UsbIds {
    int vendor = 0;
    int product = 0;
};

// The ids come from the port's description, without opening it. None means that the port was not
// found or has no USB ids to read.
std::optional<UsbIds> usbIds(const QString &portName)
{
    sp_port *port = nullptr;
    if (sp_get_port_by_name(portName.toUtf8().constData(), &port) != SP_OK)
        return std::nullopt;
    int vendor = 0;
    int product = 0;
    const bool ok = sp_get_port_usb_vid_pid(port, &vendor, &product) == SP_OK;
    // Freed before the result is looked at, so that both ways out release the port.
    sp_free_port(port);
    if (!ok)
        return std::nullopt;
    return UsbIds{vendor, product};
}

// Each setting is a fresh configuration so that everything it does not name
// (RTS, framing, flow control) stays as it is. sp_new_config leaves XON/XOFF
// uninitialised, and whatever the heap held there made sp_set_config refuse
// the whole setting now and then, so it is marked "unchanged" explicitly.
void applySetting(sp_port *port, const QString &portName, int baudRate, sp_dtr dtr)
{
    sp_port_config *config = nullptr;
    if (sp_new_config(&config) != SP_OK)
        return;
    sp_set_config_xon_xoff(config, SP_XONXOFF_INVALID);
    // A rate of 0 and SP_DTR_INVALID mean "do not name this setting", which leaves it unchanged on
    // the port.
    if (baudRate > 0)
        sp_set_config_baudrate(config, baudRate);
    if (dtr != SP_DTR_INVALID)
        sp_set_config_dtr(config, dtr);
    // A refused setting is only logged, so the remaining steps of the touch still run.
    if (const sp_return result = sp_set_config(port, config); result != SP_OK)
        qCInfo(logBoot).noquote() << QStringLiteral("touch of %1: a setting failed with libserialport error %2")
                                         .arg(portName)
                                         .arg(int(result));
    sp_free_config(config);
}

// Blocks while the port is opened and set, so touch1200 runs it on a worker thread.
void touchBlocking(const QString &portName)
{
    sp_port *port = nullptr;
    if (sp_get_port_by_name(portName.toUtf8().constData(), &port) != SP_OK)
        return;
    if (sp_open(port, SP_MODE_READ_WRITE) == SP_OK) {
        // The order makes the touch: DTR has to be on first so that it can fall, and the last step
        // names no rate, so that it falls while 1200 baud is in force.
        applySetting(port, portName, 115200, SP_DTR_ON);
        applySetting(port, portName, 1200, SP_DTR_INVALID);
        applySetting(port, portName, 0, SP_DTR_OFF);
    }
    sp_close(port);
    sp_free_port(port);
}

Failure noBootPort(const QString &cause)
{
    return Failure{Failure::Kind::bootMode, failureText::noBootPort, QStringLiteral("boot port: ") + cause};
}

} // namespace

QCoro::Task<Result<QString>> BootMode::enterBootMode(QString portName, QStringList portsBefore)
{
    co_return co_await enterBootMode(std::move(portName), std::move(portsBefore), &systemPorts());
}

QCoro::Task<Result<QString>> BootMode::waitForBootPort(QStringList portsBefore, QString portName)
{
    co_return co_await waitForBootPort(std::move(portsBefore), std::move(portName), &systemPorts());
}

QCoro::Task<Result<QString>> BootMode::enterBootMode(QString portName, QStringList portsBefore, BootPorts *ports,
                                                     BootTiming timing)
{
    int touches = 0;
    for (int attempt = 0; attempt < timing.attempts; ++attempt) {
        // A port that is not listed cannot be touched, but the attempt still waits, as the device
        // may be restarting already. Attempts and touches can therefore differ: listed only the
        // first time, the port ends as "none after 3 attempts" and "touched 1 times".
        if (ports->portNames().contains(portName)) {
            co_await ports->touch1200(portName);
            ++touches;
        }
        // Passes copies, as the next attempt needs both again. The list stays the same throughout,
        // so a port that shows up between two waits still counts as new in the second.
        Result<QString> bootPort = co_await waitForBootPort(portsBefore, portName, ports, timing);
        if (bootPort)
            co_return bootPort;
    }
    co_return noBootPort(QStringLiteral("none after %1 attempts; %2")
                             .arg(timing.attempts)
                             .arg(touches == 0
                                      ? QStringLiteral("%1 was never listed, so it was not touched").arg(portName)
                                      : QStringLiteral("%1 was touched %2 times").arg(portName).arg(touches)));
}

QCoro::Task<Result<QString>> BootMode::waitForBootPort(QStringList portsBefore, QString portName, BootPorts *ports,
                                                       BootTiming timing)
{
    // Read before the first look, so that a port already showing the boot loader's id is not
    // mistaken for one that has just changed. If no id can be read here, a later boot loader id
    // counts as a change.
    const std::optional<int> initialProductId = ports->productId(portName);
    // Checked only between looks, so the last sleep can run past it. With the defaults, three
    // attempts wait about 12 seconds in all, plus the touches.
    const QDeadlineTimer deadline(timing.wait);
    while (!deadline.hasExpired()) {
        const QStringList present = ports->portNames();
        QStringList newPorts;
        for (const QString &name : present) {
            if (!portsBefore.contains(name))
                newPorts.append(name);
        }
        if (!newPorts.isEmpty()) {
            co_await sleepPrecisely(timing.settle);
            // An Espressif port wins over list order: if COM7 and COM9 are new and only COM9 has
            // that vendor id, COM9 is returned. If neither has it, or the ids cannot be read, COM7
            // is.
            for (const QString &name : newPorts) {
                if (ports->vendorId(name) == kEspressifVendorId)
                    co_return name;
            }
            co_return newPorts.first();
        }
        // Reached only without a new name: the system may give the boot loader the application's
        // old port name, and then the product id alone tells them apart.
        if (present.contains(portName)) {
            const std::optional<int> product = ports->productId(portName);
            if (product == kBootLoaderProductId && product != initialProductId) {
                co_await sleepPrecisely(timing.settle);
                co_return portName;
            }
        }
        co_await sleepPrecisely(timing.lookInterval);
    }
    co_return noBootPort(QStringLiteral("no new port, and %1 not back as the boot loader, within %2 ms")
                             .arg(portName)
                             .arg(timing.wait.count()));
}

QCoro::Task<> BootMode::touch1200(QString portName)
{
    // The worker gets its own copy of the name, and awaiting the future leaves the calling thread
    // free meanwhile.
    QFuture<void> done = QtConcurrent::run(touchBlocking, portName);
    co_await done;
}

std::optional<int> BootMode::productId(const QString &portName)
{
    const std::optional<UsbIds> ids = usbIds(portName);
    if (!ids)
        return std::nullopt;
    return ids->product;
}

std::optional<int> BootMode::vendorId(const QString &portName)
{
    const std::optional<UsbIds> ids = usbIds(portName);
    if (!ids)
        return std::nullopt;
    return ids->vendor;
}

QStringList BootMode::portNames()
{
    return listSerialPortNames();
}

} // namespace qv
