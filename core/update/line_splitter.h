#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// Cuts a byte stream of UTF-8 text into lines at "\n", "\r\n" and a lone
// "\r". Lines are decoded only once complete, so a character split between
// two chunks stays whole; invalid bytes become U+FFFD.
class LineSplitter {
public:
    // The lines that this chunk completes, without their terminators.
    QStringList feed(const QByteArray &chunk);
    // The last line when the stream ended without a terminator.
    std::optional<QString> finish();

private:
    QByteArray m_pending;
    bool m_afterCarriageReturn = false; // a "\n" next belongs to that "\r"
};

} // namespace qv
