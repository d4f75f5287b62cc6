/*
 * Turns chunks of whatever size into whole lines by carrying the unfinished tail from one feed()
 * to the next. Each call first ends the lines whose "\n" is in the chunk, then stores what follows
 * the last one. The discarding flag outlives the call, so the rest of an overlong line is skipped
 * up to its "\n".
 */
#include "core/serial/receive_buffer.h"

#include "core/log.h"

#include <QString>

namespace qv {

namespace {

// A device that streams without line breaks must not grow the buffer without
// limit: a line longer than this is dropped.
constexpr qsizetype maxLineLength = 1024 * 1024;

void logDroppedLine()
{
    qCInfo(logRx) << "dropped a line longer than 1 MiB";
}

} // namespace

QStringList ReceiveBuffer::feed(const QByteArray &chunk)
{
    QStringList lines;
    qsizetype lineStart = 0;
    for (qsizetype end = chunk.indexOf('\n'); end >= 0; end = chunk.indexOf('\n', lineStart)) {
        const QByteArrayView rest = QByteArrayView(chunk).sliced(lineStart, end - lineStart);
        // Checked before the append: with 1,048,570 bytes pending, 6 more are kept and 7 drop the
        // line.
        const bool discard = m_isDiscardingLine || m_pending.size() + rest.size() > maxLineLength;
        if (discard && !m_isDiscardingLine)
            logDroppedLine();
        if (!discard) {
            m_pending.append(rest);
            const QString line = QString::fromUtf8(m_pending).trimmed();
            if (!line.isEmpty())
                lines.append(line);
        }
        m_pending.clear();
        m_isDiscardingLine = false;
        lineStart = end + 1;
    }

    if (!m_isDiscardingLine) {
        m_pending.append(QByteArrayView(chunk).sliced(lineStart));
        if (m_pending.size() > maxLineLength) {
            logDroppedLine();
            m_isDiscardingLine = true;
            m_pending.clear();
        }
    }
    return lines;
}

void ReceiveBuffer::reset()
{
    m_pending.clear();
    m_isDiscardingLine = false;
}

} // namespace qv
