#include "app/log.h"

#include <cstdio>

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
} // namespace

void logLine(const QString &line)
{
    if (std::FILE *stream = output()) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
    if (observer())
        observer()(line);
}

void setLogOutput(std::FILE *stream)
{
    output() = stream;
}

void setLogObserver(std::function<void(const QString &)> newObserver)
{
    observer() = std::move(newObserver);
}

} // namespace qv
