#pragma once

#include "core/configuration/configuration.h"
#include "core/failure.h"

#include <QDateTime>
#include <QString>

namespace qv {

// The controller's settings as they were just before a firmware update, in
// the file format of `qvctl backup`, so that what the new firmware resets
// can be written back. One file per update, in a folder of their own under
// the editor's data folder; the newest few are kept.
struct UpdateBackup {
    static constexpr int kKeptFiles = 20;

    QString path;
    Configuration configuration;

    // Writes the configuration to a new file in `directory`, named by
    // fileName() with the time now, then removes the oldest backups beyond
    // the kept ones. Other files in the folder are left alone. Fails with
    // kind `backup` when the file cannot be written.
    static Result<UpdateBackup> save(const Configuration &configuration, const QString &installedVersion,
                                     const QString &writtenVersion, const QString &directory = defaultDirectory());

    // "2026-12-18_01-02-03_QV-Studio_V1.2-to-V1.3.json". The device's name and
    // the versions come from outside: each is cut down to letters, digits,
    // dots and dashes, so that the name is one harmless file name whatever
    // they hold.
    static QString fileName(const QDateTime &time, const QString &deviceName, const QString &installedVersion,
                            const QString &writtenVersion);

    // Whether a file of that name is one that save() wrote.
    static bool isBackupFileName(const QString &name);

    // "QV_Editor/update-backups" in the user's data directory, whichever
    // program runs the update.
    static QString defaultDirectory();
};

} // namespace qv
