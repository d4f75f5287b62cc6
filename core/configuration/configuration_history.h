#pragma once

#include "core/configuration/configuration.h"
#include "core/configuration/configuration_comparison.h"
#include "core/failure.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// One kept configuration of a controller.
struct HistorySnapshot {
    QString path;
    QDateTime time; // when it was kept, in UTC
    // The configuration, or why its file cannot be read (a damaged snapshot).
    Result<Configuration> configuration;
    // What changed since the readable snapshot before it; none for the
    // earliest one kept and for a damaged one.
    std::optional<ConfigurationComparison> changes;
};

// What a snapshot is to the user in one line: the comparisonSummary of its
// changes, "earliest snapshot kept", or for a damaged one a mark and why.
ShownText historySummary(const HistorySnapshot &snapshot, int firstPresetNumber);

// The snapshots of one controller's configuration, known by its device name
// and model, each in the configuration file format, in a folder of its own
// under the history folder. Only the newest kKeptSnapshots stay.
class ConfigurationHistory {
public:
    static constexpr int kKeptSnapshots = 100;

    ConfigurationHistory(const QString &deviceName, const QString &deviceModel,
                         const QString &historyDirectory = defaultDirectory());

    // This controller's folder.
    const QString &directory() const { return m_directory; }

    // Keeps configuration as the newest snapshot, taken at time, unless it
    // is the newest one's already; then drops the oldest beyond the kept
    // ones. True when a snapshot was written. Fails with configurationFile
    // when the folder or the file cannot be written.
    Result<bool> keep(const Configuration &configuration,
                      const QDateTime &time = QDateTime::currentDateTimeUtc()) const;

    // Newest first. A damaged file is listed as such; files of other names
    // in the folder are not snapshots and are left out.
    QList<HistorySnapshot> snapshots() const;

    // "QV_Editor/history" in the user's data folder, for the editor and
    // qvctl alike; empty when the system names no data folder.
    static QString defaultDirectory();

    // The controller's folder name: a readable part and a hash of the exact
    // name and model. Device text can hold anything, so the name is made of
    // lower-case ASCII letters, digits, "-" and "_" alone.
    static QString folderName(const QString &deviceName, const QString &deviceModel);

private:
    QString m_directory;
};

} // namespace qv
