// The receive step's framing, fed the same bytes once whole and once cut at
// arbitrary places: both must give the same lines, each trimmed, not empty
// and without a line break.
//
// Input: one byte n, then n % 16 cut lengths (each byte + 1), then the stream.

#include "core/serial/receive_buffer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t cutCount = std::min<size_t>(data[0] % 16, size - 1);
    const uint8_t *cuts = data + 1;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1 + cutCount), qsizetype(size - 1 - cutCount));

    qv::ReceiveBuffer whole;
    const QStringList expected = whole.feed(stream);

    qv::ReceiveBuffer pieces;
    QStringList lines;
    size_t next = 0;
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype length = cutCount ? qsizetype(cuts[next++ % cutCount]) + 1 : stream.size();
        lines += pieces.feed(stream.mid(at, length));
        at += length;
    }

    if (lines != expected)
        std::abort();
    for (const QString &line : lines) {
        if (line.isEmpty() || line.contains(u'\n') || line != line.trimmed())
            std::abort();
    }
    return 0;
}
