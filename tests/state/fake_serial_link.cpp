/*
 * Implements an in-memory port that records written lines, and a backend that lists one fixed port
 * and opens it under any name.
 */
#include "tests/state/fake_serial_link.h"

#include <QMetaObject>

namespace qv::test {

bool FakeConnection::write(const QByteArray &bytes)
{
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.isEmpty())
            writtenLines.append(QString::fromUtf8(line));
    }
    // The reply is queued, so write returns before data arrives; the test needs a running event
    // loop to see it.
    if (bytes == "CONFIG\n")
        QMetaObject::invokeMethod(
            this, [this] { receive("{}\n"); }, Qt::QueuedConnection);
    return true;
}

QCoro::Task<void> FakeConnection::close()
{
    Q_EMIT dataEnded();
    co_return;
}

QList<SerialPortInfo> FakeBackend::listPorts()
{
    return {
        SerialPortInfo{QStringLiteral("fake0"), QStringLiteral("QV-USB"), QStringLiteral("QV-USB"), 0x303A, 0x8161}};
}

QCoro::Task<PortOpenResult> FakeBackend::open(QString portName)
{
    Q_UNUSED(portName);
    auto opened = std::make_unique<FakeConnection>();
    connection = opened.get();
    co_return PortOpenResult{std::move(opened), std::nullopt};
}

} // namespace qv::test
