/*
 * Queues each call on the application's event loop and answers it there, holding the handler table
 * only weakly so that calls outliving the endpoint are dropped.
 */
#include "channel/message_endpoint.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace qv {

MessageEndpoint::MessageEndpoint()
    : m_handlers(std::make_shared<QHash<QString, Handler>>())
{
}

MessageEndpoint::~MessageEndpoint() = default;

void MessageEndpoint::setHandler(const QString &channel, Handler handler)
{
    if (handler)
        m_handlers->insert(channel, std::move(handler));
    else
        m_handlers->remove(channel);
}

void MessageEndpoint::send(const QString &channel, const MethodCall &call, Reply reply)
{
    std::weak_ptr<QHash<QString, Handler>> handlers = m_handlers;
    auto deliver = [handlers, channel, call, reply = std::move(reply)] {
        const auto live = handlers.lock();
        if (!live)
            return;
        // Looked up at delivery, so a handler set after send() still answers. The copy stays valid
        // if the handler replaces or removes itself while running.
        const Handler handler = live->value(channel);
        const MethodResult result = handler ? handler(call) : MethodResult::notImplemented();
        if (reply)
            reply(result);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(deliver), Qt::QueuedConnection);
}

} // namespace qv
