/*
 * Cuts bytes arriving in arbitrary chunks into lines ended by CR, LF or CR LF. The unfinished line
 * and a trailing CR carry over between calls, so finish() belongs after the last feed().
 */
#include "core/update/line_splitter.h"

namespace qv {

QStringList LineSplitter::feed(const QByteArray &chunk)
{
    QStringList lines;
    for (const char byte : chunk) {
        // "a\r" and then "\nb" yields "a" once, without an empty line.
        const bool skip = m_afterCarriageReturn && byte == '\n';
        m_afterCarriageReturn = false;
        if (skip)
            continue;
        if (byte == '\r' || byte == '\n') {
            lines.append(QString::fromUtf8(m_pending));
            m_pending.clear();
            m_afterCarriageReturn = byte == '\r';
        } else {
            m_pending.append(byte);
        }
    }
    return lines;
}

std::optional<QString> LineSplitter::finish()
{
    m_afterCarriageReturn = false;
    if (m_pending.isEmpty())
        return std::nullopt;
    const QString last = QString::fromUtf8(m_pending);
    m_pending.clear();
    return last;
}

} // namespace qv
