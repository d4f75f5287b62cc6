#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qv {

// What QV_Editor's command line asks for.
struct CommandLine {
    enum class Action {
        runEditor, // open the main window
        listPorts, // print the serial ports and end
        exit,      // end at once with exitCode, after printing output and errorOutput
    };

    Action action = Action::runEditor;
    bool demo = false;
    QUrl updateServerBaseUrl; // checked; set only for runEditor
    int exitCode = 0;
    QString output;      // for standard output
    QString errorOutput; // for standard error
};

// Reads QV_Editor's arguments, the program's name first. --help and
// --version end with status 0; an unknown option, a missing value, a stray
// argument or a refused update server end with status 2, one line that says
// why and the usage line. Needs a QCoreApplication for the help text.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace qv
