#pragma once

#include <QString>

namespace qv::testbed {

// The resident memory of a process ("self", or a process id) in kB, from
// /proc; -1 when it cannot be read.
long residentKilobytes(const QString &process);

} // namespace qv::testbed
