/*
 * Raises the first character of a clause by the rules of the default locale and leaves the rest
 * alone.
 */
#include "app/language/sentence_start.h"

#include <QLocale>

namespace qv {

QString asSentenceStart(const QString &clause)
{
    if (clause.isEmpty())
        return clause;
    // A character outside the 16-bit range takes two QChars, which must stay together.
    const qsizetype first = clause.front().isHighSurrogate() ? 2 : 1;
    return QLocale().toUpper(clause.first(first)) + clause.sliced(first);
}

} // namespace qv
