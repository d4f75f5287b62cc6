/*
 * Turns a controller's settings into a JSON backup and back. backupOf copies them out of the
 * AppState, backupFileContents writes them as JSON, and readBackupFile checks the format and
 * version before it reads the fields through FieldReader. The readers for the top object, the
 * presets and the harmony share one error string, so reading runs on after a fault and the first
 * fault is the one reported. Keys and list lengths must agree between the writing and the reading
 * function.
 */
#include "qvctl/backup_file.h"

#include "core/state/app_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace qv::ctl {

namespace {

const QString formatName = QStringLiteral("QV controller backup");

// A double holds whole numbers exactly up to 2^53 either side of zero, the range that wholeNumber
// takes when the file is read.
QJsonArray toArray(const QList<qint64> &numbers)
{
    QJsonArray array;
    for (qint64 number : numbers)
        array.append(double(number));
    return array;
}

// Reads the fields of one JSON object, remembering the first one that is
// missing or wrong; the path names it in the error.
class FieldReader {
public:
    // The object is copied, so a temporary may be passed; error is kept by reference and must
    // outlive the reader.
    FieldReader(const QJsonObject &object, QString path, QString &error)
        : m_object(object)
        , m_path(std::move(path))
        , m_error(error)
    {
    }

    // A missing key gives an undefined value, which fails the type test like a wrong type. The
    // result is then empty, so callers must look at the error before they use it.
    QString text(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (!value.isString())
            fail(key, QStringLiteral("a text"));
        return value.toString();
    }

    // Nothing is converted: 1 or "true" in place of true is refused.
    bool flag(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (!value.isBool())
            fail(key, QStringLiteral("true or false"));
        return value.toBool();
    }

    qint64 number(const QString &key)
    {
        const std::optional<qint64> number = wholeNumber(m_object.value(key));
        if (!number)
            fail(key, QStringLiteral("a whole number"));
        // The 0 only lets reading go on; the error recorded above is what makes the file refused.
        return number.value_or(0);
    }

    // Elements that are not whole numbers are left out, which makes the list too short: with one
    // 1.5 among twelve, eleven remain and the field is refused.
    QList<qint64> numbers(const QString &key, qsizetype count)
    {
        const QJsonValue value = m_object.value(key);
        QList<qint64> numbers;
        if (value.isArray() && value.toArray().size() == count) {
            for (const QJsonValue &element : value.toArray()) {
                if (const std::optional<qint64> number = wholeNumber(element))
                    numbers.append(*number);
            }
        }
        // This one test covers a missing key, a value that is no list, a wrong length and a bad
        // element.
        if (numbers.size() != count)
            fail(key, QStringLiteral("a list of %1 whole numbers").arg(count));
        return numbers;
    }

    // Returns the whole list or an empty one, so a caller looping over the result never gets a
    // partial or overlong list to index with.
    QJsonArray objects(const QString &key, qsizetype count)
    {
        const QJsonValue value = m_object.value(key);
        bool ok = value.isArray() && value.toArray().size() == count;
        // toArray gives an empty array for any other value, so the loop is harmless when the key
        // is missing.
        for (const QJsonValue &element : value.toArray())
            ok = ok && element.isObject();
        if (!ok)
            fail(key, QStringLiteral("a list of %1 objects").arg(count));
        return ok ? value.toArray() : QJsonArray();
    }

    // On a fault the result is an empty object. Its fields then fail too, but fail keeps the first
    // message, the one about the object itself.
    QJsonObject object(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (!value.isObject())
            fail(key, QStringLiteral("an object"));
        return value.toObject();
    }

    // In the reader for "presets[3]" the key "values" gives "presets[3].values"; the top reader
    // has an empty path and gives the key alone.
    QString path(const QString &key) const { return m_path.isEmpty() ? key : m_path + u'.' + key; }

private:
    // Integral and exact in a double, so that no digit is lost on the way.
    static std::optional<qint64> wholeNumber(const QJsonValue &value)
    {
        constexpr double exactLimit = 9007199254740992.0; // 2^53
        if (!value.isDouble())
            return std::nullopt;
        const double number = value.toDouble();
        // 3 and 3.0 both pass, 3.5 does not.
        if (std::trunc(number) != number || std::abs(number) > exactLimit)
            return std::nullopt;
        return qint64(number);
    }

    // Later faults are often consequences of the first, so only the first is kept.
    void fail(const QString &key, const QString &expected)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("\"%1\" must be %2").arg(path(key), expected);
    }

    QJsonObject m_object;
    QString m_path;
    // The caller's string, shared by the readers of one file.
    QString &m_error;
};

} // namespace

Backup backupOf(const AppState &state)
{
    Backup backup;
    const DeviceInfo &info = state.deviceInfo();
    backup.deviceModel = info.deviceModel;
    backup.deviceVersion = info.deviceVersion;
    backup.deviceName = info.deviceName;
    // The state must have twelve presets, as the backup's array does; the size is not asked for
    // here.
    for (int i = 0; i < 12; ++i) {
        const PresetModel &preset = state.presets()[i];
        backup.presets[i] = BackupPreset{preset.name, preset.values, preset.stats};
    }
    backup.pitchRange = state.pitchRange();
    backup.harmonyMode = state.harmonyMode();
    backup.harmonyKeyIndex = info.harmonyKeyIndex;
    backup.harmonyScaleIndex = info.harmonyScaleIndex;
    backup.harmonyStats = state.harmonyStats();
    backup.harmonyNoteIndexes = state.harmonyNoteIndexes();
    backup.harmonyChannels = state.harmonyChannels();
    return backup;
}

// QJsonObject sorts its keys, so the file lists them alphabetically and not in the order given
// here.
QByteArray backupFileContents(const Backup &backup)
{
    QJsonArray presets;
    for (const BackupPreset &preset : backup.presets) {
        presets.append(QJsonObject{
            {QStringLiteral("name"), preset.name},
            {QStringLiteral("values"), toArray(preset.values)},
            {QStringLiteral("stats"), toArray(preset.stats)},
        });
    }
    const QJsonObject harmony{
        {QStringLiteral("mode"), backup.harmonyMode},
        {QStringLiteral("keyIndex"), double(backup.harmonyKeyIndex)},
        {QStringLiteral("scaleIndex"), double(backup.harmonyScaleIndex)},
        {QStringLiteral("stats"), toArray(backup.harmonyStats)},
        {QStringLiteral("noteIndexes"), toArray(backup.harmonyNoteIndexes)},
        {QStringLiteral("channels"), toArray(backup.harmonyChannels)},
    };
    const QJsonObject file{
        {QStringLiteral("format"), formatName},
        {QStringLiteral("formatVersion"), kBackupFormatVersion},
        {QStringLiteral("deviceModel"), backup.deviceModel},
        {QStringLiteral("deviceVersion"), backup.deviceVersion},
        {QStringLiteral("deviceName"), backup.deviceName},
        {QStringLiteral("pitchRange"), double(backup.pitchRange)},
        {QStringLiteral("presets"), presets},
        {QStringLiteral("harmony"), harmony},
    };
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

BackupReadResult readBackupFile(const QByteArray &contents)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser stops just after the character it could not take; the
        // place is counted the way an editor shows it, lines and characters from 1.
        const QString before = QString::fromUtf8(contents.left(std::max(0, parseError.offset - 1)));
        const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
        return {std::nullopt, QStringLiteral("not a JSON document: %1 at line %2, column %3")
                                  .arg(parseError.errorString())
                                  .arg(before.count(u'\n') + 1)
                                  .arg(before.size() - lineStart + 1)};
    }
    const QJsonObject file = document.object();
    if (!document.isObject() || file.value(QStringLiteral("format")) != formatName)
        return {std::nullopt, QStringLiteral("not a QV controller backup (no \"format\": \"%1\")").arg(formatName)};

    QString error;
    FieldReader top(file, QString(), error);
    // The version is settled before other fields are read, so a file of another version is refused
    // for that and not for a field it lacks.
    const qint64 version = top.number(QStringLiteral("formatVersion"));
    if (!error.isEmpty())
        return {std::nullopt, error};
    if (version != kBackupFormatVersion)
        return {std::nullopt, QStringLiteral("format version %1, but this qvctl reads version %2 only")
                                  .arg(version)
                                  .arg(kBackupFormatVersion)};

    Backup backup;
    backup.deviceModel = top.text(QStringLiteral("deviceModel"));
    backup.deviceVersion = top.text(QStringLiteral("deviceVersion"));
    backup.deviceName = top.text(QStringLiteral("deviceName"));
    backup.pitchRange = top.number(QStringLiteral("pitchRange"));
    const QJsonArray presets = top.objects(QStringLiteral("presets"), 12);
    // objects gave twelve entries or none, so i stays inside the backup's array.
    for (qsizetype i = 0; i < presets.size(); ++i) {
        FieldReader preset(presets.at(i).toObject(), QStringLiteral("presets[%1]").arg(i), error);
        backup.presets[i] =
            BackupPreset{preset.text(QStringLiteral("name")), preset.numbers(QStringLiteral("values"), 12),
                         preset.numbers(QStringLiteral("stats"), 12)};
    }
    FieldReader harmony(top.object(QStringLiteral("harmony")), QStringLiteral("harmony"), error);
    backup.harmonyMode = harmony.flag(QStringLiteral("mode"));
    backup.harmonyKeyIndex = harmony.number(QStringLiteral("keyIndex"));
    backup.harmonyScaleIndex = harmony.number(QStringLiteral("scaleIndex"));
    backup.harmonyStats = harmony.numbers(QStringLiteral("stats"), 4);
    backup.harmonyNoteIndexes = harmony.numbers(QStringLiteral("noteIndexes"), 4);
    backup.harmonyChannels = harmony.numbers(QStringLiteral("channels"), 4);
    // The single check for all the reads since the version; until here backup may hold defaults
    // where a field was wrong.
    if (!error.isEmpty())
        return {std::nullopt, error};
    return {backup, QString()};
}

} // namespace qv::ctl
