#pragma once

#include <QStringView>

#include <array>
#include <optional>

namespace qv {

// The report lines a device sends on its own, in the words of the commands.
enum class Report {
    ButtonValue,
    ButtonToggle,
    Preset,
    PresetName,
    PresetStats,
    PresetValues,
    Transpose,
    Octave,
    Key,
    Cancel,
    TransposeCancel,
    Name,
    PitchRange,
    HarmonyMode,
    HarmonyKey,
    HarmonyScale,
    HarmonyStats,
    HarmonyIndexes,
    HarmonyChannels,
};

// A line recognised as a report, with the text of its groups in order.
// The groups are views into the line and live as long as it does.
struct ReportMatch {
    Report report;
    std::array<QStringView, 4> groups;
};

// The report that line is, if any. A line matches as a whole and
// case-sensitively: the report's word, then each of its fields after
// exactly one blank, and nothing more.
std::optional<ReportMatch> matchReport(QStringView line);

} // namespace qv
