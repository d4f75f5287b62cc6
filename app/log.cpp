#include "app/log.h"

#include <cstdio>

namespace qv {

namespace {
std::function<void(const QString &)> &observer()
{
    static std::function<void(const QString &)> instance;
    return instance;
}
} // namespace

void logLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (observer())
        observer()(line);
}

void setLogObserver(std::function<void(const QString &)> newObserver)
{
    observer() = std::move(newObserver);
}

} // namespace qv
