/*
 * Turns a Configuration into JSON text and back, and reads and writes that text as a file. Reading
 * goes through stages, each of which must pass before the next: the size, the JSON syntax, the
 * format name, the format version, then the fields. The FieldReaders for the top level, the
 * presets and the harmony share one optional error, so the first problem found is the one
 * reported, and a Configuration is returned only if there was none. Writer and reader name the
 * same keys separately, so a key changed in one must be changed in the other.
 */
#include "core/configuration/configuration_file.h"

#include "core/configuration/json_text_position.h"
#include "core/files/read_up_to.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace qv {

namespace {

// Both written to the file and required on reading, so a change here makes existing backups
// unreadable.
const QString formatName = QStringLiteral("QV controller backup");

// A configuration is a few kilobytes; anything near this is something else.
constexpr qint64 kLargestFile = 1024 * 1024;

// Numbers go out as doubles, which hold whole numbers exactly up to 2^53, the same limit that
// wholeNumber sets on reading.
QJsonArray toArray(const QList<qint64> &numbers)
{
    QJsonArray array;
    for (qint64 number : numbers)
        array.append(double(number));
    return array;
}

// Without a cause of its own, such as a system error text, the failure carries the English form of
// the message as its cause.
Failure fileFailure(const ShownText &text, const QString &cause = QString())
{
    return Failure{Failure::Kind::configurationFile, text, cause.isEmpty() ? text.english() : cause};
}

// The steps "presets", 2, "values" become "presets[2].values". Indexes count from 0, and a dot
// goes before a key unless it comes first.
QString pathText(const QList<JsonPathStep> &path)
{
    QString text;
    for (const JsonPathStep &step : path) {
        if (const QString *key = std::get_if<QString>(&step))
            text += (text.isEmpty() ? QString() : QStringLiteral(".")) + *key;
        else
            text += QStringLiteral("[%1]").arg(std::get<qsizetype>(step));
    }
    return text;
}

// Reads the fields of one JSON object, remembering the first one that is
// missing or wrong: its path names it, and its place in the file.
class FieldReader {
public:
    // The path starts at the document's root, not at the object being read, because it is used to
    // find the place in the whole text. The expected text completes the sentence '"..." must be
    // ...'.
    struct Error {
        QList<JsonPathStep> path;
        ShownText expected;
    };

    // Keeps a copy of the object, so a temporary may be passed, but only a reference to the error,
    // which must outlive the reader.
    FieldReader(const QJsonObject &object, QList<JsonPathStep> path, std::optional<Error> &error)
        : m_object(object)
        , m_path(std::move(path))
        , m_error(error)
    {
    }

    // A missing key gives an undefined value, which is no string, so missing and wrongly typed
    // fields fail alike. The method still returns a default, here an empty text, and the caller
    // reads on; the other readers work the same way.
    QString text(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (!value.isString())
            fail(key, ShownText("qv::ConfigurationFile", QT_TRANSLATE_NOOP("qv::ConfigurationFile", "a text")));
        return value.toString();
    }

    bool flag(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (!value.isBool())
            fail(key, ShownText("qv::ConfigurationFile", QT_TRANSLATE_NOOP("qv::ConfigurationFile", "true or false")));
        return value.toBool();
    }

    qint64 number(const QString &key)
    {
        const std::optional<qint64> number = wholeNumber(m_object.value(key));
        if (!number)
            fail(key, ShownText("qv::ConfigurationFile", QT_TRANSLATE_NOOP("qv::ConfigurationFile", "a whole number")));
        return number.value_or(0);
    }

    QList<qint64> numbers(const QString &key, qsizetype count)
    {
        const QJsonValue value = m_object.value(key);
        QList<qint64> numbers;
        // A list of the wrong length is not read at all, and elements that are no whole numbers
        // are skipped. Either way the result falls short of the count, so one check below finds
        // both: twelve elements with a 1.5 among them leave eleven numbers.
        if (value.isArray() && value.toArray().size() == count) {
            for (const QJsonValue &element : value.toArray()) {
                if (const std::optional<qint64> number = wholeNumber(element))
                    numbers.append(*number);
            }
        }
        if (numbers.size() != count)
            fail(key, ShownText("qv::ConfigurationFile",
                                QT_TRANSLATE_N_NOOP("qv::ConfigurationFile", "a list of %n whole numbers"), int(count),
                                "a list of %n whole number"));
        return numbers;
    }

    QJsonArray objects(const QString &key, qsizetype count)
    {
        const QJsonValue value = m_object.value(key);
        bool ok = value.isArray() && value.toArray().size() == count;
        // For a value that is no array, toArray gives an empty one, so the loop does nothing and
        // ok stays false.
        for (const QJsonValue &element : value.toArray())
            ok = ok && element.isObject();
        if (!ok)
            fail(key, ShownText("qv::ConfigurationFile",
                                QT_TRANSLATE_N_NOOP("qv::ConfigurationFile", "a list of %n objects"), int(count),
                                "a list of %n object"));
        // Returns either exactly count objects or none, so a caller looping over the result cannot
        // run past its own fixed-size array.
        return ok ? value.toArray() : QJsonArray();
    }

    // On failure the result is an empty object. Fields then read from it fail as well, but the
    // error already recorded, for the object itself, is kept.
    QJsonObject object(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (!value.isObject())
            fail(key, ShownText("qv::ConfigurationFile", QT_TRANSLATE_NOOP("qv::ConfigurationFile", "an object")));
        return value.toObject();
    }

    QList<JsonPathStep> path(const JsonPathStep &step) const { return m_path + QList<JsonPathStep>{step}; }

private:
    // Integral and exact in a double, so that no digit is lost on the way.
    static std::optional<qint64> wholeNumber(const QJsonValue &value)
    {
        constexpr double exactLimit = 9007199254740992.0; // 2^53
        if (!value.isDouble())
            return std::nullopt;
        const double number = value.toDouble();
        // The range is checked before the conversion below, because converting a double that does
        // not fit into a qint64 is undefined. 3.0 passes as 3, while 3.5 gives nothing.
        if (std::trunc(number) != number || std::abs(number) > exactLimit)
            return std::nullopt;
        return qint64(number);
    }

    // Keeps the first error only, since later ones may merely follow from it. The order of the
    // read calls thus decides which problem the user sees.
    void fail(const QString &key, const ShownText &expected)
    {
        if (!m_error)
            m_error = Error{path(key), expected};
    }

    QJsonObject m_object;
    QList<JsonPathStep> m_path;
    std::optional<Error> &m_error;
};

// The contents must be the very bytes the document was parsed from, or the line and column would
// point to the wrong place.
Failure fieldFailure(const QByteArray &contents, const FieldReader::Error &error)
{
    const TextPosition at = jsonValuePosition(contents, error.path);
    return fileFailure(ShownText("qv::ConfigurationFile",
                                 QT_TRANSLATE_NOOP("qv::ConfigurationFile", "line %1, column %2: \"%3\" must be %4"))
                           .arg(at.line)
                           .arg(at.column)
                           .arg(pathText(error.path))
                           .arg(error.expected));
}

} // namespace

// QJsonObject keeps its keys sorted, so the order in which they are listed here is not their order
// in the file.
QByteArray configurationFileContents(const Configuration &configuration)
{
    QJsonArray presets;
    for (const ConfigurationPreset &preset : configuration.presets) {
        presets.append(QJsonObject{
            {QStringLiteral("name"), preset.name},
            {QStringLiteral("values"), toArray(preset.values)},
            {QStringLiteral("stats"), toArray(preset.stats)},
        });
    }
    const QJsonObject harmony{
        {QStringLiteral("mode"), configuration.harmonyMode},
        {QStringLiteral("keyIndex"), double(configuration.harmonyKeyIndex)},
        {QStringLiteral("scaleIndex"), double(configuration.harmonyScaleIndex)},
        {QStringLiteral("stats"), toArray(configuration.harmonyStats)},
        {QStringLiteral("noteIndexes"), toArray(configuration.harmonyNoteIndexes)},
        {QStringLiteral("channels"), toArray(configuration.harmonyChannels)},
    };
    const QJsonObject file{
        {QStringLiteral("format"), formatName},
        {QStringLiteral("formatVersion"), kConfigurationFormatVersion},
        {QStringLiteral("deviceModel"), configuration.deviceModel},
        {QStringLiteral("deviceVersion"), configuration.deviceVersion},
        {QStringLiteral("deviceName"), configuration.deviceName},
        {QStringLiteral("pitchRange"), double(configuration.pitchRange)},
        {QStringLiteral("presets"), presets},
        {QStringLiteral("harmony"), harmony},
    };
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

Result<Configuration> readConfigurationFile(const QByteArray &contents)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser stops just after the character it could not take.
        const TextPosition at = textPositionAt(contents, parseError.offset - 1);
        return fileFailure(
            ShownText("qv::ConfigurationFile",
                      QT_TRANSLATE_NOOP("qv::ConfigurationFile", "not a JSON document: %1 at line %2, column %3"))
                .arg(ShownText::verbatim(parseError.errorString()))
                .arg(at.line)
                .arg(at.column));
    }
    const QJsonObject file = document.object();
    // Tested before any field, so that some other JSON document is reported as not being a backup
    // rather than as a backup with a field missing.
    if (!document.isObject() || file.value(QStringLiteral("format")) != formatName)
        return fileFailure(
            ShownText("qv::ConfigurationFile",
                      QT_TRANSLATE_NOOP("qv::ConfigurationFile", "not a QV controller backup (no \"format\": \"%1\")"))
                .arg(formatName));

    std::optional<FieldReader::Error> error;
    FieldReader top(file, {}, error);
    const qint64 version = top.number(QStringLiteral("formatVersion"));
    // Checked before the version is compared: a missing version reads as 0 and would otherwise be
    // reported as format version 0.
    if (error)
        return fieldFailure(contents, *error);
    // Only the exact version is accepted, older ones included in the refusal, so raising the
    // constant needs a way to read the files already written.
    if (version != kConfigurationFormatVersion)
        return fileFailure(
            ShownText("qv::ConfigurationFile",
                      QT_TRANSLATE_NOOP("qv::ConfigurationFile", "format version %1, but only version %2 can be read"))
                .arg(version)
                .arg(kConfigurationFormatVersion));

    Configuration configuration;
    // From here on the reading continues after an error, with defaults in the failed fields, and
    // the error is looked at once at the end.
    configuration.deviceModel = top.text(QStringLiteral("deviceModel"));
    configuration.deviceVersion = top.text(QStringLiteral("deviceVersion"));
    configuration.deviceName = top.text(QStringLiteral("deviceName"));
    configuration.pitchRange = top.number(QStringLiteral("pitchRange"));
    const QJsonArray presets = top.objects(QStringLiteral("presets"), 12);
    for (qsizetype i = 0; i < presets.size(); ++i) {
        FieldReader preset(presets.at(i).toObject(), {QStringLiteral("presets"), i}, error);
        // Values within braces are evaluated from left to right, so the name is read before the
        // values and the states, and the first error is predictable.
        configuration.presets[i] =
            ConfigurationPreset{preset.text(QStringLiteral("name")), preset.numbers(QStringLiteral("values"), 12),
                                preset.numbers(QStringLiteral("stats"), 12)};
    }
    FieldReader harmony(top.object(QStringLiteral("harmony")), {QStringLiteral("harmony")}, error);
    configuration.harmonyMode = harmony.flag(QStringLiteral("mode"));
    configuration.harmonyKeyIndex = harmony.number(QStringLiteral("keyIndex"));
    configuration.harmonyScaleIndex = harmony.number(QStringLiteral("scaleIndex"));
    configuration.harmonyStats = harmony.numbers(QStringLiteral("stats"), 4);
    configuration.harmonyNoteIndexes = harmony.numbers(QStringLiteral("noteIndexes"), 4);
    configuration.harmonyChannels = harmony.numbers(QStringLiteral("channels"), 4);
    // Must stay after the last read and before the return, as the configuration may hold defaults
    // and lists that are too short.
    if (error)
        return fieldFailure(contents, *error);
    return configuration;
}

// The argument's type chooses the overload: a QString is a path, a QByteArray the contents
// themselves.
Result<Configuration> readConfigurationFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileFailure(
            ShownText("qv::ConfigurationFile", QT_TRANSLATE_NOOP("qv::ConfigurationFile", "cannot read the file: %1"))
                .arg(ShownText::verbatim(file.errorString())),
            file.errorString());
    // Read one byte past the limit, so that a file that grows, or a device
    // that never ends, is still refused without reading it all. The history
    // reads a file at every connection.
    const QByteArray contents = readUpTo(file, kLargestFile + 1);
    // A file of exactly 1048576 bytes is accepted; one more byte and it is refused.
    if (contents.size() > kLargestFile)
        return fileFailure(
            ShownText("qv::ConfigurationFile",
                      QT_TRANSLATE_NOOP("qv::ConfigurationFile",
                                        "the file is larger than 1 MiB, far larger than a configuration")));
    return readConfigurationFile(contents);
}

Result<void> writeConfigurationFile(const QString &path, const Configuration &configuration)
{
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit, so a
    // write that fails halfway leaves an earlier backup as it was.
    QSaveFile file(path);
    // The steps run in order and stop at the first that fails; without the commit nothing would
    // appear at the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(configurationFileContents(configuration)) < 0 || !file.commit())
        return fileFailure(
            ShownText("qv::ConfigurationFile", QT_TRANSLATE_NOOP("qv::ConfigurationFile", "cannot write the file: %1"))
                .arg(ShownText::verbatim(file.errorString())),
            file.errorString());
    return {};
}

} // namespace qv
