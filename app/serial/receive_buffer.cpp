#include "app/serial/receive_buffer.h"

#include "app/log.h"

namespace qv {

namespace {

// A device that streams without line breaks must not grow the buffer without
// limit: a line longer than this is dropped.
constexpr qsizetype maxLineLength = 1024 * 1024;

void logDroppedLine()
{
    logLine(QStringLiteral("[RX] dropped a line longer than 1 MiB"));
}

} // namespace

QStringList ReceiveBuffer::feed(const QByteArray &chunk)
{
    // Only the new text can hold a line break: earlier text never does.
    const qsizetype searchFrom = m_text.size();
    m_text += m_decoder.decode(chunk);

    QStringList lines;
    qsizetype lineStart = 0;
    for (qsizetype end = m_text.indexOf(u'\n', searchFrom); end >= 0; end = m_text.indexOf(u'\n', lineStart)) {
        const qsizetype length = end - lineStart;
        const bool discard = m_isDiscardingLine || length > maxLineLength;
        if (discard && !m_isDiscardingLine)
            logDroppedLine();
        const QString line = discard ? QString() : m_text.mid(lineStart, length).trimmed();
        m_isDiscardingLine = false;
        lineStart = end + 1;
        if (!line.isEmpty())
            lines.append(line);
    }
    m_text.remove(0, lineStart);

    if (m_text.size() > maxLineLength) {
        if (!m_isDiscardingLine)
            logDroppedLine();
        m_isDiscardingLine = true;
        m_text.clear();
    }
    return lines;
}

void ReceiveBuffer::reset()
{
    m_decoder.resetState();
    m_text.clear();
    m_isDiscardingLine = false;
}

} // namespace qv
