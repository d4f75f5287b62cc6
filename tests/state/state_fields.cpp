/*
 * Turns an application state into a map from field name to text, and helps tests state what they
 * expect of it. A test can take the map before an operation, pass it through withChanges to get
 * the expected map, and compare that with the map taken afterwards. The names written by
 * stateFields are the shared vocabulary: the other functions work only with keys spelled the same
 * way.
 */
#include "tests/state/state_fields.h"

namespace qv::test {

namespace {

QString joined(const QList<qint64> &numbers)
{
    QStringList texts;
    for (qint64 number : numbers)
        texts.append(QString::number(number));
    return texts.join(QLatin1Char(' '));
}

} // namespace

QMap<QString, QString> stateFields(const AppState &state)
{
    QMap<QString, QString> fields;
    // Buttons and presets are numbered from 0 to 11 in the field names.
    for (int i = 0; i < 12; ++i) {
        const ButtonModel &button = state.buttons()[i];
        fields[QStringLiteral("button%1.value").arg(i)] = QString::number(button.value);
        fields[QStringLiteral("button%1.stat").arg(i)] = QString::number(button.stat);
        const PresetModel &preset = state.presets()[i];
        fields[QStringLiteral("preset%1.name").arg(i)] = preset.name;
        fields[QStringLiteral("preset%1.values").arg(i)] = joined(preset.values);
        fields[QStringLiteral("preset%1.stats").arg(i)] = joined(preset.stats);
        fields[QStringLiteral("preset%1.stat").arg(i)] = QString::number(preset.stat);
    }
    const DeviceInfo &info = state.deviceInfo();
    fields[QStringLiteral("deviceName")] = info.deviceName;
    fields[QStringLiteral("deviceModel")] = info.deviceModel;
    fields[QStringLiteral("deviceVersion")] = info.deviceVersion;
    fields[QStringLiteral("key1Index")] = QString::number(info.key1Index);
    fields[QStringLiteral("keys1")] = info.keys1.join(QLatin1Char('|'));
    fields[QStringLiteral("keyNames")] = info.keyNames.join(QLatin1Char('|'));
    fields[QStringLiteral("harmonyScales")] = info.harmonyScales.join(QLatin1Char('|'));
    fields[QStringLiteral("harmonyNoteOptions")] = joined(info.harmonyNoteOptions);
    fields[QStringLiteral("harmonyKeyIndex")] = QString::number(info.harmonyKeyIndex);
    fields[QStringLiteral("harmonyScaleIndex")] = QString::number(info.harmonyScaleIndex);
    fields[QStringLiteral("isConnected")] = QString::number(state.isConnected());
    fields[QStringLiteral("presetPage")] = QString::number(state.presetPage());
    fields[QStringLiteral("transpose")] = QString::number(state.transpose());
    fields[QStringLiteral("octave")] = QString::number(state.octave());
    fields[QStringLiteral("pitchRange")] = QString::number(state.pitchRange());
    fields[QStringLiteral("harmonyMode")] = QString::number(state.harmonyMode());
    fields[QStringLiteral("harmonyStats")] = joined(state.harmonyStats());
    fields[QStringLiteral("harmonyNoteIndexes")] = joined(state.harmonyNoteIndexes());
    fields[QStringLiteral("harmonyChannels")] = joined(state.harmonyChannels());
    // The marker text keeps "no error" apart from an error whose text is empty.
    fields[QStringLiteral("actionError")] = state.actionError().value_or(QStringLiteral("<none>"));
    return fields;
}

// Covers ten of the fields stateFields writes, so it does not stand for a full state by itself. An
// unset key1Index is -1, because 0 is a valid index.
QMap<QString, QString> defaultIdentityFields()
{
    return {
        {QStringLiteral("deviceName"), QString()},
        {QStringLiteral("deviceModel"), QString()},
        {QStringLiteral("deviceVersion"), QString()},
        {QStringLiteral("key1Index"), QStringLiteral("-1")},
        {QStringLiteral("keys1"), QString()},
        {QStringLiteral("keyNames"), QString()},
        {QStringLiteral("harmonyScales"), QString()},
        {QStringLiteral("harmonyNoteOptions"), QString()},
        {QStringLiteral("harmonyKeyIndex"), QStringLiteral("0")},
        {QStringLiteral("harmonyScaleIndex"), QStringLiteral("0")},
    };
}

// Works on its own copy of the map, so the caller's stays as it was. If a name occurs twice in the
// changes, the later one wins.
QMap<QString, QString> withChanges(QMap<QString, QString> base, const QStringList &changes)
{
    for (const QString &change : changes) {
        // Splits at the first equals sign only, so "preset2.name=a=b" sets preset2.name to "a=b".
        const qsizetype equals = change.indexOf(QLatin1Char('='));
        const QString name = change.left(equals);
        // Catches a missing equals sign (-1), an empty name (0) and a misspelled field. Without
        // the stop, a typing error would add a new key and show up as a confusing mismatch later.
        if (equals <= 0 || !base.contains(name))
            qFatal("withChanges: no field named in \"%s\"", qPrintable(change));
        base[name] = change.mid(equals + 1);
    }
    return base;
}

// Lists differences in key order, for example: transpose: got "1", expected "0".
QString describeDifference(const QMap<QString, QString> &actual, const QMap<QString, QString> &expected)
{
    QStringList differences;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString got = actual.value(it.key());
        // One arg call fills in all three texts, so a "%2" inside a field's value is not taken for
        // a placeholder.
        if (got != it.value())
            differences.append(QStringLiteral("%1: got \"%2\", expected \"%3\"").arg(it.key(), got, it.value()));
    }
    return differences.join(QStringLiteral("; "));
}

} // namespace qv::test
