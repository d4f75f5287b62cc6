/*
 * Turns a kind into its enumerator's name through Qt's meta-object data.
 */
#include "core/failure.h"

#include <QMetaEnum>

namespace qv {

QString Failure::kindName(Kind kind)
{
    return QString::fromLatin1(QMetaEnum::fromType<Kind>().valueToKey(int(kind)));
}

} // namespace qv
