#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qv {
class QVEditorApp;
}

// Shots of the history view over the connected main window, with a week of
// snapshots and a damaged one, and of the confirmation that a restore from
// it asks. Replaces the controller's history in the data folder, which the
// caller points somewhere of its own. save writes one PNG.
bool saveHistoryScreenshots(QWidget *window, qv::QVEditorApp *app,
                            const std::function<bool(QWidget *window, const QString &name)> &save);
