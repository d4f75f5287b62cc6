/*
 * Encodes text as UTF-8 and flushes after each write: results go to standard output unchanged,
 * while errors and notes share one path that folds them into a single line on standard error.
 */
#include "qvctl/output.h"

#include "core/terminal_text.h"

#include <QStringList>

#include <cstdio>

namespace qv::ctl {

namespace {

void write(const QString &text, std::FILE *stream)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// "qvctl: " and the message as one line on standard error.
void writeMessage(const QString &message)
{
    QStringList parts = message.split(u'\n', Qt::SkipEmptyParts);
    for (QString &part : parts) {
        part = terminalSafe(part.trimmed());
        // The join puts the period back between parts: "A.\nB." becomes "qvctl: A. B".
        if (part.endsWith(u'.'))
            part.chop(1);
    }
    write(QStringLiteral("qvctl: ") + parts.join(QStringLiteral(". ")) + u'\n', stderr);
}

} // namespace

void printOut(const QString &text)
{
    write(text, stdout);
}

void printError(const QString &message)
{
    writeMessage(message);
}

void printNote(const QString &message)
{
    writeMessage(message);
}

} // namespace qv::ctl
