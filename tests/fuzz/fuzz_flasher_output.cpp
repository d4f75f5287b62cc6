// esptool's output fed to the line splitter once whole and once cut at
// arbitrary places: both must give the same lines, none holding a line
// terminator. The same bytes also go through the image check.
//
// Input: one byte n, then n % 16 cut lengths (each byte + 1), then the output.

#include "core/update/flasher.h"
#include "core/update/line_splitter.h"

#include <cstdint>
#include <cstdlib>

namespace {

QStringList allLines(qv::LineSplitter &splitter, QStringList lines)
{
    if (const std::optional<QString> last = splitter.finish())
        lines.append(*last);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool isS3Image = size >= 14 && data[0] == 0xE9 && data[12] + 256 * data[13] == 9;
    if (qv::Flasher::matchesChip(bytes) != isS3Image)
        std::abort();

    const size_t cutCount = std::min<size_t>(data[0] % 16, size - 1);
    const uint8_t *cuts = data + 1;
    const QByteArray output = bytes.mid(qsizetype(1 + cutCount));

    qv::LineSplitter whole;
    const QStringList expected = allLines(whole, whole.feed(output));

    qv::LineSplitter pieces;
    QStringList lines;
    size_t next = 0;
    for (qsizetype at = 0; at < output.size();) {
        const qsizetype length = cutCount ? qsizetype(cuts[next++ % cutCount]) + 1 : output.size();
        lines += pieces.feed(output.mid(at, length));
        at += length;
    }
    lines = allLines(pieces, lines);

    if (lines != expected)
        std::abort();
    for (const QString &line : lines) {
        if (line.contains(u'\n') || line.contains(u'\r'))
            std::abort();
    }
    return 0;
}
