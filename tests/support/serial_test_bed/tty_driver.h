#pragma once

#include <functional>
#include <mutex>

typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;

namespace qv::testbed {

// The driver side of one simulated /dev node: answers the modem-control
// ioctls that umockdev forwards and remembers the DTR and RTS lines.
// The handler runs on umockdev's own thread, so the state is locked.
class TtyDriver {
public:
    TtyDriver();
    ~TtyDriver();
    TtyDriver(const TtyDriver &) = delete;
    TtyDriver &operator=(const TtyDriver &) = delete;

    UMockdevIoctlBase *handler() const { return m_handler; }

    // A freshly plugged device: present, modem lines low.
    void plugIn();
    // Modem ioctls fail with EIO from now on, as on an unplugged USB device.
    void pullOut();
    // While set, modem ioctls fail with EBUSY, so that opening the port fails.
    void setRefusingOpen(bool refusing);
    int modemBits() const;
    // Called on umockdev's thread at each modem ioctl of a present port,
    // while the program still waits in it: settings it made just before
    // (the touch's 1200 baud, which its close may undo) can be seen there.
    void setModemIoctlObserver(std::function<void()> observer);
    // The host closed the port; the line drops as with HUPCL.
    void dropModemLines();

private:
    static int handleIoctl(UMockdevIoctlBase *handler, UMockdevIoctlClient *client, void *self);
    bool answerModemIoctl(UMockdevIoctlClient *client, unsigned long request);

    UMockdevIoctlBase *m_handler = nullptr;
    mutable std::mutex m_mutex;
    bool m_present = false;
    bool m_refusingOpen = false;
    int m_modemBits = 0;
    std::function<void()> m_modemIoctlObserver;
};

} // namespace qv::testbed
