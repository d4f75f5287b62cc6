/*
 * Turns the device's JSON configuration into AppState's fields. Small converters handle the
 * loosely typed values, and readDeviceInfo() builds a complete DeviceInfo aside, so a rejection
 * there changes nothing. The remaining fields are then written in place, one group after another,
 * and a rejection returns at once without a signal. After a full pass, changed() is emitted first,
 * and then changedByDevice() for the settings that differ between the snapshots taken before and
 * after.
 */
#include "core/state/app_state.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>

#include <cmath>
#include <limits>

namespace qv {

namespace {

// An absent key reads as undefined; an explicit null is treated the same way.
bool isMissing(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

// Whole numbers that fit are read exactly; real numbers are truncated toward
// zero, and those beyond the 64-bit range are clamped to its ends.
qint64 toInteger(const QJsonValue &value)
{
    // Going through the variant keeps large whole numbers exact: as a double, 9007199254740993
    // would become 9007199254740992.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    // Truncation turns -2.7 into -2; a value that is not a number reads as 0.
    const double truncated = std::trunc(value.toDouble());
    // NaN fails both range comparisons below and would reach the cast, whose result is then
    // undefined.
    if (std::isnan(truncated))
        return 0;
    // 2^63 is exact as a double, while the largest qint64, 2^63 - 1, is not. Hence ">=" at the
    // upper end, and "<" at the lower one, where -2^63 itself still fits.
    constexpr double twoTo63 = 9223372036854775808.0;
    if (truncated >= twoTo63)
        return std::numeric_limits<qint64>::max();
    if (truncated < -twoTo63)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(truncated);
}

// Numbers are not reduced to 0 or 1, so 2 stays 2; text, null, lists and objects give 0.
qint64 toFlag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isDouble())
        return toInteger(value);
    return 0;
}

// Numbers in plain decimal notation, never with an exponent: 1.2 -> "1.2", 2 -> "2".
QString toText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const QVariant variant = value.toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            return QString::number(variant.toLongLong());
        // The shortest form that reads back as the same double, so 1.2 gains no trailing digits.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Missing values, null, lists and objects become empty text and do not reject the document.
    return QString();
}

// Takes the first element alone: [3, 0] gives 3. An empty list or a first element that is not a
// number gives -1, meaning no mode is selected.
qint64 parseKeyIndex(const QJsonArray &keys)
{
    if (keys.isEmpty() || !keys.at(0).isDouble())
        return -1;
    return toInteger(keys.at(0));
}

// An element without a text form still adds an empty entry, so positions keep matching the indexes
// that point into the list.
QStringList toTextList(const QJsonArray &array)
{
    QStringList texts;
    texts.reserve(array.size());
    for (const QJsonValue &element : array)
        texts.append(toText(element));
    return texts;
}

// One element that is not a number voids the whole list: [1, "2", 3] gives none, not [1, 3].
std::optional<QList<qint64>> toIntegerList(const QJsonArray &array)
{
    QList<qint64> numbers;
    numbers.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isDouble())
            return std::nullopt;
        numbers.append(toInteger(element));
    }
    return numbers;
}

// Cannot fail, unlike toIntegerList(): an unusable element becomes 0 and the length is kept.
QList<qint64> toFlagList(const QJsonArray &array)
{
    QList<qint64> flags;
    flags.reserve(array.size());
    for (const QJsonValue &element : array)
        flags.append(toFlag(element));
    return flags;
}

// An optional list field: missing or null gives none, a list gives itself,
// anything else rejects the document.
struct ListField {
    bool rejected = false;
    std::optional<QJsonArray> list;
};

ListField readList(const QJsonObject &document, const QString &key)
{
    const QJsonValue value = document.value(key);
    if (isMissing(value))
        return {};
    if (!value.isArray())
        return {true, std::nullopt};
    return {false, value.toArray()};
}

// Builds the identity and option lists; none when a field is rejected.
std::optional<DeviceInfo> readDeviceInfo(const QJsonObject &document)
{
    // Starts from the defaults, not from the current info, so an optional field that is missing
    // falls back to its default when the result replaces the old info.
    DeviceInfo info;

    const ListField keys = readList(document, QStringLiteral("Keys"));
    if (keys.rejected)
        return std::nullopt;
    info.key1Index = keys.list ? parseKeyIndex(*keys.list) : -1;

    info.deviceName = toText(document.value(QStringLiteral("Device name")));
    info.deviceModel = toText(document.value(QStringLiteral("Device model")));
    info.deviceVersion = toText(document.value(QStringLiteral("Device version")));

    const ListField keys1 = readList(document, QStringLiteral("Keys 1"));
    const ListField keys2 = readList(document, QStringLiteral("Keys 2"));
    const ListField keyNames = readList(document, QStringLiteral("KEYNAMES"));
    const ListField scales = readList(document, QStringLiteral("HARMONY_SCALES"));
    const ListField noteOptions = readList(document, QStringLiteral("HARMONY_NOTES_OPTIONS"));
    // "Keys 2" takes part in this shape check alone; its contents are not stored.
    if (keys1.rejected || keys2.rejected || keyNames.rejected || scales.rejected || noteOptions.rejected)
        return std::nullopt;
    if (keys1.list)
        info.keys1 = toTextList(*keys1.list);
    if (keyNames.list)
        info.keyNames = toTextList(*keyNames.list);
    if (scales.list)
        info.harmonyScales = toTextList(*scales.list);
    if (noteOptions.list) {
        const std::optional<QList<qint64>> options = toIntegerList(*noteOptions.list);
        if (!options)
            return std::nullopt;
        info.harmonyNoteOptions = *options;
    }

    // Both indexes follow one rule: missing or null keeps the default, a number is taken, and
    // anything else, a boolean included, rejects the document.
    for (const auto &[key, field] :
         {std::pair{QStringLiteral("HARMONY_KEY_INDEX"), &DeviceInfo::harmonyKeyIndex},
          std::pair{QStringLiteral("HARMONY_SCALE_INDEX"), &DeviceInfo::harmonyScaleIndex}}) {
        const QJsonValue value = document.value(key);
        if (isMissing(value))
            continue;
        if (!value.isDouble())
            return std::nullopt;
        info.*field = toInteger(value);
    }
    return info;
}

// Harmony voice lists: a list of another length than four leaves the voices
// as they are; with four, every element must be a number.
bool applyVoiceNumbers(const QJsonObject &document, const QString &key, QList<qint64> &target)
{
    const ListField field = readList(document, key);
    if (field.rejected)
        return false;
    // The length is tested before the elements, so [1, "x", 2] is passed over as a success, while
    // [1, "x", 2, 3] rejects the document.
    if (!field.list || field.list->size() != 4)
        return true;
    const std::optional<QList<qint64>> numbers = toIntegerList(*field.list);
    if (!numbers)
        return false;
    target = *numbers;
    return true;
}

} // namespace

bool AppState::applyDeviceJson(const QJsonObject &document)
{
    // Must be taken before the first assignment below, or the changes could not be told apart at
    // the end.
    const QList<std::pair<SettingKey, SettingValue>> before = settingValues();
    const std::optional<DeviceInfo> info = readDeviceInfo(document);
    if (!info)
        return false;
    m_deviceInfo = *info;

    // A number counts as on unless it is zero; a missing key or another type leaves the mode as it
    // was.
    const QJsonValue mode = document.value(QStringLiteral("HARMONTY_MODE"));
    if (mode.isBool())
        m_harmonyMode = mode.toBool();
    else if (mode.isDouble())
        m_harmonyMode = mode.toDouble() != 0.0;

    const ListField stats = readList(document, QStringLiteral("HARMONY_NOTES_STATS"));
    if (stats.rejected)
        return false;
    // Flags are converted leniently: with four entries, one that is neither a number nor a boolean
    // becomes 0 and does not reject the document, as it would in the two lists that follow.
    if (stats.list && stats.list->size() == 4)
        m_harmonyStats = toFlagList(*stats.list);
    if (!applyVoiceNumbers(document, QStringLiteral("HARMONY_NOTES_INDEXES"), m_harmonyNoteIndexes))
        return false;
    if (!applyVoiceNumbers(document, QStringLiteral("HARMONY_NOTES_CHANNELS"), m_harmonyChannels))
        return false;

    // A missing value or one that is not a number leaves the field as it was and rejects nothing.
    for (const auto &[key, field] : {std::pair{QStringLiteral("Pitch Range"), &AppState::m_pitchRange},
                                     std::pair{QStringLiteral("Transpose"), &AppState::m_transpose},
                                     std::pair{QStringLiteral("Octave"), &AppState::m_octave}}) {
        const QJsonValue value = document.value(key);
        if (value.isDouble())
            this->*field = toInteger(value);
    }

    const ListField notes = readList(document, QStringLiteral("Notes"));
    const ListField notesStat = readList(document, QStringLiteral("Notes Stat"));
    if (notes.rejected || notesStat.rejected)
        return false;
    // The lists need not have twelve entries: five notes set buttons 0 to 4 and leave the others,
    // and entries past the twelfth are ignored.
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        if (notes.list && i < notes.list->size()) {
            const QJsonValue value = notes.list->at(i);
            if (!value.isDouble())
                return false;
            m_buttons[i].value = toInteger(value);
        }
        if (notesStat.list && i < notesStat.list->size())
            m_buttons[i].stat = toFlag(notesStat.list->at(i));
    }

    const ListField presetsStat = readList(document, QStringLiteral("Presets Stat"));
    const ListField presetsNames = readList(document, QStringLiteral("Presets Names"));
    if (presetsStat.rejected || presetsNames.rejected)
        return false;
    for (int i = 0; i < int(m_presets.size()); ++i) {
        PresetModel &preset = m_presets[i];

        // The device counts presets from 0, so the keys run from "Preset 0" to "Preset 11".
        const ListField values = readList(document, QStringLiteral("Preset %1").arg(i));
        if (values.rejected)
            return false;
        if (values.list) {
            const std::optional<QList<qint64>> numbers = toIntegerList(*values.list);
            if (!numbers)
                return false;
            // Stored at whatever length it has; togglePresetActivation() fills in for a short list
            // when the preset is loaded.
            preset.values = *numbers;
        }

        const ListField states = readList(document, QStringLiteral("Preset %1 Stats").arg(i));
        if (states.rejected)
            return false;
        if (states.list)
            preset.stats = toFlagList(*states.list);

        if (presetsStat.list && i < presetsStat.list->size())
            preset.stat = toFlag(presetsStat.list->at(i));

        if (presetsNames.list && i < presetsNames.list->size()) {
            // At i = 3, "Preset 3" is taken as unnamed and renumbered, while "Preset 4" is kept as
            // a chosen name.
            const QString name = toText(presetsNames.list->at(i));
            // The device names an unnamed preset by its 0-based index.
            preset.name = name == QStringLiteral("Preset %1").arg(i)
                              ? QStringLiteral("Preset %1").arg(i + kEditorFirstPreset)
                              : name;
        }
    }

    Q_EMIT changed();
    // A document read again on an open link overrides the user's edits of
    // what it changed, as a report does.
    const QList<std::pair<SettingKey, SettingValue>> after = settingValues();
    // Both snapshots list the same settings in the same order, so equal positions can be compared.
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after[i].second != before[i].second)
            Q_EMIT changedByDevice(after[i].first);
    }
    return true;
}

} // namespace qv
