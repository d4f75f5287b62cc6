/*
 * Sends each log line to a C stream and to an optional observer. logLine() flushes at once, while
 * logFrequentLine() leaves the flush to the thread's event dispatcher if there is one. Stream and
 * observer are shared by the whole process, and the observer gets its line even when output is
 * dropped.
 */
#include "app/log.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QThread>

namespace qv {

namespace {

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

// Writes the line without flushing; false when lines are dropped.
bool write(const QString &line)
{
    std::FILE *stream = output();
    if (!stream)
        return false;
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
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
    // One hook per thread: the weak pointer prevents a second connection to the same dispatcher,
    // and turns null when that dispatcher dies, so its successor is hooked anew.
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

} // namespace

void logLine(const QString &line)
{
    if (write(line))
        flushOutput();
    if (observer())
        observer()(line);
}

void logFrequentLine(const QString &line)
{
    // A dropped line needs no flush, so the dispatcher is not even looked up for it.
    if (write(line) && !flushBeforeWaiting())
        flushOutput();
    if (observer())
        observer()(line);
}

void setLogOutput(std::FILE *stream)
{
    // Lines still buffered belong to the old stream; after the swap, flushOutput() would no longer
    // reach it.
    flushOutput();
    output() = stream;
}

void setLogObserver(std::function<void(const QString &)> newObserver)
{
    observer() = std::move(newObserver);
}

} // namespace qv
