#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qv {
class AppState;
}

// Shots of the offer to write the backup back after an update, over the main
// window: the settings that differ, then what the restore did on the
// connected simulated controller. save writes one PNG.
bool saveBackupRestoreScreenshots(QWidget *window, QWidget *dialogHost, qv::AppState &state,
                                  const std::function<bool(QWidget *window, const QString &name)> &save);
