/*
 * Sorts errno values into the few reasons a port can be refused; a code without a case, 0
 * included, becomes other.
 */
#include "core/serial/port_open_error.h"

#include <cerrno>

namespace qv {

PortOpenError::Kind portOpenErrorKind(int systemErrorCode)
{
    switch (systemErrorCode) {
    case EACCES:
    case EPERM: return PortOpenError::Kind::permissionDenied;
    case EBUSY: return PortOpenError::Kind::busy;
    case ENOENT:
    case ENODEV:
    case ENXIO: return PortOpenError::Kind::gone;
    default: return PortOpenError::Kind::other;
    }
}

} // namespace qv
