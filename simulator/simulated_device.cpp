#include "simulator/simulated_device.h"

#include "core/models/step_limits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace qv::sim {

namespace {

// A host that never ends its line must not grow the buffer without bound.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

constexpr qint64 kRestrictedValueLimit = 24;
constexpr qint64 kRestrictedTransposeLimit = 5;
constexpr qint64 kRestrictedOctaveLimit = 1;
constexpr int kRestrictedFirstPreset = 8;

const QStringList kKeyboardModes = {
    QStringLiteral("NONE"),           QStringLiteral("SWAM STRINGS"), QStringLiteral("SWAM BRASS"),
    QStringLiteral("KONTAKT Script"), QStringLiteral("IN/OUT MODE"),  QStringLiteral("MPE MODE"),
    QStringLiteral("SCALE LOCK"),     QStringLiteral("CHORD MODE"),   QStringLiteral("DRONE"),
};
const QStringList kKeyNames = {
    QStringLiteral("C"),  QStringLiteral("C#"), QStringLiteral("D"),  QStringLiteral("D#"),
    QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("F#"), QStringLiteral("G"),
    QStringLiteral("G#"), QStringLiteral("A"),  QStringLiteral("A#"), QStringLiteral("B"),
};
const QStringList kScales = {
    QStringLiteral("Major"),
    QStringLiteral("Natural Minor"),
    QStringLiteral("Harmonic Minor"),
    QStringLiteral("Melodic Minor"),
    QStringLiteral("Dorian"),
    QStringLiteral("Phrygian"),
    QStringLiteral("Lydian"),
    QStringLiteral("Mixolydian"),
    QStringLiteral("Pentatonic Major"),
    QStringLiteral("Pentatonic Minor"),
    QStringLiteral("Blues"),
};
const QStringList kPedalModes = {
    QStringLiteral("NONE"),
    QStringLiteral("SUSTAIN"),
    QStringLiteral("EXPRESSION"),
};
const QStringList kPresetNames = {
    QStringLiteral("Warm Strings"),  QStringLiteral("Brass Section"), QStringLiteral("Maqam Rast"),
    QStringLiteral("Bayati"),        QStringLiteral("Hijaz"),         QStringLiteral("Saba"),
    QStringLiteral("Just Major"),    QStringLiteral("Slendro"),       QStringLiteral("Pelog"),
    QStringLiteral("Quarter Tones"), QStringLiteral("Preset 10"),     QStringLiteral("Preset 11"),
};
// Which of the twelve pitch classes a major scale uses, rotated per preset.
constexpr std::array<int, 12> kMajorPattern = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};

std::optional<qint64> toInteger(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Exactly twelve integers separated by white space, or none.
std::optional<QList<qint64>> toTwelveIntegers(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<qint64> numbers;
    for (const QString &piece : text.trimmed().split(blanks)) {
        const auto number = toInteger(piece);
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    if (numbers.size() != 12)
        return std::nullopt;
    return numbers;
}

QJsonArray toJson(const QList<qint64> &numbers)
{
    QJsonArray array;
    for (qint64 number : numbers)
        array.append(number);
    return array;
}

// A command line: its first word and the rest, the rest already trimmed.
struct Command {
    QString word;
    QString rest;
    QStringList args;
};

Command split(const QString &line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    Command command;
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    command.word = blank < 0 ? line : line.left(blank);
    command.rest = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
    if (!command.rest.isEmpty())
        command.args = command.rest.split(blanks);
    return command;
}

std::optional<int> indexBelowTwelve(const QString &text)
{
    const auto index = toInteger(text);
    if (!index || *index < 0 || *index >= 12)
        return std::nullopt;
    return int(*index);
}

bool isConfirmed(const QString &word)
{
    return word == u"P" || word == u"BV" || word == u"T" || word == u"TO" || word == u"K";
}

} // namespace

SimulatedDevice::SimulatedDevice(QObject *parent)
    : QObject(parent)
{
    m_info.deviceModel = QStringLiteral("QV-12");
    m_info.deviceVersion = QStringLiteral("1.2");
    m_info.key1Index = 0;
    m_info.keys1 = kKeyboardModes;
    m_info.keyNames = kKeyNames;
    m_info.harmonyScales = kScales;
    m_info.harmonyNoteOptions = {2, 3, 4, 5, 6, 7, 8};
    restoreFactorySettings();
    // The device starts with its first preset loaded.
    m_presets[0].stat = 1;
    for (int i = 0; i < 12; ++i)
        m_buttons[i] = ButtonModel{m_presets[0].values[i], m_presets[0].stats[i]};
}

void SimulatedDevice::restoreFactorySettings()
{
    m_info.deviceName = QStringLiteral("QV Studio");
    m_info.harmonyKeyIndex = 0;
    m_info.harmonyScaleIndex = 0;
    m_pitchRange = 2;
    m_harmonyMode = false;
    m_harmonyStats = {1, 1, 0, 0};
    m_harmonyNoteIndexes = {2, 4, -1, -1};
    m_harmonyChannels = {2, 3, 4, 5};
    for (int p = 0; p < 12; ++p) {
        PresetModel &preset = m_presets[p];
        preset.name = kPresetNames[p];
        for (int i = 0; i < 12; ++i) {
            const bool on = kMajorPattern[(i + p) % 12] == 1;
            preset.stats[i] = on ? 1 : 0;
            preset.values[i] = on ? ((i * 7 + p * 5) % 41) - 20 : -50;
        }
    }
}

void SimulatedDevice::receive(const QByteArray &bytes)
{
    m_rxBuffer.append(bytes);
    qsizetype newline;
    while ((newline = m_rxBuffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_rxBuffer.left(newline)).trimmed();
        m_rxBuffer.remove(0, newline + 1);
        if (!line.isEmpty())
            handleLine(line);
    }
    if (m_rxBuffer.size() > kMaxLineBytes)
        m_rxBuffer.clear();
}

void SimulatedDevice::sendReport(const QString &line)
{
    apply(line);
    sendLine(line);
}

void SimulatedDevice::sendRaw(const QByteArray &bytes)
{
    Q_EMIT transmit(bytes);
}

void SimulatedDevice::handleLine(const QString &line)
{
    m_receivedLines.append(line);
    if (line == u"CONFIG") {
        if (!m_silent)
            sendConfig();
    } else if (isConfirmed(split(line).word)) {
        const bool accepted = !refuses(line) && apply(line);
        if (!accepted && split(line).word == u"K") {
            // A refused keyboard mode leaves transpose and the buttons reset.
            m_transpose = 0;
            for (ButtonModel &button : m_buttons)
                button = ButtonModel{};
        }
        if (!m_silent && m_confirmations == Confirmations::ByKeyboardMode)
            sendLine(accepted ? QStringLiteral("OK") : QStringLiteral("NO"));
    } else {
        apply(line);
    }
    Q_EMIT lineReceived(line);
}

bool SimulatedDevice::refuses(const QString &line) const
{
    if (!isRestrictedKeyboardMode(m_info.key1Index))
        return false;
    const Command command = split(line);
    const auto arg = [&command](int i) { return i < command.args.size() ? toInteger(command.args[i]) : std::nullopt; };
    if (command.word == u"P")
        return arg(0).value_or(0) >= kRestrictedFirstPreset;
    if (command.word == u"BV")
        return std::abs(arg(1).value_or(0)) > kRestrictedValueLimit;
    if (command.word == u"T")
        return std::abs(m_transpose + (arg(0) == 1 ? 1 : -1)) > kRestrictedTransposeLimit;
    if (command.word == u"TO")
        return std::abs(m_octave + (arg(0) == 1 ? 1 : -1)) > kRestrictedOctaveLimit;
    return false;
}

bool SimulatedDevice::apply(const QString &line)
{
    const Command command = split(line);
    const QStringList &args = command.args;
    const QString &word = command.word;
    const auto arg = [&args](int i) { return i < args.size() ? toInteger(args[i]) : std::nullopt; };

    if (word == u"B" && args.size() == 1) {
        const auto n = indexBelowTwelve(args[0]);
        if (!n)
            return false;
        m_buttons[*n].stat = m_buttons[*n].stat == 1 ? 0 : 1;
        return true;
    }
    if (word == u"BV" && args.size() == 2) {
        const auto n = indexBelowTwelve(args[0]);
        const auto value = arg(1);
        if (!n || !value)
            return false;
        m_buttons[*n].value = *value;
        return true;
    }
    if (word == u"P" && args.size() == 1) {
        const auto n = indexBelowTwelve(args[0]);
        if (!n)
            return false;
        togglePreset(*n);
        return true;
    }
    if (word == u"PN" && args.size() >= 2) {
        const auto n = indexBelowTwelve(args[0]);
        if (!n)
            return false;
        m_presets[*n].name = command.rest.mid(args[0].size()).trimmed();
        return true;
    }
    if ((word == u"PV" || word == u"PS") && args.size() >= 2) {
        const auto n = indexBelowTwelve(args[0]);
        const auto numbers = toTwelveIntegers(command.rest.mid(args[0].size()));
        if (!n || !numbers)
            return false;
        (word == u"PV" ? m_presets[*n].values : m_presets[*n].stats) = *numbers;
        return true;
    }
    if ((word == u"T" || word == u"TO") && args.size() == 1) {
        const auto direction = arg(0);
        qint64 &field = word == u"T" ? m_transpose : m_octave;
        const qint64 limit = word == u"T" ? kTransposeLimit : kOctaveLimit;
        if (direction == 1 && field < limit) {
            ++field;
            return true;
        }
        if (direction == 0 && field > -limit) {
            --field;
            return true;
        }
        return false;
    }
    if (word == u"K" && args.size() == 2) {
        const auto mode = arg(1);
        if (arg(0) != 0 || !mode || *mode < 0 || *mode >= m_info.keys1.size())
            return false;
        m_info.key1Index = *mode;
        return true;
    }
    if (line == u"CANCEL") {
        for (ButtonModel &button : m_buttons)
            button = ButtonModel{};
        for (PresetModel &preset : m_presets)
            preset.stat = 0;
        return true;
    }
    if (line == u"TCANCEL") {
        m_transpose = 0;
        return true;
    }
    if (word == u"NAME" && !command.rest.isEmpty()) {
        m_info.deviceName = command.rest;
        return true;
    }
    if (args.size() == 1 && (word == u"PR" || word == u"HMode" || word == u"HKey" || word == u"HScale")) {
        const auto value = arg(0);
        if (!value)
            return false;
        if (word == u"PR")
            m_pitchRange = *value;
        else if (word == u"HMode")
            m_harmonyMode = *value == 1;
        else if (word == u"HKey")
            m_info.harmonyKeyIndex = *value;
        else
            m_info.harmonyScaleIndex = *value;
        return true;
    }
    if (args.size() == 4 && (word == u"HStats" || word == u"HIndexes" || word == u"HChannels")) {
        QList<qint64> voices;
        for (int i = 0; i < 4; ++i) {
            const auto value = arg(i);
            if (!value)
                return false;
            voices.append(*value);
        }
        (word == u"HStats" ? m_harmonyStats : word == u"HIndexes" ? m_harmonyNoteIndexes : m_harmonyChannels) = voices;
        return true;
    }
    return false;
}

void SimulatedDevice::togglePreset(int index)
{
    const bool wasActive = m_presets[index].stat == 1;
    for (ButtonModel &button : m_buttons)
        button = ButtonModel{};
    for (PresetModel &preset : m_presets)
        preset.stat = 0;
    if (wasActive)
        return;
    const PresetModel &preset = m_presets[index];
    for (int i = 0; i < 12; ++i)
        m_buttons[i] = ButtonModel{preset.values.value(i, -50), preset.stats.value(i, 0)};
    m_presets[index].stat = 1;
}

QJsonObject SimulatedDevice::configDocument() const
{
    QJsonObject document;
    document.insert(QStringLiteral("Keys"), QJsonArray{m_info.key1Index, 0});
    document.insert(QStringLiteral("Device name"), m_info.deviceName);
    document.insert(QStringLiteral("Device model"), m_info.deviceModel);
    document.insert(QStringLiteral("Device version"), m_info.deviceVersion);
    document.insert(QStringLiteral("Keys 1"), QJsonArray::fromStringList(m_info.keys1));
    document.insert(QStringLiteral("Keys 2"), QJsonArray::fromStringList(kPedalModes));
    document.insert(QStringLiteral("KEYNAMES"), QJsonArray::fromStringList(m_info.keyNames));
    document.insert(QStringLiteral("HARMONY_SCALES"), QJsonArray::fromStringList(m_info.harmonyScales));
    document.insert(QStringLiteral("HARMONY_NOTES_OPTIONS"), toJson(m_info.harmonyNoteOptions));
    document.insert(QStringLiteral("HARMONY_KEY_INDEX"), m_info.harmonyKeyIndex);
    document.insert(QStringLiteral("HARMONY_SCALE_INDEX"), m_info.harmonyScaleIndex);
    document.insert(QStringLiteral("HARMONTY_MODE"), m_harmonyMode);
    document.insert(QStringLiteral("HARMONY_NOTES_STATS"), toJson(m_harmonyStats));
    document.insert(QStringLiteral("HARMONY_NOTES_INDEXES"), toJson(m_harmonyNoteIndexes));
    document.insert(QStringLiteral("HARMONY_NOTES_CHANNELS"), toJson(m_harmonyChannels));
    document.insert(QStringLiteral("Pitch Range"), m_pitchRange);
    document.insert(QStringLiteral("Transpose"), m_transpose);
    document.insert(QStringLiteral("Octave"), m_octave);

    QJsonArray notes;
    QJsonArray notesStat;
    for (const ButtonModel &button : m_buttons) {
        notes.append(button.value);
        notesStat.append(button.stat);
    }
    document.insert(QStringLiteral("Notes"), notes);
    document.insert(QStringLiteral("Notes Stat"), notesStat);

    QJsonArray presetsStat;
    QJsonArray presetsNames;
    for (int i = 0; i < 12; ++i) {
        const PresetModel &preset = m_presets[i];
        presetsStat.append(preset.stat);
        presetsNames.append(preset.name);
        document.insert(QStringLiteral("Preset %1").arg(i), toJson(preset.values));
        document.insert(QStringLiteral("Preset %1 Stats").arg(i), toJson(preset.stats));
    }
    document.insert(QStringLiteral("Presets Stat"), presetsStat);
    document.insert(QStringLiteral("Presets Names"), presetsNames);
    return document;
}

void SimulatedDevice::sendConfig()
{
    for (const QString &report : std::as_const(m_reportsBeforeConfig))
        sendReport(report);
    const QByteArray reply = QJsonDocument(configDocument()).toJson(QJsonDocument::Compact) + "\r\n";
    const qsizetype chunks = std::clamp<qsizetype>(m_configChunks, 1, reply.size());
    const qsizetype chunkSize = (reply.size() + chunks - 1) / chunks;
    for (qsizetype start = 0; start < reply.size(); start += chunkSize)
        Q_EMIT transmit(reply.mid(start, chunkSize));
}

void SimulatedDevice::sendLine(const QString &line)
{
    Q_EMIT transmit(line.toUtf8() + '\n');
}

} // namespace qv::sim
