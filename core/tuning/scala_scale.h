#pragma once

#include "core/failure.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qv {

// One pitch of a Scala scale file.
struct ScalaDegree {
    int line = 0;     // 1-based line of the file
    QString text;     // the value as written: "3/2", "350.0"
    double cents = 0; // above the 1/1
};

// A Scala scale (.scl) whose period is an octave: its description and its
// degrees in file order, the period left out. Scala numbers the degrees from
// 1; degree 0 is the 1/1, which the file never lists.
struct ScalaScale {
    QString description;
    QList<ScalaDegree> degrees;
};

// The largest file the reader takes; published scales are a few kilobytes.
constexpr qsizetype kScalaFileLimit = 1024 * 1024;

// Reads the text of a .scl file. Lines that start with "!" are comments;
// the first other line is the description, the next the number of degrees,
// then one degree a line: cents when the value has a ".", else a ratio a/b
// or a whole number n (n/1); text after the value is ignored. Refuses, as
// a Failure of kind tuningFile naming the line, what does not read so, a
// period other than the octave, and text that is not UTF-8 in any of these
// lines.
Result<ScalaScale> readScalaText(const QByteArray &bytes);

// Reads the file at path as readScalaText does; refuses a file beyond
// kScalaFileLimit without reading further, so an endless one ends too.
Result<ScalaScale> readScalaFile(const QString &path);

} // namespace qv
