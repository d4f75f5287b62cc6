/*
 * Plays the kernel's part for a simulated serial port: ioctls that arrive through umockdev's
 * handler are either answered from the stored modem bits or passed on to the real descriptor. The
 * test changes presence, refusal and line state from its own thread while ioctls are answered on
 * umockdev's, and both sides meet in the fields under m_mutex. A new driver counts as unplugged,
 * so plugIn() has to come before modem ioctls succeed.
 */
#include "tests/support/serial_test_bed/tty_driver.h"

#include <umockdev.h>

#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>

namespace qv::testbed {

TtyDriver::TtyDriver()
    : m_handler(umockdev_ioctl_base_new())
{
    g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&TtyDriver::handleIoctl), this);
}

TtyDriver::~TtyDriver()
{
    // Dropping our reference need not destroy the handler if another holder remains; without the
    // disconnect it would call back into a destroyed object.
    g_signal_handlers_disconnect_by_data(m_handler, this);
    g_object_unref(m_handler);
}

void TtyDriver::plugIn()
{
    std::lock_guard lock(m_mutex);
    m_present = true;
    m_refusingOpen = false;
    m_modemBits = 0;
}

void TtyDriver::pullOut()
{
    std::lock_guard lock(m_mutex);
    m_present = false;
    m_modemBits = 0;
}

void TtyDriver::setRefusingOpen(bool refusing)
{
    std::lock_guard lock(m_mutex);
    m_refusingOpen = refusing;
}

int TtyDriver::modemBits() const
{
    std::lock_guard lock(m_mutex);
    return m_modemBits;
}

void TtyDriver::setModemIoctlObserver(std::function<void()> observer)
{
    std::lock_guard lock(m_mutex);
    m_modemIoctlObserver = std::move(observer);
}

void TtyDriver::dropModemLines()
{
    std::lock_guard lock(m_mutex);
    m_modemBits = 0;
}

// TRUE tells umockdev that the request is dealt with, so each path completes the client once
// before returning it.
int TtyDriver::handleIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, void *self)
{
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    if (static_cast<TtyDriver *>(self)->answerModemIoctl(client, request))
        return TRUE;

    // Everything else (TIOCINQ, ...) is the pty's business. Without this,
    // umockdev answers ENOTTY and libserialport gives up.
    int error = 0;
    const int result = umockdev_ioctl_client_execute(client, &error, nullptr);
    umockdev_ioctl_client_complete(client, result, error);
    return TRUE;
}

bool TtyDriver::answerModemIoctl(UMockdevIoctlClient *client, unsigned long request)
{
    if (request != TIOCMGET && request != TIOCMSET && request != TIOCMBIS && request != TIOCMBIC)
        return false;

    std::lock_guard lock(m_mutex);
    if (!m_present || m_refusingOpen) {
        // Absence wins over refusal: a port pulled out while it refuses gives EIO, not EBUSY.
        umockdev_ioctl_client_complete(client, -1, m_present ? EBUSY : EIO);
        return true;
    }

    // Runs with m_mutex held, and std::mutex is not recursive: the observer must not call
    // modemBits() or another locking method of this object.
    if (m_modemIoctlObserver)
        m_modemIoctlObserver();

    GError *error = nullptr;
    // The ioctl's argument is a pointer into the client's memory, so the int behind it is fetched
    // through umockdev before use.
    UMockdevIoctlData *argument =
        umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, sizeof(int), &error);
    if (!argument) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return true;
    }

    int value = 0;
    std::memcpy(&value, argument->data, sizeof value);
    switch (request) {
    case TIOCMGET:
        value = m_modemBits;
        umockdev_ioctl_data_update(argument, 0, reinterpret_cast<guint8 *>(&value), sizeof value);
        break;
    case TIOCMSET: m_modemBits = value; break;
    // With only DTR (2) set, TIOCMBIS with RTS (4) gives 6, and TIOCMBIC with DTR then leaves 4.
    case TIOCMBIS: m_modemBits |= value; break;
    case TIOCMBIC: m_modemBits &= ~value; break;
    }
    umockdev_ioctl_data_unref(argument);
    umockdev_ioctl_client_complete(client, 0, 0);
    return true;
}

} // namespace qv::testbed
