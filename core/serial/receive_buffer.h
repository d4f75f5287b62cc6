#pragma once

#include <QByteArray>
#include <QStringList>

namespace qv {

// Received bytes not yet cut into lines. Lines are cut at "\n" in the bytes,
// which never occurs inside a UTF-8 character, and decoded only once whole:
// a character split between two reads arrives whole, and invalid bytes
// become U+FFFD. A line longer than 1 MiB is dropped.
class ReceiveBuffer {
public:
    // The lines this chunk completes, trimmed, empty ones left out.
    QStringList feed(const QByteArray &chunk);
    // Forgets the unfinished line.
    void reset();

private:
    QByteArray m_pending;            // the unfinished line; never holds a "\n"
    bool m_isDiscardingLine = false; // inside a line that was too long to keep
};

} // namespace qv
