#include "core/tuning/scala_export.h"

#include "core/tuning/key_names.h"

namespace qv {

namespace {

// A key's cents as "1050.0". A value as the device may report it can take
// the sum beyond a signed 64-bit number, never beyond an unsigned one.
QString centsText(int key, qint64 value)
{
    const QString whole =
        value >= 0 ? QString::number(quint64(value) + quint64(100 * key)) : QString::number(qint64(100 * key) + value);
    return whole + QStringLiteral(".0");
}

// The description as one line of plain text; a "!" at its start would make
// it a comment.
QString descriptionLine(QString text)
{
    for (QChar &character : text) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    text = text.trimmed();
    return text.startsWith(u'!') ? u' ' + text : text;
}

} // namespace

ScalaExport writeScalaText(const QString &description, const TwelveKeys &keys)
{
    ScalaExport result;
    result.text = QStringLiteral("! Written by QV Editor: the twelve keys from C, each at its pitch plus its value "
                                 "when it is on.\n!\n%1\n 12\n!\n")
                      .arg(descriptionLine(description));
    const ButtonModel &c = keys.at(0);
    if (c.stat == 1 && c.value != 0)
        //: %1 is the value in cents of the key C
        result.notes.append(ShownText("qv::ScalaExport",
                                      QT_TRANSLATE_NOOP("qv::ScalaExport",
                                                        "C is on with %1, which a scale file cannot hold: its 1/1 is "
                                                        "0 cents. The file leaves the value out."))
                                .arg(c.value));
    for (int key = 1; key < 12; ++key) {
        const ButtonModel &button = keys.at(std::size_t(key));
        const bool on = button.stat == 1;
        result.text += u' ' + centsText(key, on ? button.value : 0) + u'\n';
        if (on && (button.value < -50 || button.value > 49)) {
            // Whole octaves leave the key where it is, and keep the sum small.
            const KeyPitch lands = nearestKey(100 * key + button.value % 1200);
            //: %1 and %3 are keys of the keyboard (C to B), %2 and %4 their values in cents
            result.notes.append(ShownText("qv::ScalaExport",
                                          QT_TRANSLATE_NOOP("qv::ScalaExport",
                                                            "%1 is on with %2, beyond -50 to 49; imported again, its "
                                                            "pitch lands on %3 with %4."))
                                    .arg(keyName(key))
                                    .arg(button.value)
                                    .arg(keyName(lands.key))
                                    .arg(lands.value));
        }
    }
    result.text += QStringLiteral(" 2/1\n");
    return result;
}

TwelveKeys presetKeys(const PresetModel &preset)
{
    TwelveKeys keys;
    for (qsizetype key = 0; key < 12; ++key) {
        if (key < preset.values.size() && key < preset.stats.size())
            keys.at(std::size_t(key)) = ButtonModel{preset.values.at(key), preset.stats.at(key)};
        else
            keys.at(std::size_t(key)) = ButtonModel{0, 0};
    }
    return keys;
}

QString exportDescription(const QString &deviceName, const QString &presetName)
{
    const QString device = deviceName.trimmed().isEmpty() ? QStringLiteral("QV controller") : deviceName.trimmed();
    return presetName.trimmed().isEmpty() ? QStringLiteral("%1: keys").arg(device)
                                          : QStringLiteral("%1: %2").arg(device, presetName.trimmed());
}

} // namespace qv
