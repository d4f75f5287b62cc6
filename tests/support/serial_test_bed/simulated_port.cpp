/*
 * Runs the master end of a pty on a thread of its own. The pump watches whether the program holds
 * the other end open, hands its bytes and speed changes to the Qt thread as queued calls, and
 * writes out what sendToHost() left in m_outbox. A mutex guards the outbox and the speed records,
 * atomics carry the open and stop flags, and an eventfd cuts the pump's waits short. The thread
 * must be joined before the master is closed, because it uses that descriptor without a lock.
 */
#include "tests/support/serial_test_bed/simulated_port.h"

#include "tests/support/serial_test_bed/tty_driver.h"

#include <QMetaObject>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace qv::testbed {

namespace {

// A speed change alone does not end the poll, so this limit is what makes the pump look for one
// regularly.
constexpr int openPollMs = 10;
constexpr int closedPollMs = 5;

int baudRateOf(speed_t code)
{
    struct Entry {
        speed_t code;
        int rate;
    };
    static constexpr Entry table[] = {
        {B50, 50},       {B75, 75},         {B110, 110},       {B134, 134},       {B150, 150},
        {B200, 200},     {B300, 300},       {B600, 600},       {B1200, 1200},     {B1800, 1800},
        {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
        {B57600, 57600}, {B115200, 115200}, {B230400, 230400}, {B460800, 460800}, {B921600, 921600},
    };
    for (const Entry &entry : table) {
        if (entry.code == code)
            return entry.rate;
    }
    // A speed outside the table is still recorded and signalled, as -1.
    return -1;
}

// On Linux, tcgetattr on the master reports the settings of the program's end. A failed read
// returns 0, the same value as B0, and noteBaudRate() ignores both.
speed_t speedCodeOf(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        return 0;
    return cfgetospeed(&settings);
}

} // namespace

SimulatedPort::SimulatedPort(PortDescriptor descriptor, int masterFd, std::shared_ptr<TtyDriver> driver,
                             QStringList sysPaths, QObject *parent)
    : QObject(parent)
    , m_descriptor(std::move(descriptor))
    , m_masterFd(masterFd)
    , m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_driver(std::move(driver))
    , m_sysPaths(std::move(sysPaths))
{
    // The pump reads until nothing is left and writes until the pty is full; on a blocking
    // descriptor either loop could stall the thread, and hangUp() would wait in join().
    fcntl(m_masterFd, F_SETFL, fcntl(m_masterFd, F_GETFL) | O_NONBLOCK);
    // The fresh pty's default speed is not something the program set.
    m_lastSpeedCode = speedCodeOf(m_masterFd);
    // A speed set and undone between two looks of the pump is still seen.
    m_driver->setModemIoctlObserver([this] { noteBaudRate(); });
    // Started here and not in the initialiser list: the stop flag, mutex and outbox are declared
    // after m_thread and must exist before the pump runs.
    m_thread = std::thread([this] { pump(); });
    pthread_setname_np(m_thread.native_handle(), "testbed-pump");
}

SimulatedPort::~SimulatedPort()
{
    hangUp();
    ::close(m_wakeFd);
}

bool SimulatedPort::dtr() const
{
    return m_driver->modemBits() & TIOCM_DTR;
}

bool SimulatedPort::rts() const
{
    return m_driver->modemBits() & TIOCM_RTS;
}

std::optional<int> SimulatedPort::baudRate() const
{
    std::lock_guard lock(m_mutex);
    if (m_baudRates.isEmpty())
        return std::nullopt;
    return m_baudRates.last();
}

QList<int> SimulatedPort::observedBaudRates() const
{
    std::lock_guard lock(m_mutex);
    return m_baudRates;
}

std::optional<LineSettings> SimulatedPort::lineSettings() const
{
    termios settings{};
    if (m_masterFd < 0 || tcgetattr(m_masterFd, &settings) != 0)
        return std::nullopt;
    LineSettings line;
    switch (settings.c_cflag & CSIZE) {
    case CS5: line.dataBits = 5; break;
    case CS6: line.dataBits = 6; break;
    case CS7: line.dataBits = 7; break;
    default: line.dataBits = 8; break;
    }
    line.parity = settings.c_cflag & PARENB;
    line.stopBits = (settings.c_cflag & CSTOPB) ? 2 : 1;
    line.rtsCts = settings.c_cflag & CRTSCTS;
    // True when flow control is on in either direction.
    line.xonXoff = settings.c_iflag & (IXON | IXOFF);
    return line;
}

void SimulatedPort::setRefusingOpen(bool refusing)
{
    m_driver->setRefusingOpen(refusing);
}

void SimulatedPort::sendToHost(const QByteArray &bytes)
{
    if (!m_hostOpen || bytes.isEmpty())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_outbox.append(bytes);
    }
    wake();
}

void SimulatedPort::hangUp()
{
    if (m_masterFd < 0)
        return;
    // The observer reads m_masterFd too, so it is removed before the descriptor is closed.
    m_driver->setModemIoctlObserver(nullptr);
    // Set before the wake-up, so that the pump finds it when its wait ends.
    m_stopping = true;
    wake();
    m_thread.join();
    // Closing the master hangs up the program's end, as a USB disconnect does.
    ::close(m_masterFd);
    m_masterFd = -1;
    // No hostClosed() is raised for this, since only the pump raises it and the pump has ended.
    m_hostOpen = false;
}

void SimulatedPort::wake()
{
    // An eventfd takes an 8-byte number and adds it to its counter, so several wake-ups in a row
    // are cleared by a single read.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

void SimulatedPort::pump()
{
    bool open = false;
    while (!m_stopping) {
        pollfd wakeOnly{m_wakeFd, POLLIN, 0};
        if (!open) {
            // The master reports a hang-up for as long as nobody holds the
            // other end, so it cannot be waited on.
            poll(&wakeOnly, 1, closedPollMs);
        } else {
            // POLLOUT is asked for only with bytes waiting; a master with room is writable at
            // once, and the loop would spin.
            const bool pendingOutput = [this] {
                std::lock_guard lock(m_mutex);
                return !m_outbox.isEmpty();
            }();
            pollfd fds[2] = {{m_masterFd, short(POLLIN | (pendingOutput ? POLLOUT : 0)), 0}, wakeOnly};
            poll(fds, 2, openPollMs);
        }
        uint64_t drained = 0;
        // Emptied before the outbox is looked at: bytes queued after this point raise the counter
        // again and end the next wait at once.
        [[maybe_unused]] const ssize_t count = ::read(m_wakeFd, &drained, sizeof drained);
        if (m_stopping)
            break;
        open = pollHostSide(open);
    }
}

bool SimulatedPort::pollHostSide(bool wasOpen)
{
    pollfd master{m_masterFd, POLLIN, 0};
    // A zero timeout only samples the state; POLLHUP is reported without being asked for.
    poll(&master, 1, 0);
    const bool open = !(master.revents & POLLHUP);

    // Reading comes before the open and close handling, so the last bytes of a program that has
    // just closed the port are queued ahead of hostClosed(). For the same reason its first bytes
    // can arrive ahead of hostOpened().
    readFromHost();
    noteBaudRate();

    if (open && !wasOpen) {
        m_hostOpen = true;
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT hostOpened(); }, Qt::QueuedConnection);
    } else if (!open && wasOpen) {
        m_hostOpen = false;
        m_driver->dropModemLines();
        {
            std::lock_guard lock(m_mutex);
            // Otherwise the next program to open the port would receive bytes meant for the last
            // one.
            m_outbox.clear();
        }
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT hostClosed(); }, Qt::QueuedConnection);
    }
    if (open)
        writeToHost();
    return open;
}

void SimulatedPort::readFromHost()
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_masterFd, buffer, sizeof buffer);
        // Ends the loop both when no bytes are left and when the read fails because the other end
        // is closed.
        if (count <= 0)
            return;
        QByteArray bytes(buffer, count);
        QMetaObject::invokeMethod(
            this, [this, bytes] { Q_EMIT hostBytes(bytes); }, Qt::QueuedConnection);
    }
}

void SimulatedPort::writeToHost()
{
    std::lock_guard lock(m_mutex);
    while (!m_outbox.isEmpty()) {
        const ssize_t count = ::write(m_masterFd, m_outbox.constData(), size_t(m_outbox.size()));
        if (count <= 0)
            return; // full: the rest goes when the program has read some
        // A write may take only part: of 10 queued bytes with 6 accepted, the last 4 stay in front
        // for the next try.
        m_outbox.remove(0, count);
    }
}

void SimulatedPort::noteBaudRate()
{
    const speed_t code = speedCodeOf(m_masterFd);
    if (code == 0)
        return;
    // Both the pump and the modem ioctl observer come here, so comparing and storing happen under
    // one lock and a change is recorded once. Starting from 38400, setting 9600 twice adds one
    // entry, while 9600, 1200, 9600 adds three if each is seen.
    std::lock_guard lock(m_mutex);
    if (code == m_lastSpeedCode)
        return;
    m_lastSpeedCode = code;
    const int rate = baudRateOf(code);
    m_baudRates.append(rate);
    QMetaObject::invokeMethod(
        this, [this, rate] { Q_EMIT baudRateChanged(rate); }, Qt::QueuedConnection);
}

} // namespace qv::testbed
