#include "qvctl/tuning_options.h"

#include "core/tuning/key_names.h"

#include <QCommandLineParser>

namespace qv::ctl {

namespace {

const QCommandLineOption tonicOption(QStringLiteral("tonic"),
                                     QStringLiteral("import: the key of the scale's 1/1, as C, C#, Db ... B or 0 "
                                                    "to 11; C without it."),
                                     QStringLiteral("NOTE"));
const QCommandLineOption presetOption(QStringLiteral("preset"),
                                      QStringLiteral("Import into, or export, preset N (0 to 11) instead of the "
                                                     "keys."),
                                      QStringLiteral("N"));
const QCommandLineOption dryRunOption(QStringLiteral("dry-run"),
                                      QStringLiteral("import: print the twelve keys as they would be sent, without "
                                                     "a controller."));

Failure wrongArguments(const QString &why)
{
    return Failure{Failure::Kind::commandLine, ShownText::verbatim(why), why};
}

} // namespace

QList<QCommandLineOption> tuningOptions()
{
    return {tonicOption, presetOption, dryRunOption};
}

Result<TuningOptions> readTuningArguments(const QCommandLineParser &parser)
{
    TuningOptions options;
    const QStringList given = parser.positionalArguments(); // "tuning", the action, its file
    const QString action = given.value(1);
    if (action == QLatin1String("import")) {
        if (given.size() < 3)
            return wrongArguments(QStringLiteral("tuning import needs FILE"));
        options.file = given.at(2);
    } else if (action == QLatin1String("export")) {
        options.isExport = true;
        if (parser.isSet(tonicOption) || parser.isSet(dryRunOption))
            return wrongArguments(QStringLiteral("--tonic and --dry-run are for tuning import"));
    } else {
        return wrongArguments(action.isEmpty()
                                  ? QStringLiteral("tuning needs import FILE or export")
                                  : QStringLiteral("unknown tuning action '%1': import FILE or export").arg(action));
    }
    const qsizetype expected = options.isExport ? 2 : 3;
    if (given.size() > expected)
        return wrongArguments(QStringLiteral("unexpected argument '%1'").arg(given.at(expected)));

    if (parser.isSet(tonicOption)) {
        const std::optional<int> tonic = readKeyName(parser.value(tonicOption));
        if (!tonic)
            return wrongArguments(QStringLiteral("--tonic '%1' is no key: name one as C, C#, Db ... B, or 0 to 11")
                                      .arg(parser.value(tonicOption)));
        options.tonic = *tonic;
    }
    if (parser.isSet(presetOption)) {
        bool isNumber = false;
        const int preset = parser.value(presetOption).toInt(&isNumber);
        if (!isNumber || preset < 0 || preset > 11)
            return wrongArguments(QStringLiteral("--preset '%1' is no preset: presets are numbered 0 to 11")
                                      .arg(parser.value(presetOption)));
        options.preset = preset;
    }
    options.dryRun = parser.isSet(dryRunOption);
    return options;
}

} // namespace qv::ctl
