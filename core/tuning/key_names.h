#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace qv {

// The twelve keys by name: C, C#, D … B, key 0 being C.
QString keyName(int key);

// A key named as a musician writes it: a letter A to G in either case with
// an optional "#" or "b" (C#, Db, E#, Cb), or its number 0 to 11. None for
// anything else.
std::optional<int> readKeyName(QStringView text);

} // namespace qv
