#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace qv {

// Received bytes not yet cut into lines. The text is decoded as one UTF-8
// stream, so a character split between two reads arrives whole; invalid
// bytes become U+FFFD. A line longer than 1 MiB is dropped.
class ReceiveBuffer {
public:
    // The lines this chunk completes, trimmed, empty ones left out.
    QStringList feed(const QByteArray &chunk);
    // Forgets unfinished text, including a partial character.
    void reset();

private:
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_text; // never holds a "\n"
    bool m_isDiscardingLine = false; // inside a line that was too long to keep
};

} // namespace qv
