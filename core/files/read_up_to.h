#pragma once

#include <QByteArray>

class QIODevice;

namespace qv {

// What QIODevice::read(maxSize) gives, read in small pieces: Qt's read takes a
// buffer of maxSize first, however little the device holds, and a generous
// limit read often leaves the heap larger for good.
QByteArray readUpTo(QIODevice &device, qint64 maxSize);

} // namespace qv
