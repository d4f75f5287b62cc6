#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qv {
class AppState;
}

namespace qv::ctl {

// One preset as a backup holds it.
struct BackupPreset {
    QString name;
    QList<qint64> values; // twelve
    QList<qint64> stats;  // twelve
};

// Every setting that the line protocol can write back, with the identity of
// the controller it came from.
struct Backup {
    QString deviceModel;
    QString deviceVersion;
    QString deviceName;
    std::array<BackupPreset, 12> presets;
    qint64 pitchRange = 0;
    bool harmonyMode = false;
    qint64 harmonyKeyIndex = 0;
    qint64 harmonyScaleIndex = 0;
    QList<qint64> harmonyStats;       // four
    QList<qint64> harmonyNoteIndexes; // four
    QList<qint64> harmonyChannels;    // four
};

// The version of the file format this program writes and reads.
constexpr int kBackupFormatVersion = 1;

// The backup of the controller as the state shows it.
Backup backupOf(const AppState &state);

// The file's contents: one indented JSON object.
QByteArray backupFileContents(const Backup &backup);

// A backup file read back, or why it is refused.
struct BackupReadResult {
    std::optional<Backup> backup;
    QString error;
};

// Refuses anything but a complete backup of this format version: every
// field present, of its type, lists of their length, whole numbers.
BackupReadResult readBackupFile(const QByteArray &contents);

} // namespace qv::ctl
