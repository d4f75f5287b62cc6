#pragma once

#include "core/failure.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <optional>

class QCommandLineParser;

namespace qv::ctl {

// What "qvctl tuning" is asked to do.
struct TuningOptions {
    bool isExport = false;     // export; else import
    QString file;              // import's FILE
    int tonic = 0;             // --tonic, the key of the scale's 1/1
    std::optional<int> preset; // --preset, 0 to 11; else the keys
    bool dryRun = false;       // --dry-run
};

// The options of "qvctl tuning", for its parser and its help.
QList<QCommandLineOption> tuningOptions();

// Reads "import FILE" or "export" and the options from a parser that has
// read the command line; a failure of kind commandLine, whose text says why
// in one line, when they are wrong.
Result<TuningOptions> readTuningArguments(const QCommandLineParser &parser);

} // namespace qv::ctl
