#include "core/tuning/key_mapping.h"

#include "core/tuning/key_names.h"

#include <QStringList>

#include <cmath>

namespace qv {

namespace {

qint64 floorDivide(qint64 number, qint64 divisor)
{
    const qint64 quotient = number / divisor;
    return number % divisor < 0 ? quotient - 1 : quotient;
}

ShownText describe(const ScalaScale &scale, int degree)
{
    if (degree == 0)
        return ShownText("qv::KeyMapping", QT_TRANSLATE_NOOP("qv::KeyMapping", "the 1/1"));
    const ScalaDegree &pitch = scale.degrees.at(degree - 1);
    //: %1 is the degree's number, %2 the degree as the file writes it (3/2, 701.955), %3 a line number
    return ShownText("qv::KeyMapping", QT_TRANSLATE_NOOP("qv::KeyMapping", "degree %1 (%2, line %3)"))
        .arg(degree)
        .arg(pitch.text)
        .arg(pitch.line);
}

} // namespace

KeyPitch nearestKey(qint64 centsAboveC)
{
    // Keys own the whole cents from 50 below to 49 above their pitch.
    const qint64 steps = floorDivide(centsAboveC + 50, 100);
    return KeyPitch{int(steps - floorDivide(steps, 12) * 12), centsAboveC - steps * 100};
}

Result<TwelveKeys> placeOnKeys(const ScalaScale &scale, int tonic)
{
    const qsizetype notes = scale.degrees.size() + 1;
    if (notes > 12) {
        //: %n counts the scale's notes; %1 is the number of its degrees, one fewer
        const ShownText text =
            ShownText("qv::KeyMapping",
                      QT_TRANSLATE_N_NOOP("qv::KeyMapping",
                                          "The scale has %n notes, its 1/1 and %1 degrees below the period; "
                                          "twelve keys hold at most twelve."),
                      int(notes), nullptr)
                .arg(notes - 1);
        return Failure{Failure::Kind::tuningFile, text, text.english()};
    }

    // Degree 0, the 1/1, sits on the tonic.
    tonic = ((tonic % 12) + 12) % 12;
    QList<QList<int>> degreesOnKey(12);
    degreesOnKey[tonic].append(0);
    TwelveKeys keys;
    for (ButtonModel &key : keys)
        key = ButtonModel{0, 0};
    for (int degree = 1; degree < notes; ++degree) {
        // Rounding first keeps the value within -50 to 49: 249.6 cents is
        // 250, the key above's half-flat.
        const auto cents = qint64(std::floor(scale.degrees.at(degree - 1).cents + 0.5));
        const KeyPitch pitch = nearestKey(cents + 100 * tonic);
        degreesOnKey[pitch.key].append(degree);
        keys.at(std::size_t(pitch.key)) = ButtonModel{pitch.value, pitch.value != 0 ? 1 : 0};
    }

    QList<ShownText> crowded;
    for (int key = 0; key < 12; ++key) {
        const QList<int> &degrees = degreesOnKey.at(key);
        if (degrees.size() < 2)
            continue;
        QList<ShownText> named;
        for (int degree : degrees)
            named.append(describe(scale, degree));
        //: %1 names degrees of a scale, %2 is the name of a piano key (C, C#)
        crowded.append(ShownText("qv::KeyMapping", QT_TRANSLATE_NOOP("qv::KeyMapping", "%1 on %2"))
                           .arg(ShownText::joined(
                               named, ShownText("qv::KeyMapping", QT_TRANSLATE_NOOP("qv::KeyMapping", "%1 and %2"))))
                           .arg(keyName(key)));
    }
    if (!crowded.isEmpty()) {
        const ShownText text =
            ShownText("qv::KeyMapping", QT_TRANSLATE_NOOP("qv::KeyMapping", "Two degrees land on one key: %1."))
                .arg(ShownText::joined(crowded,
                                       ShownText("qv::KeyMapping", QT_TRANSLATE_NOOP("qv::KeyMapping", "%1; %2"))));
        return Failure{Failure::Kind::tuningFile, text, text.english()};
    }
    return keys;
}

} // namespace qv
