#pragma once

#include "qvctl/tuning_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qv::ctl {

// The options of "qvctl update".
struct UpdateOptions {
    bool checkOnly = false;              // --check
    bool confirmed = false;              // --yes
    std::optional<QString> imageFile;    // --file
    std::optional<QString> updateServer; // --update-server
};

// What qvctl's command line asks for.
struct CommandLine {
    enum class Command {
        ports,
        dump,
        watch,
        send,
        backup,
        restore,
        history,
        update,
        tuning,
        exit, // end at once with exitCode, after printing output and errorOutput
    };

    Command command = Command::exit;
    std::optional<QString> portName; // --port; otherwise the first port that looks like a controller
    bool json = false;               // dump --json
    bool dryRun = false;             // restore --dry-run, history restore --dry-run
    QString argument;                // send's LINE, backup's and restore's FILE
    // history restore N: the snapshot, from 1 for the newest; none lists them.
    std::optional<qsizetype> historySnapshot;
    UpdateOptions update;
    TuningOptions tuning;
    int exitCode = 0;
    QString output;      // for standard output
    QString errorOutput; // one line for standard error, without the program's name
};

// Reads qvctl's arguments, the program's name first. --help (for qvctl and
// for each command) and --version end with status 0; a wrong command line,
// a --language that no shipped language has among them, ends with the usage
// status and one line that says why.
CommandLine parseCommandLine(const QStringList &arguments);

// The code that --language gives, before or after the command; none when it
// is not given. Read before the command line, whose texts are then in that
// language.
std::optional<QString> askedLanguage(const QStringList &arguments);

} // namespace qv::ctl
