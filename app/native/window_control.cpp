/*
 * Passes resize requests to the host over a message endpoint that it borrows and does not own.
 * Whoever attached the endpoint must detach it with null before destroying it, since the pointer
 * is kept for the whole process.
 */
#include "app/native/window_control.h"

#include "channel/message_endpoint.h"
#include "channel/window_control_channel.h"
#include "core/log.h"

#include <QVariantMap>

namespace qv {

namespace {

MessageEndpoint *g_endpoint = nullptr;

// Nobody waits for the answer, but a failing host must still leave a trace.
void logFailure(const MethodResult &result)
{
    // A successful answer matches neither branch and leaves no log line.
    if (result.kind == MethodResult::Kind::error)
        qCInfo(logWindow).noquote()
            << QStringLiteral("resizeToPercent failed: %1: %2").arg(result.errorCode, result.errorMessage);
    else if (result.kind == MethodResult::Kind::notImplemented)
        qCInfo(logWindow) << "resizeToPercent is not implemented by the host";
}

} // namespace

void WindowControl::attach(MessageEndpoint *endpoint)
{
    g_endpoint = endpoint;
}

void WindowControl::resizeToPercent(double fraction)
{
    if (!g_endpoint)
        return;
    // Despite the key's name the value is the fraction itself: half the screen is sent as 0.5, not
    // as 50.
    const QVariantMap arguments{{QString(windowControlChannel::percentKey), fraction}};
    g_endpoint->send(QString(windowControlChannel::name),
                     MethodCall{QString(windowControlChannel::resizeToPercentMethod), arguments}, logFailure);
}

} // namespace qv
