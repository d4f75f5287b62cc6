/*
 * Carries out "qvctl tuning": a Scala file is read, placed on twelve keys and sent to the
 * controller's keys or to a preset, or the twelve keys are read from either and written out as
 * Scala text. TwelveKeys is the form both directions share. Import does all its file work before
 * it opens a session, so a bad file or a dry run never reaches the controller; export opens the
 * session first, since its data comes from there.
 */
#include "qvctl/commands.h"

#include "core/state/app_state.h"
#include "core/terminal_text.h"
#include "core/tuning/key_mapping.h"
#include "core/tuning/key_names.h"
#include "core/tuning/scala_export.h"
#include "core/tuning/scala_scale.h"
#include "core/tuning/tuning_edits.h"
#include "qvctl/device_session.h"
#include "qvctl/output.h"
#include "qvctl/text_contexts.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace qv::ctl {

namespace {

// One key a line: its name, on or off, and its value.
QString keysTable(const TwelveKeys &keys)
{
    //: A key of the keyboard that is switched on
    const QString on = QvctlTuning::tr("on");
    //: A key of the keyboard that is switched off
    const QString off = QvctlTuning::tr("off");
    // Measured from the translated words, so that the values line up in each language.
    const int width = int(std::max(on.size(), off.size()));
    QString table;
    for (int key = 0; key < 12; ++key) {
        const ButtonModel &button = keys.at(std::size_t(key));
        // Negative widths pad on the right, positive ones on the left: key C with stat 1 and value
        // 5 gives "  C   on    5" in English, where the width is 3.
        table += QStringLiteral("  %1 %2 %3\n")
                     .arg(keyName(key), -3)
                     .arg(button.stat == 1 ? on : off, -width)
                     .arg(button.value, 3);
    }
    return table;
}

// Joins the names in the order given, as "C, D#", for the messages about keys that did not take.
QString keyNames(const QList<int> &keys)
{
    QStringList names;
    for (int key : keys)
        names.append(keyName(key));
    return names.join(QStringLiteral(", "));
}

// Sends the keys and turns the answers into an exit status. Both parameters are references used
// across suspensions, so the caller must keep them alive until the task is done, as importScale
// does by awaiting it.
QCoro::Task<ExitCode> sendKeys(const CommandLine &commandLine, const TwelveKeys &keys)
{
    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    AppState &state = session.appState();
    // Only the file's name, without its directories, goes into the action's name.
    const ActionName import{ActionName::Kind::import, QFileInfo(commandLine.tuning.file).fileName()};

    if (const std::optional<int> preset = commandLine.tuning.preset) {
        // The controller answers none of a preset's three lines.
        sendToPreset(state, *preset, keys, import);
        // Read before the disconnect, so that closing the port on purpose cannot pass for a
        // controller that went away.
        const bool present = session.isDevicePresent();
        co_await session.disconnect();
        if (!present)
            co_return session.wentAway();
        //: %1 is the preset's number, from 0
        printOut(QvctlTuning::tr("sent to preset %1, not confirmed: the controller does not answer preset edits\n")
                     .arg(*preset));
        co_return ExitCode::success;
    }

    const ButtonsSent sent = co_await sendToButtons(state, keys, import);
    // Presence and the refusal's text are both taken while the session is still open.
    const bool present = session.isDevicePresent();
    const std::optional<ShownText> refusal = state.actionError();
    co_await session.disconnect();
    // The order of these checks decides what is told when several hold. A refusal is an answer, so
    // it comes first, and keys left unanswered besides are then not mentioned.
    if (!sent.refused.isEmpty()) {
        if (refusal)
            //: %1 names keys of the keyboard, as "C, D#", %2 is the controller's reason
            printError(QvctlTuning::tr("the controller refused the values of %1, which are left off: %2")
                           .arg(keyNames(sent.refused), refusal->translated()));
        else
            //: %1 names keys of the keyboard, as "C, D#"
            printError(QvctlTuning::tr("the controller refused the values of %1, which are left off")
                           .arg(keyNames(sent.refused)));
        co_return ExitCode::refused;
    }
    // Ahead of the unanswered keys, because a controller that is gone cannot answer: the lost port
    // is the cause to report.
    if (!present)
        co_return session.wentAway();
    if (!sent.unanswered.isEmpty()) {
        //: %1 names keys of the keyboard, as "C, D#"
        printError(QvctlTuning::tr("no answer within 2 s to the values of %1, which are left off")
                       .arg(keyNames(sent.unanswered)));
        co_return ExitCode::noAnswer;
    }
    // The controller's own word, which scripts read: never translated.
    printOut(QStringLiteral("OK\n"));
    co_return ExitCode::success;
}

// Each step hands on only a good result: a file that cannot be read or a scale that cannot be
// placed ends here with the exit status of its failure's kind.
QCoro::Task<ExitCode> importScale(CommandLine commandLine)
{
    const TuningOptions &options = commandLine.tuning;
    const Result<ScalaScale> scale = readScalaFile(options.file);
    if (!scale) {
        printError(scale.failure().text.translated());
        co_return exitCodeFor(scale.failure().kind);
    }
    const Result<TwelveKeys> keys = placeOnKeys(*scale, options.tonic);
    if (!keys) {
        printError(keys.failure().text.translated());
        co_return exitCodeFor(keys.failure().kind);
    }
    // The preset only changes the heading here; the table shows the same keys either way.
    if (options.dryRun) {
        const QString description =
            scale->description.isEmpty() ? QvctlTuning::tr("(no description)") : terminalSafe(scale->description);
        //: %1 is the scale file's description line, %2 the key of the scale's 1/1, as D
        const QString heading = options.preset
                                    ? QvctlTuning::tr("%1\ntonic %2; the twelve keys as they would go to preset %3:\n")
                                          .arg(description, keyName(options.tonic), QString::number(*options.preset))
                                    //: %1 is the scale file's description line, %2 the key of the scale's 1/1, as D
                                    : QvctlTuning::tr("%1\ntonic %2; the twelve keys as they would go to the keys:\n")
                                          .arg(description, keyName(options.tonic));
        printOut(heading + keysTable(*keys));
        co_return ExitCode::success;
    }
    co_return co_await sendKeys(commandLine, *keys);
}

// Reads from the state that opening the session has filled, and sends no edit.
QCoro::Task<ExitCode> exportScale(CommandLine commandLine)
{
    DeviceSession session;
    if (const std::optional<ExitCode> failed = co_await session.open(commandLine.portName))
        co_return *failed;
    const AppState &state = session.appState();
    const std::optional<int> preset = commandLine.tuning.preset;
    // The preset indexes the list directly: readTuningArguments has already held it to 0 to 11.
    // Without a preset the keys in use now are exported, and the description below gets an empty
    // preset name.
    const TwelveKeys keys = preset ? presetKeys(state.presets().at(std::size_t(*preset))) : state.buttons();
    const ScalaExport written =
        writeScalaText(exportDescription(state.deviceInfo().deviceName,
                                         preset ? state.presets().at(std::size_t(*preset)).name : QString()),
                       keys);
    // The text is complete by now, so the session can end before anything is printed.
    co_await session.disconnect();
    // The scale is printed alone, and the notes go through printNote, so they stay out of the
    // Scala text.
    printOut(written.text);
    for (const ShownText &note : written.notes)
        printNote(note.translated());
    co_return ExitCode::success;
}

} // namespace

// The chosen coroutine takes the command line by value and so owns it for as long as it runs.
QCoro::Task<ExitCode> runTuning(CommandLine commandLine)
{
    if (commandLine.tuning.isExport)
        co_return co_await exportScale(std::move(commandLine));
    co_return co_await importScale(std::move(commandLine));
}

} // namespace qv::ctl
