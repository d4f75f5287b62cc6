/*
 * Adds one invisible mark at each end, so an empty text gains two characters.
 */
#include "app/widgets/isolated_text.h"

namespace qv {

QString isolated(const QString &text)
{
    constexpr char16_t firstStrongIsolate = 0x2068;
    constexpr char16_t popDirectionalIsolate = 0x2069;
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

} // namespace qv
