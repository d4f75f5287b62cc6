/*
 * Collects a device's bytes piece by piece through a fixed stack buffer.
 */
#include "core/files/read_up_to.h"

#include <QIODevice>

#include <algorithm>

namespace qv {

namespace {

constexpr qint64 kPieceSize = 16 * 1024;

} // namespace

QByteArray readUpTo(QIODevice &device, qint64 maxSize)
{
    QByteArray contents;
    char piece[kPieceSize];
    while (contents.size() < maxSize) {
        const qint64 got = device.read(piece, std::min(kPieceSize, maxSize - contents.size()));
        // Both end of data and an error stop here; the bytes read so far are still returned.
        if (got <= 0)
            break;
        contents.append(piece, got);
    }
    return contents;
}

} // namespace qv
