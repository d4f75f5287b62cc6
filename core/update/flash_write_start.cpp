/*
 * Recognises the esptool lines that announce a change to the flash, by comparing the start of the
 * trimmed line, case included, with a fixed list; the same words further along do not count.
 */
#include "core/update/flash_write_start.h"

#include <QStringList>

namespace qv {

bool marksFlashWriteStart(const QString &esptoolLine)
{
    static const QStringList starts = {QStringLiteral("Flash will be erased"), QStringLiteral("Erasing flash"),
                                       QStringLiteral("Compressed "), QStringLiteral("Writing at "),
                                       QStringLiteral("Wrote ")};
    const QString line = esptoolLine.trimmed();
    for (const QString &start : starts) {
        if (line.startsWith(start))
            return true;
    }
    return false;
}

} // namespace qv
