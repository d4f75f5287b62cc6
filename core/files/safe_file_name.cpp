/*
 * Turns arbitrary text into a bounded file name part, working on whole code points rather than
 * UTF-16 units. safeFileNamePart() filters through keeps(), collapsing runs as it appends, then
 * trims the ends, cuts to the byte limit and trims again. The fallback is returned as given,
 * without passing through these steps.
 */
#include "core/files/safe_file_name.h"

#include <QList>

namespace qv {

namespace {

bool keeps(FileNameCharacters kept, char32_t c)
{
    switch (kept) {
    case FileNameCharacters::printable:
        // The test for below 128 comes first because narrowing to char16_t would otherwise turn
        // U+1002F into a slash.
        return QChar::category(c) != QChar::Other_Control
               && !(c < 128 && QStringView(u"/\\:*?\"<>|").contains(QChar(char16_t(c))));
    case FileNameCharacters::lettersAndDigits: return QChar::isLetterOrNumber(c) || c == u'.' || c == u'-';
    case FileNameCharacters::plainAscii: return c < 128 && QChar::isLetterOrNumber(c);
    }
    return false;
}

bool isEdge(QChar c)
{
    return c == u'.' || c == u'-' || c.isSpace();
}

void trimEdges(QString &part)
{
    qsizetype start = 0;
    while (start < part.size() && isEdge(part.at(start)))
        ++start;
    qsizetype end = part.size();
    while (end > start && isEdge(part.at(end - 1)))
        --end;
    part = part.mid(start, end - start);
}

qsizetype utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The longest start of `part` of at most `longestBytes` bytes of UTF-8 that
// ends between two characters.
QString cut(const QString &part, qsizetype longestBytes)
{
    QString result;
    qsizetype bytes = 0;
    for (const char32_t c : part.toUcs4()) {
        bytes += utf8Length(c);
        // A character that would pass the limit is left out whole: "aé" with a limit of 2 gives
        // "a", since "é" takes two bytes.
        if (bytes > longestBytes)
            break;
        result += QString::fromUcs4(&c, 1);
    }
    return result;
}

} // namespace

QString safeFileNamePart(const QString &text, FileNameCharacters kept, qsizetype longestBytes, const QString &whenEmpty)
{
    // Decomposed, an accented letter is its plain letter and a mark.
    const QString source =
        kept == FileNameCharacters::plainAscii ? text.normalized(QString::NormalizationForm_KD) : text;
    QString part;
    for (const char32_t c : source.toUcs4()) {
        if (!keeps(kept, c)) {
            if (!part.endsWith(u'-'))
                part += u'-';
        } else if (!(c == u'.' && part.endsWith(u'.'))) {
            const QString character = QString::fromUcs4(&c, 1);
            part += kept == FileNameCharacters::plainAscii ? character.toLower() : character;
        }
    }
    trimEdges(part);
    part = cut(part, longestBytes);
    // The cut can leave a new edge: "ab-cd" cut to 3 bytes is "ab-", which becomes "ab" here.
    trimEdges(part);
    return part.isEmpty() ? whenEmpty : part;
}

} // namespace qv
