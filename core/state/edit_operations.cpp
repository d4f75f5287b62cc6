/*
 * Applies edits to the state and passes them to the controller as text commands. Edits that need
 * no answer, such as toggleButton or the harmony setters, change the field, emit changed(), send
 * the command and record the edit in one go. Those the device may refuse are coroutines: they set
 * up the wait, send the command, suspend, and act on "OK", "NO" or no reply at all. After the wait
 * they first check that the object still exists. Each recorded edit carries the setting with its
 * value before and after.
 */
#include "core/state/app_state.h"

#include "core/models/step_limits.h"
#include "core/serial/serial_manager.h"

#include <QPointer>
#include <QStringList>

namespace qv {

namespace {

// Keys and presets share this range: the result guards indexing into both m_buttons and m_presets.
bool isItemIndex(qint64 index)
{
    return index >= 0 && index < 12;
}

bool isVoiceIndex(qint64 index)
{
    return index >= 0 && index < 4;
}

// The numbers 0, 100 and -50 become "0 100 -50"; an empty list gives an empty string.
QString joined(const QList<qint64> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (qint64 number : numbers)
        texts.append(QString::number(number));
    return texts.join(QLatin1Char(' '));
}

// A name runs to the end of its command line; a line break inside it would
// cut the command short and send the rest as a command of its own.
QString singleLine(QString text)
{
    // The pair goes first, so that a Windows line break becomes one blank instead of two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

const ShownText presetRefused =
    ShownText("qv::AppState", QT_TRANSLATE_NOOP("qv::AppState", "Preset not compatible with current keyboard mode."));
const ShownText valueRefused =
    ShownText("qv::AppState", QT_TRANSLATE_NOOP("qv::AppState", "Scale value out of range for current keyboard mode."));
const ShownText octaveRefused =
    ShownText("qv::AppState", QT_TRANSLATE_NOOP("qv::AppState", "Octave limit reached for current keyboard mode."));
const ShownText transposeRefused =
    ShownText("qv::AppState", QT_TRANSLATE_NOOP("qv::AppState", "Transpose limit reached for current keyboard mode."));
const ShownText notConnected = ShownText("qv::AppState", QT_TRANSLATE_NOOP("qv::AppState", "Device not connected"));

// The words that send one of the four-voice harmony lists whole.
const QString harmonyStatsWord = QStringLiteral("HStats ");
// The blank at the end separates the word from the numbers, which setHarmonyVoices appends
// directly.
const QString harmonyNotesWord = QStringLiteral("HIndexes ");
const QString harmonyChannelsWord = QStringLiteral("HChannels ");

// For a bool, overload resolution prefers this function to the template below, so the harmony mode
// is recorded as the number 1 or 0.
SettingValue settingValue(bool on)
{
    return qint64(on ? 1 : 0);
}

template <typename Value> SettingValue settingValue(const Value &value)
{
    return value;
}

// Channels have no case of their own and take the default, so a new harmony setting needs a case
// here or its edits are recorded as channel edits.
ActionName::Kind harmonyAction(Setting setting)
{
    switch (setting) {
    case Setting::harmonyMode: return ActionName::Kind::harmonyMode;
    case Setting::harmonyKey: return ActionName::Kind::harmonyKey;
    case Setting::harmonyScale: return ActionName::Kind::harmonyScale;
    case Setting::harmonyStates: return ActionName::Kind::harmonyVoice;
    case Setting::harmonyNotes: return ActionName::Kind::harmonyNote;
    default: return ActionName::Kind::harmonyChannel;
    }
}

Failure refused(const ShownText &reason, const QString &command)
{
    return Failure{Failure::Kind::refused, reason, QStringLiteral("\"NO\" to \"%1\"").arg(command)};
}

// Also the result when the AppState was destroyed during the wait, since the outcome is then
// unknown.
Failure unanswered(const QString &command)
{
    return Failure{Failure::Kind::unanswered,
                   ShownText("qv::AppState", QT_TRANSLATE_NOOP("qv::AppState", "The controller did not answer.")),
                   QStringLiteral("no \"OK\" or \"NO\" to \"%1\" in time").arg(command)};
}

// Serves both a step that is already at its limit and an index outside the keys or presets.
Failure outOfRange()
{
    return Failure{
        Failure::Kind::outOfRange,
        ShownText("qv::AppState", QT_TRANSLATE_NOOP("qv::AppState", "Nothing to send: the setting is at its limit.")),
        QString()};
}

// Why a wait ended without "OK".
Failure notTaken(const std::optional<QString> &reply, const ShownText &reason, const QString &command)
{
    // An empty optional never equals "NO", so a wait without a reply counts as unanswered.
    return reply == QLatin1String("NO") ? refused(reason, command) : unanswered(command);
}

} // namespace

void AppState::toggleButton(int index)
{
    if (!isItemIndex(index))
        return;
    ButtonModel &button = m_buttons[index];
    const qint64 before = button.stat;
    // Any state other than 1 counts as off and turns to 1.
    button.stat = button.stat == 1 ? 0 : 1;
    Q_EMIT changed();
    m_serialManager.sendCommand(QStringLiteral("B %1").arg(index));
    recordEdit(originFor(ActionName::Kind::keySwitch), {Setting::buttonState, index}, before, button.stat);
}

QCoro::Task<Result<void>> AppState::togglePreset(int index)
{
    if (!isItemIndex(index))
        co_return outOfRange();
    if (!m_isConnected) {
        showActionError(notConnected);
        co_return Failure{Failure::Kind::notConnected, notConnected, QString()};
    }
    // Taken before the wait, so the record carries the origin of the call and not of whatever is
    // going on when the reply arrives.
    const EditOrigin origin = originFor(ActionName::Kind::presetSwitch);
    const bool wasActive = m_presets[index].stat == 1;

    // The object can be destroyed while the coroutine is suspended; the QPointer then turns null,
    // and no member may be touched after that. The command is a local of the coroutine and stays
    // usable for the failure.
    QPointer<AppState> self(this);
    const QString command = QStringLiteral("P %1").arg(index);
    // The wait is set up before the command goes out, so that a quick reply is not missed.
    auto confirmation = waitForConfirmation();
    m_serialManager.sendCommand(command);
    const std::optional<QString> reply = co_await confirmation;
    if (!self)
        co_return unanswered(command);

    if (reply == QLatin1String("OK")) {
        clearActionError();
        // Read after the wait, so that changes reported meanwhile are not counted as part of this
        // edit.
        const KeysState before = keys();
        // Decided on the state before the command was sent: a report that
        // changed the preset meanwhile does not turn the answer around.
        togglePresetActivation(index, wasActive);
        Q_EMIT changed();
        recordEdit(origin, {Setting::keys}, before, keys());
        co_return {};
    }
    // A refusal does more than leave the preset alone: it resets the buttons and deactivates the
    // presets. Without any reply they stay as they are.
    if (reply == QLatin1String("NO")) {
        resetButtonsAndDeactivatePresets();
        showActionError(presetRefused);
        Q_EMIT changed();
    }
    // Reached after "NO" and after a missing reply alike; the "OK" branch has returned by now.
    publishPresetActivationFailure(index);
    co_return notTaken(reply, presetRefused, command);
}

QCoro::Task<Result<void>> AppState::setButtonValue(int index, qint64 value)
{
    if (!isItemIndex(index))
        co_return outOfRange();
    const EditOrigin origin = originFor(ActionName::Kind::keyValue);
    const SettingKey setting{Setting::buttonValue, index};
    // Without a device there is nobody to confirm the value, so it is stored and recorded at once.
    if (!m_isConnected) {
        const qint64 before = m_buttons[index].value;
        m_buttons[index].value = value;
        Q_EMIT changed();
        recordEdit(origin, setting, before, value);
        co_return {};
    }

    QPointer<AppState> self(this);
    const QString command = QStringLiteral("BV %1 %2").arg(index).arg(value);
    auto confirmation = waitForConfirmation();
    m_serialManager.sendCommand(command);
    const std::optional<QString> reply = co_await confirmation;
    if (!self)
        co_return unanswered(command);

    if (reply == QLatin1String("OK")) {
        // The old value is read only now: if a report changed it from 10 to 20 during the wait,
        // the record starts from 20.
        const qint64 before = m_buttons[index].value;
        m_buttons[index].value = value;
        clearActionError();
        Q_EMIT changed();
        recordEdit(origin, setting, before, value);
        co_return {};
    }
    if (reply == QLatin1String("NO"))
        showActionError(valueRefused);
    co_return notTaken(reply, valueRefused, command);
}

// Shared by the octave and transpose steps. The sign of step selects which side of limit is
// checked, so a downward step needs the lower limit. The command and the refusal text are taken by
// value because the coroutine still uses them after the wait, when a caller's temporaries would be
// gone.
QCoro::Task<Result<void>> AppState::confirmedStep(Setting setting, ActionName::Kind kind, qint64 AppState::*field,
                                                  int step, qint64 limit, QString command, ShownText refusal)
{
    // With a limit of 3, a step of +1 is turned away at 3 and goes ahead at 2; with a limit of -3,
    // a step of -1 is turned away at -3. Nothing is sent in that case.
    if (step > 0 ? this->*field >= limit : this->*field <= limit)
        co_return outOfRange();
    const EditOrigin origin = originFor(kind);
    const qint64 before = this->*field;
    if (!m_isConnected) {
        this->*field += step;
        Q_EMIT changed();
        recordEdit(origin, {setting}, before, this->*field);
        co_return {};
    }

    QPointer<AppState> self(this);
    auto confirmation = waitForConfirmation();
    m_serialManager.sendCommand(command);
    const std::optional<QString> reply = co_await confirmation;
    if (!self)
        co_return unanswered(command);

    if (reply == QLatin1String("OK")) {
        // A report during the wait may already have taken the field to its
        // limit, or moved it: the step starts from the value at this moment.
        const qint64 answered = this->*field;
        // With a limit of 3, a step sent at 2 finds 3 if a report came in between; the field then
        // stays at 3 and the record has the same value on both sides.
        if (step > 0 ? this->*field < limit : this->*field > limit)
            this->*field += step;
        clearActionError();
        Q_EMIT changed();
        recordEdit(origin, {setting}, answered, this->*field);
        co_return {};
    }
    if (reply == QLatin1String("NO"))
        showActionError(refusal);
    co_return notTaken(reply, refusal, command);
}

QCoro::Task<Result<void>> AppState::incrementOctave()
{
    // The digit in the command is the direction, 1 for up and 0 for down, and not an amount.
    return confirmedStep(Setting::octave, ActionName::Kind::octave, &AppState::m_octave, +1, kOctaveLimit, QStringLiteral("TO 1"),
                         octaveRefused);
}

QCoro::Task<Result<void>> AppState::decrementOctave()
{
    // The limit is negative because confirmedStep compares a downward step against the lower end.
    return confirmedStep(Setting::octave, ActionName::Kind::octave, &AppState::m_octave, -1, -kOctaveLimit, QStringLiteral("TO 0"),
                         octaveRefused);
}

QCoro::Task<Result<void>> AppState::incrementTranspose()
{
    return confirmedStep(Setting::transpose, ActionName::Kind::transpose, &AppState::m_transpose, +1, kTransposeLimit, QStringLiteral("T 1"),
                         transposeRefused);
}

QCoro::Task<Result<void>> AppState::decrementTranspose()
{
    return confirmedStep(Setting::transpose, ActionName::Kind::transpose, &AppState::m_transpose, -1, -kTransposeLimit, QStringLiteral("T 0"),
                         transposeRefused);
}

// Goes straight to 0 from any value and does not wait for a confirmation, unlike the single steps.
void AppState::cancelTranspose()
{
    const qint64 before = m_transpose;
    m_transpose = 0;
    Q_EMIT changed();
    m_serialManager.sendCommand(QStringLiteral("TCANCEL"));
    recordEdit(originFor(ActionName::Kind::transposeCancel), {Setting::transpose}, before, m_transpose);
}

void AppState::sendCancel()
{
    // The snapshot has to come before the reset, which overwrites what it holds.
    const KeysState before = keys();
    resetButtonsAndDeactivatePresets();
    Q_EMIT changed();
    m_serialManager.sendCommand(QStringLiteral("CANCEL"));
    recordEdit(originFor(ActionName::Kind::scaleCancel), {Setting::keys}, before, keys());
}

// The new mode is stored before the device answers and stays whatever the reply is; the reply
// decides only the result and, on "NO", the reset. Without a device the result is a success.
QCoro::Task<Result<void>> AppState::setKey1(qint64 index)
{
    const EditOrigin origin = originFor(ActionName::Kind::keyboardMode);
    const qint64 before = m_deviceInfo.key1Index;
    m_deviceInfo.key1Index = index;
    Result<void> outcome;
    if (m_isConnected) {
        QPointer<AppState> self(this);
        const QString command = QStringLiteral("K 0 %1").arg(index);
        auto confirmation = waitForConfirmation();
        m_serialManager.sendCommand(command);
        const std::optional<QString> reply = co_await confirmation;
        if (!self)
            co_return unanswered(command);
        if (reply == QLatin1String("NO")) {
            // The device resets transpose and the buttons when it refuses a
            // mode; the mode stays shown as chosen.
            const qint64 transposeBefore = m_transpose;
            const KeysState keysBefore = keys();
            m_transpose = 0;
            for (ButtonModel &button : m_buttons)
                button = ButtonModel{};
            Q_EMIT changed();
            // One refusal leaves three records with the same origin: the mode, the transpose and
            // the keys.
            recordEdit(origin, {Setting::keyboardMode}, before, index);
            recordEdit(origin, {Setting::transpose}, transposeBefore, m_transpose);
            recordEdit(origin, {Setting::keys}, keysBefore, keys());
            // The reason is empty and no action error is shown; the failure carries only the
            // detail with the command.
            co_return refused(ShownText(), command);
        }
        // A missing reply makes the result a failure, yet the change below is still announced and
        // recorded.
        if (!reply)
            outcome = unanswered(command);
    }
    Q_EMIT changed();
    recordEdit(origin, {Setting::keyboardMode}, before, index);
    co_return outcome;
}

// Sends the mode already held once more through setKey1, so the record has equal values on both
// sides, while a "NO" has its full effect.
QCoro::Task<Result<void>> AppState::refreshKey1()
{
    // "K 0" with a negative index is no line the device understands, and its
    // "NO" would reset transpose and every button.
    if (m_deviceInfo.key1Index < 0)
        co_return Failure{Failure::Kind::notConnected, ShownText(), QStringLiteral("no keyboard mode to send")};
    co_return co_await setKey1(m_deviceInfo.key1Index);
}

void AppState::setPitchRange(qint64 range)
{
    const qint64 before = m_pitchRange;
    m_pitchRange = range;
    Q_EMIT changed();
    m_serialManager.sendCommand(QStringLiteral("PR %1").arg(range));
    recordEdit(originFor(ActionName::Kind::pitchRange), {Setting::pitchRange}, before, range);
}

void AppState::setDeviceName(const QString &name)
{
    // Trimming first drops line breaks at either end, so only inner ones become blanks:
    // "My\nKeys\n" gives "My Keys".
    const QString trimmed = singleLine(name.trimmed());
    // A blank name changes nothing and sends nothing.
    if (trimmed.isEmpty())
        return;
    const QString before = m_deviceInfo.deviceName;
    m_deviceInfo.deviceName = trimmed;
    Q_EMIT changed();
    m_serialManager.sendCommand(QStringLiteral("NAME ") + trimmed);
    recordEdit(originFor(ActionName::Kind::deviceName), {Setting::deviceName}, before, trimmed);
}

// Stores the current buttons as the preset. The body never suspends, so the work is done by the
// time the caller holds the task.
QCoro::Task<void> AppState::savePreset(int index, QString name)
{
    if (!isItemIndex(index))
        co_return;
    PresetModel &preset = m_presets[index];
    const PresetContents before = presetContents(preset);
    const QString trimmed = name.trimmed();
    // A blank name keeps the one the preset has.
    preset.name = singleLine(trimmed.isEmpty() ? preset.name : trimmed);
    preset.values.clear();
    preset.stats.clear();
    for (const ButtonModel &button : m_buttons) {
        preset.values.append(button.value);
        preset.stats.append(button.stat);
    }
    Q_EMIT changed();
    sendPreset(index);
    recordEdit(originFor(ActionName::Kind::presetSave), {Setting::preset, index}, before, presetContents(preset));
}

void AppState::restorePreset(int index, const QString &name, const QList<qint64> &values, const QList<qint64> &stats)
{
    // Both lists need exactly twelve entries, one per key; otherwise the preset stays untouched
    // and nothing is sent.
    if (!isItemIndex(index) || values.size() != 12 || stats.size() != 12)
        return;
    PresetModel &preset = m_presets[index];
    const PresetContents before = presetContents(preset);
    const QString trimmed = name.trimmed();
    preset.name = singleLine(trimmed.isEmpty() ? preset.name : trimmed);
    preset.values = values;
    preset.stats = stats;
    Q_EMIT changed();
    sendPreset(index);
    recordEdit(originFor(ActionName::Kind::presetSave), {Setting::preset, index}, before, presetContents(preset));
}

// Sends the preset as stored, so callers check the index and update m_presets first. A preset
// takes three commands: name, values and states.
void AppState::sendPreset(int index)
{
    const PresetModel &preset = m_presets[index];
    // Each write completes before the next starts: sendCommand does not queue.
    m_serialManager.sendCommand(QStringLiteral("PN %1 ").arg(index) + preset.name);
    m_serialManager.sendCommand(QStringLiteral("PV %1 ").arg(index) + joined(preset.values));
    m_serialManager.sendCommand(QStringLiteral("PS %1 ").arg(index) + joined(preset.stats));
}

// The last step of every harmony edit. The field is a reference to the member itself, so the
// caller must not change it beforehand, or the old value is lost for the record.
template <typename Value>
void AppState::setHarmony(Setting setting, Value &field, const Value &value, const QString &command)
{
    // A copy, because the next line overwrites the member.
    const Value before = field;
    field = value;
    Q_EMIT changed();
    m_serialManager.sendCommand(command);
    recordEdit(originFor(harmonyAction(setting)), {setting}, settingValue(before), settingValue(value));
}

void AppState::setHarmonyChannel(int voice, qint64 channel)
{
    setHarmonyVoice(Setting::harmonyChannels, m_harmonyChannels, voice, channel, harmonyChannelsWord);
}

void AppState::setHarmonyNote(int voice, qint64 note)
{
    setHarmonyVoice(Setting::harmonyNotes, m_harmonyNoteIndexes, voice, note, harmonyNotesWord);
}

void AppState::setHarmonyStat(int voice, bool on)
{
    setHarmonyVoice(Setting::harmonyStates, m_harmonyStats, voice, on ? 1 : 0, harmonyStatsWord);
}

void AppState::setHarmonyScale(qint64 index)
{
    setHarmony(Setting::harmonyScale, m_deviceInfo.harmonyScaleIndex, index,
               QStringLiteral("HScale %1").arg(index));
}

void AppState::setHarmonyKey(qint64 index)
{
    setHarmony(Setting::harmonyKey, m_deviceInfo.harmonyKeyIndex, index, QStringLiteral("HKey %1").arg(index));
}

void AppState::setHarmonyMode(bool on)
{
    setHarmony(Setting::harmonyMode, m_harmonyMode, on,
               QStringLiteral("HMode ") + (on ? QLatin1String("1") : QLatin1String("0")));
}

void AppState::setHarmonyStats(const QList<qint64> &stats)
{
    setHarmonyVoices(Setting::harmonyStates, m_harmonyStats, stats, harmonyStatsWord);
}

void AppState::setHarmonyNoteIndexes(const QList<qint64> &notes)
{
    setHarmonyVoices(Setting::harmonyNotes, m_harmonyNoteIndexes, notes, harmonyNotesWord);
}

void AppState::setHarmonyChannels(const QList<qint64> &channels)
{
    setHarmonyVoices(Setting::harmonyChannels, m_harmonyChannels, channels, harmonyChannelsWord);
}

// Changes one voice by sending the whole list: with channels 1 1 1 1, voice 2 set to 5 sends
// "HChannels 1 1 5 1".
void AppState::setHarmonyVoice(Setting setting, QList<qint64> &field, int voice, qint64 value, const QString &word)
{
    if (!isVoiceIndex(voice))
        return;
    // Works on a copy, so that setHarmony still finds the old list in the field.
    QList<qint64> voices = field;
    voices[voice] = value;
    setHarmonyVoices(setting, field, voices, word);
}

void AppState::setHarmonyVoices(Setting setting, QList<qint64> &field, const QList<qint64> &voices,
                                const QString &word)
{
    // A list of any other length is dropped before the state changes or a command goes out.
    if (voices.size() != 4)
        return;
    setHarmony(setting, field, voices, word + joined(voices));
}

} // namespace qv
