#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace qv {

// The device's identity and the option lists its configuration document supplies.
struct DeviceInfo {
    QString deviceName;
    QString deviceModel;
    QString deviceVersion;
    qint64 key1Index = -1;
    QStringList keys1;
    QStringList keyNames;
    QStringList harmonyScales;
    QList<qint64> harmonyNoteOptions;
    qint64 harmonyKeyIndex = 0;
    qint64 harmonyScaleIndex = 0;
};

} // namespace qv
