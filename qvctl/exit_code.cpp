#include "qvctl/exit_code.h"

namespace qv::ctl {

namespace {

QString meaning(ExitCode code)
{
    switch (code) {
    case ExitCode::success:
        return QStringLiteral("done");
    case ExitCode::refused:
        return QStringLiteral("the controller answered \"NO\", or a restored setting did not take");
    case ExitCode::usage:
        return QStringLiteral("wrong command line, or a line that is no edit");
    case ExitCode::noAnswer:
        return QStringLiteral("the controller did not answer within 2 s");
    case ExitCode::noDevice:
        return QStringLiteral("no controller found, or its port cannot be opened, or it does not answer");
    case ExitCode::portBusy:
        return QStringLiteral("another program (the editor, another qvctl) holds the port");
    case ExitCode::deviceGone:
        return QStringLiteral("the controller went away");
    case ExitCode::badFile:
        return QStringLiteral("the backup file cannot be read or written, is malformed, or has another format "
                              "version");
    }
    return QString();
}

} // namespace

QString exitCodeHelp(const QList<ExitCode> &codes)
{
    QString text = QStringLiteral("Exit status:\n");
    for (ExitCode code : codes)
        text += QStringLiteral("  %1  %2\n").arg(int(code)).arg(meaning(code));
    return text;
}

} // namespace qv::ctl
