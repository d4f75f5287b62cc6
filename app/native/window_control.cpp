#include "app/native/window_control.h"

#include "channel/message_endpoint.h"
#include "channel/window_control_channel.h"

#include <QVariantMap>

namespace qv {

namespace {
MessageEndpoint *g_endpoint = nullptr;
}

void WindowControl::attach(MessageEndpoint *endpoint)
{
    g_endpoint = endpoint;
}

void WindowControl::resizeToPercent(double fraction)
{
    if (!g_endpoint)
        return;
    const QVariantMap arguments{{QString(windowControlChannel::percentKey), fraction}};
    g_endpoint->send(QString(windowControlChannel::name),
                     MethodCall{QString(windowControlChannel::resizeToPercentMethod), arguments});
}

} // namespace qv
