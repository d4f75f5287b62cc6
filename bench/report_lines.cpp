/*
 * Makes repeatable report lines as benchmark input. reportLinesOfEachKind seeds a generator from
 * the round number and fills one line of each kind; realisticReportMix calls it for each round and
 * shuffles the result with a generator of its own. Equal arguments therefore give equal lines
 * within one build.
 */
#include "bench/report_lines.h"

#include <algorithm>
#include <random>

namespace qv::bench {

namespace {

// Both bounds are inclusive: count 4, low 1 and high 16 gives four numbers from 1 to 16, separated
// by single blanks.
QString numbers(std::mt19937 &random, int count, int low, int high)
{
    std::uniform_int_distribution<int> pick(low, high);
    QStringList pieces;
    for (int i = 0; i < count; ++i)
        pieces.append(QString::number(pick(random)));
    return pieces.join(u' ');
}

} // namespace

QStringList reportLinesOfEachKind(int round)
{
    std::mt19937 random(std::mt19937::result_type(round) + 1);
    std::uniform_int_distribution<int> index(0, 11);
    std::uniform_int_distribution<int> bit(0, 1);
    // These helpers and the direct draws below share one generator, so adding or removing a draw
    // changes the values that follow it.
    const auto n = [&] { return QString::number(index(random)); };
    const auto b = [&] { return QString::number(bit(random)); };
    static const QStringList names{QStringLiteral("Warm Strings"), QStringLiteral("Maqam Rast"),
                                   QStringLiteral("Slendro"), QStringLiteral("Quarter Tones")};
    const QString name = names.at(int(random() % names.size()));
    return {
        QStringLiteral("BV %1 %2").arg(n(), QString::number(int(random() % 101) - 50)),
        QStringLiteral("B %1").arg(n()),
        QStringLiteral("P %1").arg(n()),
        QStringLiteral("PN %1 %2").arg(n(), name),
        QStringLiteral("PS %1 %2").arg(n(), numbers(random, 12, 0, 1)),
        QStringLiteral("PV %1 %2").arg(n(), numbers(random, 12, -50, 50)),
        QStringLiteral("T %1").arg(b()),
        QStringLiteral("TO %1").arg(b()),
        QStringLiteral("K 0 %1").arg(int(random() % 9)),
        QStringLiteral("CANCEL"),
        QStringLiteral("TCANCEL"),
        QStringLiteral("NAME QV Studio %1").arg(n()),
        QStringLiteral("PR %1").arg(int(random() % 13)),
        QStringLiteral("HMode %1").arg(b()),
        QStringLiteral("HKey %1").arg(n()),
        QStringLiteral("HScale %1").arg(int(random() % 11)),
        QStringLiteral("HStats %1").arg(numbers(random, 4, 0, 1)),
        QStringLiteral("HIndexes %1").arg(numbers(random, 4, -1, 8)),
        QStringLiteral("HChannels %1").arg(numbers(random, 4, 1, 16)),
    };
}

QStringList realisticReportMix(int rounds)
{
    // One generator serves all rounds, so their orders differ while the whole list stays
    // repeatable. Two rounds give 38 lines, the first 19 all from round 0.
    std::mt19937 random(7);
    QStringList lines;
    for (int round = 0; round < rounds; ++round) {
        QStringList kinds = reportLinesOfEachKind(round);
        std::shuffle(kinds.begin(), kinds.end(), random);
        lines += kinds;
    }
    return lines;
}

QString unmatchedLine()
{
    // Its first word begins none of the lines made above.
    return QStringLiteral("VOLUME 3 100");
}

} // namespace qv::bench
