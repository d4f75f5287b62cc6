/*
 * Keeps a text as lines of source literals with their arguments and builds the words only on
 * request, in English or in the installed language. text() walks the lines; lineText() picks the
 * words, fills in the count and renders each argument through text() again, so nested texts follow
 * the language of the outer one. arg() returns a changed copy, while addLine() alters the object
 * itself.
 */
#include "core/shown_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace qv {

namespace {

// Puts each %1…%99 in one pass, so that an argument holding "%2" stays as it is.
QString withArguments(const QString &text, const QStringList &arguments)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto digitAt = [&text](qsizetype at) {
            return at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9' ? text.at(at).unicode() - u'0' : -1;
        };
        const int first = text.at(i) == u'%' ? digitAt(i + 1) : -1;
        if (first < 0) {
            result.append(text.at(i));
            continue;
        }
        // A second digit always counts: "%12" asks for argument 12, and with three arguments it
        // stays as written instead of becoming argument 1 followed by "2".
        const int second = digitAt(i + 2);
        const int number = second < 0 ? first : first * 10 + second;
        if (number < 1 || number > arguments.size()) {
            result.append(text.at(i));
            continue;
        }
        result.append(arguments.at(number - 1));
        i += second < 0 ? 1 : 2;
    }
    return result;
}

} // namespace

ShownText::ShownText(const char *context, const char *source)
{
    // A count of -1 means none: "%n" is left alone and no plural form is chosen.
    m_lines.push_back(Line{context, source, -1, nullptr, {}, {}});
}

ShownText::ShownText(const char *context, const char *source, int count, const char *one)
{
    m_lines.push_back(Line{context, source, count, one, {}, {}});
}

ShownText ShownText::verbatim(const QString &text)
{
    ShownText shown;
    shown.m_lines.push_back(Line{nullptr, nullptr, -1, nullptr, text, {}});
    return shown;
}

ShownText ShownText::arg(const QString &argument) const
{
    return arg(verbatim(argument));
}

ShownText ShownText::arg(qint64 number) const
{
    return arg(verbatim(QString::number(number)));
}

// On a text without lines the argument is dropped.
ShownText ShownText::arg(const ShownText &argument) const
{
    ShownText filled = *this;
    if (!filled.m_lines.empty())
        filled.m_lines.back().arguments.push_back(argument);
    return filled;
}

ShownText &ShownText::addLine(const ShownText &line)
{
    m_lines.insert(m_lines.end(), line.m_lines.begin(), line.m_lines.end());
    return *this;
}

ShownText ShownText::lines(std::initializer_list<ShownText> lines)
{
    ShownText all;
    for (const ShownText &line : lines)
        all.addLine(line);
    return all;
}

// Folds from the left: for a, b, c and "%1, %2", the finished "a, b" becomes %1 of the next pair
// and c its %2. value(0) gives an empty text for an empty list.
ShownText ShownText::joined(const QList<ShownText> &items, const ShownText &pair)
{
    ShownText all = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i)
        all = pair.arg(all).arg(items.at(i));
    return all;
}

// Two empty lines are joined by "\n" and so do not count as empty.
bool ShownText::isEmpty() const
{
    return english().isEmpty();
}

QString ShownText::english() const
{
    return text(Language::english);
}

QString ShownText::translated() const
{
    return text(Language::translated);
}

QString ShownText::text(Language language) const
{
    QStringList lines;
    for (const Line &line : m_lines)
        lines.append(lineText(line, language));
    return lines.join(u'\n');
}

bool ShownText::isVerbatim() const
{
    return m_lines.size() == 1 && !m_lines.front().source;
}

QString ShownText::lineText(const Line &line, Language language)
{
    if (!line.source)
        return line.verbatim;
    // English is the source language: no translation file holds its plural
    // forms, so the line carries its own.
    QString english = QString::fromUtf8(line.count == 1 && line.one ? line.one : line.source);
    if (line.count >= 0)
        english.replace(QLatin1String("%n"), QString::number(line.count));
    QString words = english;
    if (language == Language::translated) {
        const QString found = QCoreApplication::translate(line.context, line.source, nullptr, line.count);
        // translate() hands back the source for a text no translation has.
        QString source = QString::fromUtf8(line.source);
        if (line.count >= 0)
            source.replace(QLatin1String("%n"), QString::number(line.count));
        // For "%n ports" with count 1 and no translation, both sides are "1 ports", so words keeps
        // the English singular.
        if (found != source)
            words = found;
    }
    // In a language read right to left, a name, a number or a list of them
    // keeps its own direction inside the sentence: its signs, quotes and
    // order stay as written.
    const bool isolate = language == Language::translated && QLocale().textDirection() == Qt::RightToLeft;
    QStringList arguments;
    for (const ShownText &argument : line.arguments) {
        const QString text = argument.text(language);
        arguments.append(isolate && argument.isVerbatim() ? u'\u2068' + text + u'\u2069' : text);
    }
    // Arguments go in after the count, so a "%n" inside one is not replaced.
    return withArguments(words, arguments);
}

} // namespace qv
