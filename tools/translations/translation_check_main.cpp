// Checks that the shipped catalogues hold every text of the sources, each
// translated: runs lupdate over the sources into a scratch catalogue and
// compares. Prints one line per problem and exits 1 when there is any.
// Usage: qv_translation_check --lupdate LUPDATE [--plurals EN.ts] CATALOGUE.ts... -- LUPDATE_ARGUMENTS...
// (run where lupdate's arguments name the source folders from).

#include "tools/translations/catalogue_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The line is passed as an argument and not as the format, since problem lines can hold %1 or %n
// themselves.
void print(FILE *stream, const QString &line)
{
    std::fprintf(stream, "%s\n", qPrintable(line));
}

// Has lupdate write a catalogue into a temporary folder and reads it back. The folder is deleted
// on return, so the catalogue must be fully in memory by then. On failure the reason is already
// printed and the result is empty.
std::optional<qv::ts::Catalogue> scanSources(const QString &lupdate, QStringList arguments)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        print(stderr, QStringLiteral("no temporary folder for the scan: %1").arg(scratch.errorString()));
        return std::nullopt;
    }
    const QString scan = scratch.filePath(QStringLiteral("scan.ts"));
    // Added last, so that the caller's arguments come before -ts and the scratch file is the one
    // named as its target.
    arguments << QStringLiteral("-ts") << scan;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(lupdate, arguments);
    // The -1 lifts the default limit of 30 seconds, as a scan may take longer. The exit status is
    // checked before the exit code, which means nothing after a crash.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // UnknownError is what QProcess holds when nothing went wrong with the process itself. So
        // a run that ended with 1 is reported as "exit status 1", and a program that could not be
        // started by its error string.
        print(stderr, QStringLiteral("%1 %2 failed: %3")
                          .arg(lupdate, arguments.join(u' '),
                               process.error() == QProcess::UnknownError
                                   ? QStringLiteral("exit status %1").arg(process.exitCode())
                                   : process.errorString()));
        return std::nullopt;
    }
    QString error;
    std::optional<qv::ts::Catalogue> catalogue = qv::ts::readCatalogue(scan, &error);
    if (!catalogue)
        print(stderr, error);
    return catalogue;
}

} // namespace

// Returns 0 when no problem was found, 1 for problems or a failed scan, and 2 when the lupdate
// program or its arguments are not given.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Everything after "--" goes to lupdate as it stands.
    QStringList ours = application.arguments();
    // Split by hand, because QCommandLineParser would take what follows "--" as positional
    // arguments, here as catalogues. With "--lupdate L de.ts -- src", the parser sees everything
    // up to de.ts and lupdate gets src.
    const qsizetype separator = ours.indexOf(QStringLiteral("--"));
    const QStringList lupdateArguments = separator < 0 ? QStringList() : ours.mid(separator + 1);
    if (separator >= 0)
        ours = ours.mid(0, separator);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks the translation catalogues against the sources."));
    parser.addHelpOption();
    const QCommandLineOption lupdateOption(QStringLiteral("lupdate"), QStringLiteral("The lupdate program."),
                                           QStringLiteral("LUPDATE"));
    const QCommandLineOption pluralsOption(QStringLiteral("plurals"),
                                           QStringLiteral("The source language's catalogue of plural forms."),
                                           QStringLiteral("EN.ts"));
    parser.addOptions({lupdateOption, pluralsOption});
    parser.addPositionalArgument(QStringLiteral("CATALOGUE.ts"), QStringLiteral("A shipped translation."));
    parser.process(ours);
    if (!parser.isSet(lupdateOption) || lupdateArguments.isEmpty()) {
        print(stderr, QStringLiteral("usage: qv_translation_check --lupdate LUPDATE [--plurals EN.ts] CATALOGUE.ts... "
                                     "-- LUPDATE_ARGUMENTS..."));
        return 2;
    }

    // One scan serves all the catalogues, so each is held against the same state of the sources.
    const std::optional<qv::ts::Catalogue> scan = scanSources(parser.value(lupdateOption), lupdateArguments);
    if (!scan)
        return 1;
    QList<std::pair<QString, qv::ts::Coverage>> checked;
    for (const QString &path : parser.positionalArguments())
        checked.append({path, qv::ts::Coverage::allTexts});
    // The plurals catalogue is checked for plural texts alone, because the source language needs
    // no translation of the others.
    if (parser.isSet(pluralsOption))
        checked.append({parser.value(pluralsOption), qv::ts::Coverage::pluralTexts});

    QStringList problems;
    for (const auto &[path, coverage] : checked) {
        QString error;
        const std::optional<qv::ts::Catalogue> catalogue = qv::ts::readCatalogue(path, &error);
        // A catalogue that cannot be read becomes a problem line like any other, so the remaining
        // ones are still checked and the exit status is still 1.
        if (catalogue)
            problems += qv::ts::catalogueProblems(*scan, *catalogue, QFileInfo(path).fileName(), coverage);
        else
            problems.append(error);
    }
    for (const QString &problem : problems)
        print(stdout, problem);
    if (problems.isEmpty()) {
        // The second number is the size of the whole scan, plural texts included, whatever
        // coverage each catalogue was checked with.
        print(stdout, QStringLiteral("%1 catalogues hold every one of the %2 texts, translated.")
                          .arg(checked.size())
                          .arg(scan->messages.size()));
        return 0;
    }
    print(stdout, QStringLiteral("%1 problems. Bring the catalogues up to date with the sources, then translate what "
                                 "is unfinished: cmake --build build --target update_translations")
                      .arg(problems.size()));
    return 1;
}
