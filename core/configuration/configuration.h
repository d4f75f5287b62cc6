#pragma once

#include <QList>
#include <QString>

#include <array>

namespace qv {

class AppState;

// One preset as a configuration holds it.
struct ConfigurationPreset {
    QString name;
    QList<qint64> values; // twelve
    QList<qint64> stats;  // twelve

    bool operator==(const ConfigurationPreset &) const = default;
};

// Every setting that the line protocol can write back, with the identity of
// the controller it came from. The keyboard mode, transpose, octave, the
// twelve buttons and the active preset belong to playing, not to a
// configuration, and are left out.
struct Configuration {
    QString deviceModel;
    QString deviceVersion;
    QString deviceName;
    std::array<ConfigurationPreset, 12> presets;
    qint64 pitchRange = 0;
    bool harmonyMode = false;
    qint64 harmonyKeyIndex = 0;
    qint64 harmonyScaleIndex = 0;
    QList<qint64> harmonyStats;       // four
    QList<qint64> harmonyNoteIndexes; // four
    QList<qint64> harmonyChannels;    // four

    bool operator==(const Configuration &) const = default;
};

// The controller's configuration as the state shows it.
Configuration configurationOf(const AppState &state);

} // namespace qv
