// The Scala scale reader on arbitrary bytes. A scale it takes has finite
// degrees; placed on the keys from any tonic, every key that is on holds a
// value from -50 to 49 and every key that is off holds 0; and the keys
// placed from C, written as a file and read back, are the same keys.

#include "core/tuning/key_mapping.h"
#include "core/tuning/scala_export.h"
#include "core/tuning/scala_scale.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameKeys(const qv::TwelveKeys &a, const qv::TwelveKeys &b)
{
    for (std::size_t key = 0; key < 12; ++key) {
        if (a.at(key).value != b.at(key).value || a.at(key).stat != b.at(key).stat)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qv::Result<qv::ScalaScale> scale = qv::readScalaText(bytes);
    if (!scale) {
        if (scale.failure().kind != qv::Failure::Kind::tuningFile || scale.failure().text.english().isEmpty())
            std::abort();
        return 0;
    }
    for (const qv::ScalaDegree &degree : scale->degrees) {
        if (!std::isfinite(degree.cents) || degree.line < 1)
            std::abort();
    }

    for (int tonic = 0; tonic < 12; ++tonic) {
        const qv::Result<qv::TwelveKeys> keys = qv::placeOnKeys(*scale, tonic);
        if (!keys)
            return 0; // a crowded key fails from every tonic alike
        for (const qv::ButtonModel &key : *keys) {
            const bool fits =
                key.stat == 1 ? key.value >= -50 && key.value <= 49 && key.value != 0 : key.stat == 0 && key.value == 0;
            if (!fits)
                std::abort();
        }
        if (tonic == 0) {
            const qv::ScalaExport written = qv::writeScalaText(scale->description, *keys);
            const qv::Result<qv::ScalaScale> again = qv::readScalaText(written.text.toUtf8());
            const qv::Result<qv::TwelveKeys> back = again ? qv::placeOnKeys(*again, 0) : again.failure();
            if (!written.notes.isEmpty() || !back || !sameKeys(*keys, *back))
                std::abort();
        }
    }
    return 0;
}
