#include "tools/translations/pseudo_translation.h"

#include <QRegularExpression>

namespace qv::ts {

namespace {

bool isVowel(QChar c)
{
    return QStringView(u"aeiouAEIOU").contains(c);
}

// What must reach the screen as written: placeholders, markup and entities.
const QRegularExpression &untouchable()
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)|<[A-Za-z/!][^>]*>|&[A-Za-z#0-9]+;"));
    return pattern;
}

} // namespace

QString pseudoTranslation(const QString &source)
{
    // Positions of the vowels that may be doubled.
    QList<qsizetype> vowels;
    qsizetype from = 0;
    auto matches = untouchable().globalMatch(source);
    const auto collect = [&source, &vowels](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            if (isVowel(source.at(i)))
                vowels.append(i);
        }
    };
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        collect(from, match.capturedStart());
        from = match.capturedEnd();
    }
    collect(from, source.size());

    const qsizetype growth = (source.size() * 2 + 4) / 5;
    const qsizetype doubled = qMin(growth, vowels.size());
    QString text;
    text.reserve(source.size() + growth + 2);
    qsizetype next = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        text += source.at(i);
        // The k-th vowel is doubled when it takes the spread count past a whole number.
        if (next < vowels.size() && vowels.at(next) == i) {
            if ((next + 1) * doubled / vowels.size() > next * doubled / vowels.size())
                text += source.at(i);
            ++next;
        }
    }
    // The rest of the growth before any trailing line break, where it stays on the text's last line.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.insert(end, QString(growth - doubled, QChar(0x00B7)));

    // The pieces between placeholders are marked one by one, so that what
    // arg() puts in stays outside them: an English word given to a
    // translated sentence shows as such.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QString marked;
    qsizetype piece = 0;
    const auto markPiece = [&text, &marked, &piece](qsizetype end) {
        if (end > piece)
            marked += kOpeningMarker + text.mid(piece, end - piece) + kClosingMarker;
    };
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        markPiece(match.capturedStart());
        marked += match.captured();
        piece = match.capturedEnd();
    }
    markPiece(text.size());
    return marked;
}

Catalogue pseudoTranslated(const Catalogue &catalogue)
{
    Catalogue pseudo = catalogue;
    for (Message &message : pseudo.messages) {
        const QString translated = pseudoTranslation(message.source);
        message.forms = QStringList(message.numerus ? qMax(qsizetype(1), message.forms.size()) : 1, translated);
        message.state = State::finished;
    }
    return pseudo;
}

} // namespace qv::ts
