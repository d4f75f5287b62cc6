#pragma once

#include <QLoggingCategory>
#include <QString>

#include <cstdio>
#include <functional>

// One logging category per tag. The program's message handler writes each
// message of a "qv." category as one line "[TAG] text" on standard output,
// where TAG is the category's last part in capitals ("qv.connect" gives
// "[CONNECT] "), and flushes it at once, so that a reader on a pipe sees each
// line as it happens. Write a line as
//     qCInfo(logConnect).noquote() << text;
// QT_LOGGING_RULES switches categories off like any of Qt's own.
namespace qv {

Q_DECLARE_LOGGING_CATEGORY(logBoot)
Q_DECLARE_LOGGING_CATEGORY(logConnect)
Q_DECLARE_LOGGING_CATEGORY(logHistory)
// Comes in floods (a line per received chunk): its lines are flushed when the
// writing thread's event loop is about to wait, so a burst costs one write.
Q_DECLARE_LOGGING_CATEGORY(logRx)
Q_DECLARE_LOGGING_CATEGORY(logSerial)
Q_DECLARE_LOGGING_CATEGORY(logTick)
Q_DECLARE_LOGGING_CATEGORY(logUpdate)
Q_DECLARE_LOGGING_CATEGORY(logWindow)

// Where the lines go; standard output unless set. Null drops the program's
// own lines, for a program whose standard output carries its results; Qt's
// own messages then go to standard error as Qt would write them.
void setLogOutput(std::FILE *stream);

// Lets a test see every line of the program's own categories as it is
// written; an empty function stops that.
void setLogObserver(std::function<void(const QString &)> observer);

} // namespace qv
