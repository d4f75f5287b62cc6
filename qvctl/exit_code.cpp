/*
 * Turns the ways a command can fail into the numbers that scripts test, and explains those numbers
 * for the help text. Failure kinds are finer than exit statuses, so exitCodeFor folds several
 * kinds into one status. exitCodeHelp goes the other way, from a status to its translated meaning,
 * for whichever codes the caller lists. Both work from their arguments alone and keep no state.
 */
#include "qvctl/exit_code.h"

#include "qvctl/text_contexts.h"

namespace qv::ctl {

namespace {

QString meaning(ExitCode code)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when ExitCode grows.
    switch (code) {
    case ExitCode::success: return QvctlExitCode::tr("done");
    case ExitCode::refused:
        return QvctlExitCode::tr("the controller answered \"NO\", a restored setting did not take, or the update was "
                                 "not confirmed");
    case ExitCode::usage:
        return QvctlExitCode::tr("wrong command line, a line that is no edit, or a scale file that is refused");
    case ExitCode::noAnswer: return QvctlExitCode::tr("the controller did not answer within 2 s");
    case ExitCode::noDevice:
        return QvctlExitCode::tr("no controller found, or its port cannot be opened, or it does not answer");
    case ExitCode::portBusy: return QvctlExitCode::tr("another program (the editor, another qvctl) holds the port");
    case ExitCode::deviceGone: return QvctlExitCode::tr("the controller went away");
    case ExitCode::badFile:
        return QvctlExitCode::tr("the backup file cannot be read or written, is malformed, or has another format "
                                 "version; or the history has no such snapshot, or it is damaged");
    case ExitCode::updateServer:
        return QvctlExitCode::tr("the update server cannot be reached or has no version, or the download failed");
    case ExitCode::notForDevice:
        return QvctlExitCode::tr("the firmware image cannot be read, or it is not for the controller's chip");
    case ExitCode::noEsptool:
        return QvctlExitCode::tr("esptool is missing or does not run; the controller was not touched");
    case ExitCode::updateFailed:
        return QvctlExitCode::tr("the update failed after the controller left its firmware, before its flash was "
                                 "changed, or it did not come back: unplug it and plug it in again");
    case ExitCode::leftInUpdateMode:
        return QvctlExitCode::tr(
            "the write stopped partway: the controller waits in update mode until \"qvctl update\" "
            "installs the firmware again");
    }
    // Reached only by a value that is no enumerator; its help line would show the number without a
    // text.
    return QString();
}

} // namespace

ExitCode exitCodeFor(Failure::Kind kind)
{
    using Kind = Failure::Kind;
    switch (kind) {
    case Kind::portBusy: return ExitCode::portBusy;
    case Kind::portNotFound:
    case Kind::portDenied:
    case Kind::portGone:
    case Kind::portNotOpened:
    // Despite its name, this kind gives status 4 along with the port failures, since that status
    // also covers a port that does not answer. Status 3 comes from Kind::unanswered.
    case Kind::noAnswer: return ExitCode::noDevice;
    case Kind::credentials:
    case Kind::version:
    case Kind::download: return ExitCode::updateServer;
    case Kind::device: return ExitCode::deviceGone;
    case Kind::esptool: return ExitCode::noEsptool;
    case Kind::chipCheck: return ExitCode::notForDevice;
    // These four share status 11, whose help says to unplug the controller and plug it in again.
    // An interrupted write stays apart as 12, because there the firmware must be installed again.
    case Kind::disconnect:
    case Kind::bootMode:
    case Kind::flash:
    case Kind::reconnect: return ExitCode::updateFailed;
    case Kind::interruptedWrite: return ExitCode::leftInUpdateMode;
    case Kind::firmwareFile: return ExitCode::notForDevice;
    // A refused tuning file counts as wrong usage, 2, while backup and configuration files give 7.
    case Kind::updateServerUrl:
    case Kind::commandLine:
    case Kind::tuningFile: return ExitCode::usage;
    case Kind::backup:
    case Kind::configurationFile: return ExitCode::badFile;
    case Kind::refused: return ExitCode::refused;
    case Kind::unanswered: return ExitCode::noAnswer;
    case Kind::notConnected: return ExitCode::noDevice;
    case Kind::outOfRange: return ExitCode::usage;
    }
    return ExitCode::updateFailed;
}

QString exitCodeHelp(const QList<ExitCode> &codes)
{
    QString text = QvctlExitCode::tr("Exit status:\n");
    // The number is padded to two places so that the meanings line up: 2 is written as " 2", 12 as
    // "12". The meaning is filled in last, so a percent sign in it is not taken for a placeholder.
    for (ExitCode code : codes)
        text += QStringLiteral("  %1  %2\n").arg(int(code), 2).arg(meaning(code));
    return text;
}

} // namespace qv::ctl
