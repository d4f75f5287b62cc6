#pragma once

#include <QStringList>

namespace qv::bench {

// One line of each of the nineteen reports, in their table order, with
// indexes and values drawn from a fixed seed so that every call gives the
// same lines for the same round.
QStringList reportLinesOfEachKind(int round);

// rounds × nineteen report lines, the kinds shuffled within each round.
QStringList realisticReportMix(int rounds);

// A line that no report matches, of a typical report's length.
QString unmatchedLine();

} // namespace qv::bench
