#pragma once

#include <QString>

namespace qv {

// Why the system would not open a serial port, read from the error it returned.
struct PortOpenError {
    enum class Kind {
        permissionDenied,
        busy, // another program holds the port exclusively
        gone, // the system has no such port (any more)
        other,
    };

    Kind kind = Kind::other;
    int systemErrorCode = 0; // errno
    QString systemMessage;   // the system's text for it
};

// The kind that an errno value from opening or configuring a port stands for.
PortOpenError::Kind portOpenErrorKind(int systemErrorCode);

} // namespace qv
