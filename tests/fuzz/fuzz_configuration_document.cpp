// The configuration document, from arbitrary bytes and from arbitrary JSON.
// Input that starts with "{" or white space is read as JSON text; any other
// input builds a document whose known keys hold values of any type, so that
// the reader meets every type at every key. Afterwards every preset is
// activated, which loads preset lists of any length into the buttons.

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

// Lists the 22 fixed keys, then "Preset 0" to "Preset 11" and their "Stats" partners: 46 keys in
// all. The spellings are matched as they stand, HARMONTY_MODE included.
QStringList documentKeys()
{
    QStringList keys{"Keys",
                     "Device name",
                     "Device model",
                     "Device version",
                     "Keys 1",
                     "Keys 2",
                     "KEYNAMES",
                     "HARMONY_SCALES",
                     "HARMONY_NOTES_OPTIONS",
                     "HARMONY_KEY_INDEX",
                     "HARMONY_SCALE_INDEX",
                     "HARMONTY_MODE",
                     "HARMONY_NOTES_STATS",
                     "HARMONY_NOTES_INDEXES",
                     "HARMONY_NOTES_CHANNELS",
                     "Pitch Range",
                     "Transpose",
                     "Octave",
                     "Notes",
                     "Notes Stat",
                     "Presets Stat",
                     "Presets Names"};
    for (int i = 0; i < 12; ++i) {
        keys.append(QStringLiteral("Preset %1").arg(i));
        keys.append(QStringLiteral("Preset %1 Stats").arg(i));
    }
    return keys;
}

QJsonValue anyValue(FuzzedDataProvider &input, int depth)
{
    // Depths 0 to 2 may pick an array or an object; from depth 3 only the scalar cases 0 to 5 are
    // left. Containers thus nest three deep at most, which bounds the recursion.
    switch (input.ConsumeIntegralInRange(0, depth > 2 ? 5 : 7)) {
    case 0: return QJsonValue(QJsonValue::Null);
    case 1: return input.ConsumeBool();
    case 2: return QJsonValue(input.ConsumeIntegral<qint64>());
    case 3: return input.ConsumeFloatingPoint<double>();
    // Small numbers land near the limits of indexes and ranges far more often than the full 64-bit
    // values of case 2.
    case 4: return QJsonValue(input.ConsumeIntegralInRange<qint64>(-60, 60));
    case 5: return QString::fromStdString(input.ConsumeRandomLengthString(32));
    case 6: {
        QJsonArray array;
        const int count = input.ConsumeIntegralInRange(0, 16);
        // Once the input is used up the provider returns the lowest value of a range, so without
        // the second test the array would be padded with nulls up to count.
        for (int i = 0; i < count && input.remaining_bytes() > 0; ++i)
            array.append(anyValue(input, depth + 1));
        return array;
    }
    default: {
        QJsonObject object;
        const int count = input.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < count && input.remaining_bytes() > 0; ++i)
            object.insert(QString::fromStdString(input.ConsumeRandomLengthString(8)), anyValue(input, depth + 1));
        return object;
    }
    }
}

QJsonObject anyDocument(const uint8_t *data, size_t size)
{
    static const QStringList keys = documentKeys();
    FuzzedDataProvider input(data, size);
    QJsonObject document;
    // Each pass takes at least one byte to choose the key, so the loop ends.
    while (input.remaining_bytes() > 0) {
        const QString &key = keys.at(input.ConsumeIntegralInRange<qsizetype>(0, keys.size() - 1));
        // A key drawn again replaces its earlier value, so the last one counts.
        document.insert(key, anyValue(input, 0));
    }
    return document;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One manager serves all inputs of the process, while the state below is built anew for each.
    static qv::SerialManager manager;
    if (size == 0)
        return 0;

    QJsonObject document;
    if (data[0] == '{' || QChar::isSpace(data[0])) {
        // fromRawData does not copy; the bytes belong to the fuzzer and stay valid until this
        // function returns.
        const QJsonDocument parsed =
            QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
        // Text that does not parse, or whose top level is an array, gives an empty object, which
        // is applied like any other.
        document = parsed.object();
    } else {
        // The first byte only chose this branch, so it is left out of the document's data.
        document = anyDocument(data + 1, size - 1);
    }

    qv::AppState state(manager);
    // The document is applied in every run, but the three lengths are checked only if it was
    // accepted.
    if (state.applyDeviceJson(document)
        && (state.harmonyStats().size() != 4 || state.harmonyNoteIndexes().size() != 4
            || state.harmonyChannels().size() != 4))
        std::abort();
    // This also runs after a refused document, with the presets of the fresh state.
    for (int i = 0; i < 12; ++i)
        state.applyDeviceCommand(QStringLiteral("P %1").arg(i));
    return 0;
}
