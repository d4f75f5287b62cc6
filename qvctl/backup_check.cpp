/*
 * Compares the settings written to a controller with those read back and puts each difference into
 * words. settingsNotTaken goes through the settings in a fixed order and gives each pair to
 * compare, which words a mismatch through the shown overload for its type. An empty list means
 * that everything compared agrees; the controller's model and version are not compared.
 */
#include "qvctl/backup_check.h"

#include "core/terminal_text.h"

namespace qv::ctl {

namespace {

// The quotes make an empty name, or blanks at its ends, visible in the message.
QString shown(const QString &text)
{
    return u'"' + terminalSafe(text) + u'"';
}

QString shown(qint64 number)
{
    return QString::number(number);
}

// Without this overload a bool would convert to qint64 and show as 1 or 0.
QString shown(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString shown(const QList<qint64> &numbers)
{
    QStringList texts;
    for (qint64 number : numbers)
        texts.append(QString::number(number));
    return texts.join(u' ');
}

// T is deduced from both values, so they must have the same type, and that type needs a shown
// overload.
template <typename T>
void compare(QStringList &differences, const QString &setting, const T &written, const T &readBack)
{
    // One arg call fills all three places in a single pass, so a "%2" inside a name is not taken
    // for a place.
    if (written != readBack)
        differences.append(QStringLiteral("%1: wrote %2, reads %3").arg(setting, shown(written), shown(readBack)));
}

} // namespace

QStringList settingsNotTaken(const Backup &written, const Backup &readBack)
{
    QStringList differences;
    // Only the written name is trimmed: "Stage " counts as taken when the controller reads
    // "Stage".
    if (!written.deviceName.trimmed().isEmpty())
        compare(differences, QStringLiteral("device name"), written.deviceName.trimmed(), readBack.deviceName);
    for (int i = 0; i < 12; ++i) {
        const BackupPreset &wrote = written.presets[i];
        const BackupPreset &reads = readBack.presets[i];
        // The number is not shifted, so the first preset is "preset 0", as elsewhere in qvctl.
        const QString preset = QStringLiteral("preset %1 ").arg(i);
        if (!wrote.name.trimmed().isEmpty())
            compare(differences, preset + QStringLiteral("name"), wrote.name.trimmed(), reads.name);
        compare(differences, preset + QStringLiteral("values"), wrote.values, reads.values);
        compare(differences, preset + QStringLiteral("states"), wrote.stats, reads.stats);
    }
    compare(differences, QStringLiteral("pitch range"), written.pitchRange, readBack.pitchRange);
    compare(differences, QStringLiteral("harmony"), written.harmonyMode, readBack.harmonyMode);
    compare(differences, QStringLiteral("harmony key"), written.harmonyKeyIndex, readBack.harmonyKeyIndex);
    compare(differences, QStringLiteral("harmony scale"), written.harmonyScaleIndex, readBack.harmonyScaleIndex);
    compare(differences, QStringLiteral("harmony voice states"), written.harmonyStats, readBack.harmonyStats);
    compare(differences, QStringLiteral("harmony notes"), written.harmonyNoteIndexes, readBack.harmonyNoteIndexes);
    compare(differences, QStringLiteral("harmony channels"), written.harmonyChannels, readBack.harmonyChannels);
    return differences;
}

} // namespace qv::ctl
