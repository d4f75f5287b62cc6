#include "core/log.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QThread>

#include <cstring>

namespace qv {

Q_LOGGING_CATEGORY(logBoot, "qv.boot", QtInfoMsg)
Q_LOGGING_CATEGORY(logConnect, "qv.connect", QtInfoMsg)
Q_LOGGING_CATEGORY(logHistory, "qv.history", QtInfoMsg)
Q_LOGGING_CATEGORY(logRx, "qv.rx", QtInfoMsg)
Q_LOGGING_CATEGORY(logSerial, "qv.serial", QtInfoMsg)
Q_LOGGING_CATEGORY(logTick, "qv.tick", QtInfoMsg)
Q_LOGGING_CATEGORY(logUpdate, "qv.update", QtInfoMsg)
Q_LOGGING_CATEGORY(logWindow, "qv.window", QtInfoMsg)

namespace {

constexpr char ownPrefix[] = "qv.";

// Qt's own handler, and the one that ours last replaced: a test framework
// installs its own over ours, and ours goes back on top of it while a test
// observes the log.
QtMessageHandler qtDefaultHandler = nullptr;
QtMessageHandler replacedHandler = nullptr;

std::function<void(const QString &)> &observer()
{
    static std::function<void(const QString &)> instance;
    return instance;
}

std::FILE *&output()
{
    static std::FILE *stream = stdout;
    return stream;
}

// Writes the line and its break without flushing; false when lines are
// dropped. One call, so that lines from the reader thread and the UI thread
// never interleave: stdio locks the stream per call.
bool write(const QString &line)
{
    std::FILE *stream = output();
    if (!stream)
        return false;
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    return true;
}

void flushOutput()
{
    if (std::FILE *stream = output())
        std::fflush(stream);
}

// Flushes the output whenever this thread's event loop is about to wait;
// true once that is arranged.
bool flushBeforeWaiting()
{
    thread_local QPointer<QAbstractEventDispatcher> hooked;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher)
        return false;
    if (hooked != dispatcher) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &flushOutput);
        hooked = dispatcher;
    }
    return true;
}

// "qv.connect" gives "[CONNECT] ".
QString tagOf(const char *category)
{
    return QLatin1Char('[') + QString::fromLatin1(category + sizeof(ownPrefix) - 1).toUpper() + QLatin1String("] ");
}

void writeOwnLine(const char *category, const QString &message)
{
    const QString line = tagOf(category) + message;
    const bool flood = std::strcmp(category, logRx().categoryName()) == 0;
    if (write(line) && (!flood || !flushBeforeWaiting()))
        flushOutput();
    if (observer())
        observer()(line);
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && std::strncmp(context.category, ownPrefix, sizeof(ownPrefix) - 1) == 0) {
        writeOwnLine(context.category, message);
        return;
    }
    if (replacedHandler != qtDefaultHandler) {
        replacedHandler(type, context, message);
        return;
    }
    // Qt's own messages join the log while there is one; a fatal one still
    // reaches Qt's handler, which ends the program.
    if (type != QtFatalMsg && write(QStringLiteral("[QT] ") + qFormatLogMessage(type, context, message)))
        flushOutput();
    else
        qtDefaultHandler(type, context, message);
}

void installHandler()
{
    const QtMessageHandler replaced = qInstallMessageHandler(handleMessage);
    if (!qtDefaultHandler)
        qtDefaultHandler = replaced;
    if (replaced != handleMessage)
        replacedHandler = replaced;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(installHandler)

void setLogOutput(std::FILE *stream)
{
    flushOutput();
    output() = stream;
}

void setLogObserver(std::function<void(const QString &)> newObserver)
{
    observer() = std::move(newObserver);
    if (observer()) {
        installHandler();
    } else if (replacedHandler != qtDefaultHandler) {
        qInstallMessageHandler(replacedHandler);
        replacedHandler = qtDefaultHandler;
    }
}

} // namespace qv
