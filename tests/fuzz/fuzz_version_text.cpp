// The version text reader on arbitrary text. It never fails; white space
// around the text changes nothing; and a minus sign before a text without
// a sign of its own gives the negated value.

#include "core/update/version_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double value = qv::readVersionText(text);

    if (!same(qv::readVersionText(QStringLiteral(" \t") + text + QStringLiteral("\r\n")), value))
        std::abort();

    const bool signless =
        !text.isEmpty() && text == text.trimmed() && !text.startsWith(u'-') && !text.startsWith(u'+') && text != u"NaN";
    if (signless && !same(qv::readVersionText(u'-' + text), -value))
        std::abort();
    return 0;
}
