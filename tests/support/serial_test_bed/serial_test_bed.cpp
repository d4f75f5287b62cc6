#include "tests/support/serial_test_bed/serial_test_bed.h"

#include "tests/support/serial_test_bed/tty_driver.h"
#include "tests/support/serial_test_bed/umockdev_launcher.h"

#include <umockdev.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace qv::testbed {

namespace {

QByteArray hex4(int value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0');
}

void addFromString(UMockdevTestbed *testbed, const QByteArray &text)
{
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed, text.constData(), &error)) {
        const QByteArray message = error ? QByteArray(error->message) : QByteArray("unknown");
        g_clear_error(&error);
        qFatal("umockdev refused a device: %s", message.constData());
    }
}

} // namespace

SerialTestBed::SerialTestBed(QObject *parent)
    : QObject(parent)
{
    if (!isPreloaded())
        qFatal("SerialTestBed needs umockdev's preload; start the program through runUnderUmockdev()");

    m_testbed = umockdev_testbed_new();
    gchar *root = umockdev_testbed_get_root_dir(m_testbed);
    m_rootDir = QString::fromLocal8Bit(root);
    g_free(root);

    // libserialport skips virtual ttys, and fails to list once no tty is left at all.
    addFromString(m_testbed, "P: /devices/virtual/tty/console\nE: SUBSYSTEM=tty\n\n");
    // The default handler answers ENOTTY for every /dev node, /dev/ptmx included.
    QFile::remove(m_rootDir + QStringLiteral("/ioctl/_default"));
}

SerialTestBed::~SerialTestBed()
{
    for (const std::unique_ptr<SimulatedPort> &port : m_ports) {
        if (port->isPlugged())
            unplug(port.get());
    }
    for (const auto &[node, driver] : m_drivers)
        umockdev_testbed_detach_ioctl(m_testbed, ("/dev/" + node.toLocal8Bit()).constData(), nullptr);
    g_object_unref(m_testbed);
    m_ports.clear();
    m_drivers.clear();
}

std::shared_ptr<TtyDriver> SerialTestBed::driverFor(const QString &node)
{
    std::shared_ptr<TtyDriver> &driver = m_drivers[node];
    if (!driver) {
        driver = std::make_shared<TtyDriver>();
        GError *error = nullptr;
        const QByteArray devPath = "/dev/" + node.toLocal8Bit();
        if (!umockdev_testbed_attach_ioctl(m_testbed, devPath.constData(), driver->handler(), &error)) {
            const QByteArray message = error ? QByteArray(error->message) : QByteArray("unknown");
            g_clear_error(&error);
            qFatal("umockdev could not take the ioctls of %s: %s", devPath.constData(), message.constData());
        }
    }
    return driver;
}

SimulatedPort *SerialTestBed::plug(const PortDescriptor &descriptor)
{
    // The handler comes first, so that the program can never open the node without it.
    std::shared_ptr<TtyDriver> driver = driverFor(descriptor.node);
    driver->plugIn();

    // The node is a pty of our own rather than umockdev's, which cannot
    // bring back a node name it has removed once.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char slaveName[64] = {};
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0
        || ptsname_r(master, slaveName, sizeof slaveName) != 0)
        qFatal("SerialTestBed could not make a pty");
    // A master reports the hang-up only once its slave has been closed; a
    // fresh pty must look the same as one whose program went away.
    const int slave = ::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave >= 0)
        ::close(slave);
    QDir().mkpath(m_rootDir + QStringLiteral("/dev"));
    const QByteArray nodePath = (m_rootDir + QStringLiteral("/dev/") + descriptor.node).toLocal8Bit();
    if (symlink(slaveName, nodePath.constData()) != 0)
        qFatal("SerialTestBed could not link %s: %s", nodePath.constData(), strerror(errno));

    struct stat node;
    if (stat(slaveName, &node) != 0)
        qFatal("SerialTestBed could not stat %s: %s", slaveName, strerror(errno));
    QStringList sysPaths = addSysfsEntries(descriptor, node.st_rdev);
    m_ports.push_back(std::make_unique<SimulatedPort>(descriptor, master, std::move(driver), std::move(sysPaths)));
    return m_ports.back().get();
}

QStringList SerialTestBed::addSysfsEntries(const PortDescriptor &descriptor, dev_t ttyDevice)
{
    const int slot = m_nextSlot++;
    const QByteArray node = descriptor.node.toLocal8Bit();
    // The node's device number, as umockdev reports it, is the pty's own, so
    // that a program can match the node to the descriptors in /proc/*/fd.
    const QByteArray dev =
        "A: dev=" + QByteArray::number(major(ttyDevice)) + ":" + QByteArray::number(minor(ttyDevice)) + "\n";
    const QByteArray ttyEntry = "E: DEVNAME=/dev/" + node + "\nE: SUBSYSTEM=tty\n" + dev;

    if (!descriptor.isUsb()) {
        const QByteArray parent = "/devices/platform/serial-test." + QByteArray::number(slot);
        const QByteArray tty = parent + "/tty/" + node;
        addFromString(m_testbed, "P: " + parent
                                     + "\nE: SUBSYSTEM=platform\n\n"
                                       "P: "
                                     + tty + "\n" + ttyEntry + "L: device=../../../serial-test."
                                     + QByteArray::number(slot) + "\n\n");
        return {QStringLiteral("/sys") + QString::fromLocal8Bit(tty),
                QStringLiteral("/sys") + QString::fromLocal8Bit(parent)};
    }

    const QByteArray usbName = "1-" + QByteArray::number(slot);
    const QByteArray device = "/devices/pci0000:00/usb1/" + usbName;
    const QByteArray interface = device + "/" + usbName + ":1.0";
    const QByteArray tty = interface + "/tty/" + node;
    QByteArray text = "P: " + device
                      + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
                        "A: idVendor="
                      + hex4(*descriptor.vendorId)
                      + "\n"
                        "A: idProduct="
                      + hex4(descriptor.productId.value_or(0)) + "\n";
    if (descriptor.product)
        text += "A: product=" + descriptor.product->toUtf8() + "\n";
    text += "A: manufacturer=" + descriptor.manufacturer.toUtf8() + "\n"
            "A: serial=" + descriptor.serial.toUtf8() + "\n"
            "A: busnum=1\nA: devnum=" + QByteArray::number(slot + 1) + "\n\n"
            "P: " + interface + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n\n"
            "P: " + tty + "\n" + ttyEntry + "L: device=../../../" + usbName + ":1.0\n\n";
    addFromString(m_testbed, text);
    // Removed child first: a parent removed alone leaves a ghost port behind.
    return {QStringLiteral("/sys") + QString::fromLocal8Bit(tty),
            QStringLiteral("/sys") + QString::fromLocal8Bit(interface),
            QStringLiteral("/sys") + QString::fromLocal8Bit(device)};
}

int SerialTestBed::openPortDescriptors()
{
    int count = 0;
    const QFileInfoList entries =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.symLinkTarget().startsWith(QStringLiteral("/dev/pts/")))
            ++count;
    }
    return count;
}

void SerialTestBed::unplug(SimulatedPort *port)
{
    if (!port || !port->isPlugged())
        return;
    // As the kernel does: the open port hangs up before the removal is
    // announced. umockdev announces an added device by itself, a removed one
    // only when asked, and only while its entry is still there.
    m_drivers.at(port->descriptor().node)->pullOut();
    port->hangUp();
    for (const QString &sysPath : port->sysPaths()) {
        umockdev_testbed_uevent(m_testbed, sysPath.toLocal8Bit().constData(), "remove");
        umockdev_testbed_remove_device(m_testbed, sysPath.toLocal8Bit().constData());
    }
    QFile::remove(m_rootDir + QStringLiteral("/dev/") + port->descriptor().node);
}

} // namespace qv::testbed
