#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace qv {

// What a preset's index is shown as, by adding one of these: the editor's
// buttons count from 1 (its "Preset 1" is the controller's preset 0), qvctl
// counts from 0 as the controller does.
inline constexpr int kEditorFirstPreset = 1;
inline constexpr int kControllerFirstPreset = 0;

// A stored copy of the twelve button values and states, with a name.
struct PresetModel {
    QString name;
    QList<qint64> values = QList<qint64>(12, -50);
    QList<qint64> stats = QList<qint64>(12, 0);
    qint64 stat = 0; // 1 = the active preset
};

} // namespace qv
