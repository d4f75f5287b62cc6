#include "host/start_message_hold.h"

#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {

// Only one hold at a time: a message handler is process-wide.
QStringList *g_held = nullptr;

} // namespace

StartMessageHold::StartMessageHold()
    : m_previous(qInstallMessageHandler(&StartMessageHold::hold))
{
    Q_ASSERT(!g_held);
    g_held = new QStringList;
}

StartMessageHold::~StartMessageHold()
{
    qInstallMessageHandler(m_previous);
    for (const QString &line : std::as_const(*g_held))
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    delete g_held;
    g_held = nullptr;
}

void StartMessageHold::hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayLine);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held->append(qFormatLogMessage(type, context, message));
}

} // namespace qv
