#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace qv {

// A stored copy of the twelve button values and states, with a name.
struct PresetModel {
    QString name;
    QList<qint64> values = QList<qint64>(12, -50);
    QList<qint64> stats = QList<qint64>(12, 0);
    qint64 stat = 0; // 1 = the active preset
};

} // namespace qv
