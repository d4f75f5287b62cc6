/*
 * Queues Qt's messages in g_held from construction to destruction, then replays them in order
 * through the former handler; a fatal message prints g_noDisplayLine and ends the process at once.
 */
#include "host/start_message_hold.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {

// QMessageLogContext carries bare pointers that need not stay valid after the handler returns, so
// the strings are copied.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Only one hold at a time: a message handler is process-wide.
QList<HeldMessage> *g_held = nullptr;
QByteArray g_noDisplayLine;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", g_noDisplayLine.constData());
        std::fflush(stderr);
        // Returning would let Qt abort; _Exit also skips static destructors and atexit handlers.
        std::_Exit(1);
    }
    g_held->append({type, context.file, context.line, context.function, context.category, message});
}

} // namespace

StartMessageHold::StartMessageHold(const QString &noDisplayLine)
    : m_previous(qInstallMessageHandler(&hold))
{
    Q_ASSERT(!g_held);
    g_held = new QList<HeldMessage>;
    g_noDisplayLine = noDisplayLine.toLocal8Bit();
}

StartMessageHold::~StartMessageHold()
{
    // The former handler goes back first; otherwise the replayed messages would come to hold again
    // and grow the list being walked.
    qInstallMessageHandler(m_previous);
    for (const HeldMessage &message : std::as_const(*g_held)) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete g_held;
    g_held = nullptr;
}

} // namespace qv
