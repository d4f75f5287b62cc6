#pragma once

#include "channel/method_call.h"
#include "channel/method_result.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace qv {

// Carries method calls between the host and App by channel name. Calls are
// delivered on a later turn of the event loop, like a message crossing
// between the two sides; the caller never waits.
class MessageEndpoint {
public:
    using Handler = std::function<MethodResult(const MethodCall &)>;
    using Reply = std::function<void(const MethodResult &)>;

    MessageEndpoint();
    ~MessageEndpoint();
    MessageEndpoint(const MessageEndpoint &) = delete;
    MessageEndpoint &operator=(const MessageEndpoint &) = delete;

    // An empty handler removes the channel's handler.
    void setHandler(const QString &channel, Handler handler);
    // Without a handler the answer is "not implemented". A reply still
    // pending when the endpoint is destroyed is dropped.
    void send(const QString &channel, const MethodCall &call, Reply reply = {});

private:
    std::shared_ptr<QHash<QString, Handler>> m_handlers;
};

} // namespace qv
