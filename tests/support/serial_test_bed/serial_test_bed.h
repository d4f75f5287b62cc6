#pragma once

#include "tests/support/serial_test_bed/port_descriptor.h"
#include "tests/support/serial_test_bed/simulated_port.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <sys/types.h>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;

namespace qv::testbed {

class TtyDriver;

// A umockdev test bed in which the real libserialport lists, opens,
// configures, reads, writes and loses simulated serial ports. Ports can be
// plugged and unplugged at any time, also under a name that was used before.
// The process must run with umockdev's preload (see runUnderUmockdev).
class SerialTestBed : public QObject {
    Q_OBJECT

public:
    explicit SerialTestBed(QObject *parent = nullptr);
    // Unplugs what is still plugged and removes the test bed's files.
    ~SerialTestBed() override;

    // The port is listed, and can be opened, when this returns. The port
    // stays owned by the test bed; the pointer stays valid after an unplug.
    SimulatedPort *plug(const PortDescriptor &descriptor);
    // Gone the way a USB disconnect goes: no longer listed, the program's
    // open port hangs up and its modem ioctls fail.
    void unplug(SimulatedPort *port);

    QString rootDir() const { return m_rootDir; }

    // How many descriptors of this process hold a simulated port open; the
    // test bed's own ends are not counted.
    static int openPortDescriptors();

private:
    std::shared_ptr<TtyDriver> driverFor(const QString &node);
    QStringList addSysfsEntries(const PortDescriptor &descriptor, dev_t ttyDevice);

    UMockdevTestbed *m_testbed = nullptr;
    QString m_rootDir;
    std::map<QString, std::shared_ptr<TtyDriver>> m_drivers;
    std::vector<std::unique_ptr<SimulatedPort>> m_ports;
    int m_nextSlot = 1;
};

} // namespace qv::testbed
