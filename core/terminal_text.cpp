/*
 * Copies text with every character of category Other_Control, tabs and newlines included,
 * replaced.
 */
#include "core/terminal_text.h"

namespace qv {

QString terminalSafe(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return result;
}

} // namespace qv
