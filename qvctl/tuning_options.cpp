/*
 * Declares the options of "qvctl tuning" and checks what was given against them, giving either a
 * complete TuningOptions or the first mistake found. The action is settled first, because it
 * decides how many arguments and which options are allowed; the option values are read last. The
 * parser must know the options from tuningOptions and have parsed the command line before
 * readTuningArguments asks it.
 */
#include "qvctl/tuning_options.h"

#include "core/tuning/key_names.h"
#include "qvctl/text_contexts.h"

#include <QCommandLineParser>

namespace qv::ctl {

namespace {

// Shared by the declarations and the lookups below, which find an option by its exact name.
const QString tonicName = QStringLiteral("tonic");
const QString presetName = QStringLiteral("preset");
const QString dryRunName = QStringLiteral("dry-run");

Failure wrongArguments(const QString &why)
{
    // The text is translated already, so it is shown verbatim and serves as the cause as well.
    return Failure{Failure::Kind::commandLine, ShownText::verbatim(why), why};
}

} // namespace

QList<QCommandLineOption> tuningOptions()
{
    // Built anew on each call, so the help is in the language installed at that time. The options
    // with a value name take a value; --dry-run is a plain switch.
    return {
        QCommandLineOption(tonicName,
                           //: "key" is a key of the controller's keyboard, not a musical key
                           QvctlCommandLine::tr("import: the key of the scale's 1/1, as C, C#, Db ... B or 0 to 11; C "
                                                "without it."),
                           QStringLiteral("NOTE")),
        QCommandLineOption(presetName,
                           QvctlCommandLine::tr("Import into, or export, preset N (0 to 11) instead of the keys."),
                           QStringLiteral("N")),
        QCommandLineOption(dryRunName, QvctlCommandLine::tr("import: print the twelve keys as they would be sent, "
                                                            "without a controller.")),
    };
}

Result<TuningOptions> readTuningArguments(const QCommandLineParser &parser)
{
    TuningOptions options;
    const QStringList given = parser.positionalArguments(); // "tuning", the action, its file
    // value() gives an empty string when no action was typed, where at() would be out of range;
    // the last branch below relies on that.
    const QString action = given.value(1);
    if (action == QLatin1String("import")) {
        if (given.size() < 3)
            return wrongArguments(QvctlCommandLine::tr("tuning import needs FILE"));
        options.file = given.at(2);
    } else if (action == QLatin1String("export")) {
        options.isExport = true;
        // --preset is not refused here, since export takes it too.
        if (parser.isSet(tonicName) || parser.isSet(dryRunName))
            return wrongArguments(QvctlCommandLine::tr("--tonic and --dry-run are for tuning import"));
    } else {
        if (action.isEmpty())
            return wrongArguments(QvctlCommandLine::tr("tuning needs import FILE or export"));
        //: %1 is the word given after "tuning"
        return wrongArguments(QvctlCommandLine::tr("unknown tuning action '%1': import FILE or export").arg(action));
    }
    // Both counts include the word "tuning" itself. For "tuning export a b" the expected count is
    // 2 and four were given, so the message names the argument at index 2, "a".
    const qsizetype expected = options.isExport ? 2 : 3;
    if (given.size() > expected)
        //: %1 is an argument given beyond those the command takes
        return wrongArguments(QvctlCommandLine::tr("unexpected argument '%1'").arg(given.at(expected)));

    // Without the option the tonic keeps its default of 0, which is C.
    if (parser.isSet(tonicName)) {
        const std::optional<int> tonic = readKeyName(parser.value(tonicName));
        if (!tonic)
            //: %1 is what was given to --tonic. "key" is a key of the keyboard, not a musical key
            return wrongArguments(
                QvctlCommandLine::tr("--tonic '%1' is no key: name one as C, C#, Db ... B, or 0 to 11")
                    .arg(parser.value(tonicName)));
        options.tonic = *tonic;
    }
    if (parser.isSet(presetName)) {
        bool isNumber = false;
        const int preset = parser.value(presetName).toInt(&isNumber);
        // toInt gives 0 for text that is no number, and 0 is a valid preset, so the flag must be
        // checked too.
        if (!isNumber || preset < 0 || preset > 11)
            //: %1 is what was given to --preset
            return wrongArguments(QvctlCommandLine::tr("--preset '%1' is no preset: presets are numbered 0 to 11")
                                      .arg(parser.value(presetName)));
        options.preset = preset;
    }
    options.dryRun = parser.isSet(dryRunName);
    return options;
}

} // namespace qv::ctl
