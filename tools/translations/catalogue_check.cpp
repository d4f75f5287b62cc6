/*
 * Compares a catalogue with a fresh scan of the sources, matching messages by key in both
 * directions. catalogueProblems() gathers the scanned keys that the coverage asks for, walks the
 * catalogue for messages outside that set or badly translated, and then walks the scan for keys
 * the catalogue lacks. translationProblems() judges a single message, first by its state and then
 * by the placeholders of its forms. An empty list means nothing was found.
 */
#include "tools/translations/catalogue_check.h"

#include <QRegularExpression>
#include <QSet>

namespace qv::ts {

namespace {

// The placeholders of text, %L1 counted as %1: what arg() fills in.
QSet<QString> placeholders(const QString &text)
{
    // At most two digits belong to a number, and it cannot start with 0: "%1 of %L12" gives %1 and
    // %12. As a set, the result ignores order and repeats.
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9]\\d?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(QLatin1Char('%') + match.captured(1));
    return found;
}

QString listed(const QSet<QString> &set)
{
    // A QSet has no fixed order, so sorting keeps the printed lines the same from run to run.
    QStringList sorted(set.begin(), set.end());
    sorted.sort();
    return sorted.isEmpty() ? QStringLiteral("none") : sorted.join(u' ');
}

QStringList translationProblems(const Message &message)
{
    switch (message.state) {
    case State::unfinished: return {QStringLiteral("unfinished")};
    case State::vanished: return {QStringLiteral("vanished")};
    case State::obsolete: return {QStringLiteral("obsolete")};
    case State::finished: break;
    }
    QStringList problems;
    const QSet<QString> wanted = placeholders(message.source);
    QSet<QString> counted;
    for (qsizetype i = 0; i < message.forms.size(); ++i) {
        const QString &form = message.forms.at(i);
        const QString which =
            message.numerus ? QStringLiteral("plural form %1").arg(i + 1) : QStringLiteral("translation");
        if (form.isEmpty()) {
            problems.append(QStringLiteral("empty %1").arg(which));
            continue;
        }
        QSet<QString> found = placeholders(form);
        // Taken before %n is added to found below, because the check after the loop needs to know
        // whether any form really shows the count.
        counted.unite(found);
        // A language may say "one" or "two" in words, so a single plural form may leave %n out.
        if (message.numerus)
            found.insert(QStringLiteral("%n"));
        // With %n on both sides it can never cause a difference: for "%n values in %1", the form
        // "one value in %1" passes, while "one value" fails for its lost %1.
        QSet<QString> expected = wanted;
        if (message.numerus)
            expected.insert(QStringLiteral("%n"));
        if (found != expected)
            problems.append(QStringLiteral("placeholders of the %1 differ: %2 in the source, %3 in the translation")
                                .arg(which, listed(wanted), listed(placeholders(form))));
    }
    if (message.forms.isEmpty())
        problems.append(QStringLiteral("no translation"));
    else if (message.numerus && wanted.contains(QStringLiteral("%n")) && !counted.contains(QStringLiteral("%n")))
        problems.append(QStringLiteral("no plural form shows the count (%n)"));
    return problems;
}

} // namespace

QStringList catalogueProblems(const Catalogue &scan, const Catalogue &catalogue, const QString &name, Coverage coverage)
{
    QSet<QString> scanned;
    for (const Message &message : scan.messages) {
        if (coverage == Coverage::allTexts || message.numerus)
            scanned.insert(message.key());
    }
    QStringList problems;
    QSet<QString> held;
    for (const Message &message : catalogue.messages) {
        // Vanished and obsolete messages count as held too, so such a text is reported for its
        // state and not as missing as well.
        held.insert(message.key());
        const QString prefix = QStringLiteral("%1: %2: ").arg(name, message.describe());
        if (!scanned.contains(message.key()) && message.state != State::vanished && message.state != State::obsolete) {
            problems.append(prefix + QStringLiteral("no longer in the sources"));
            continue;
        }
        for (const QString &problem : translationProblems(message))
            problems.append(prefix + problem);
    }
    for (const Message &message : scan.messages) {
        // The first test keeps texts without plural forms from being called missing when only
        // plural ones are wanted.
        if (scanned.contains(message.key()) && !held.contains(message.key()))
            problems.append(QStringLiteral("%1: %2: missing").arg(name, message.describe()));
    }
    return problems;
}

} // namespace qv::ts
