#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace qv {

// What QV_Editor's command line asks for.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(qv::CommandLine)

public:
    enum class Action {
        runEditor, // open the main window
        listPorts, // print the serial ports and end
        exit,      // end at once with exitCode, after printing output and errorOutput
    };

    Action action = Action::runEditor;
    bool demo = false;
    QString language; // a shipped language's code, or empty where none is asked for
    QUrl updateServerBaseUrl; // checked; set only for runEditor
    int exitCode = 0;
    QString output;      // for standard output
    QString errorOutput; // for standard error
};

// Reads QV_Editor's arguments, the program's name first. --help and
// --version end with status 0; an unknown option, a missing value, a stray
// argument, a language that is not shipped or a refused update server end
// with status 2, one line that says why and the usage line. Needs a QCoreApplication for the help text.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace qv
