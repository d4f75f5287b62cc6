#pragma once

#include <QString>

#include <functional>

class QWidget;

// Shots of the Harmony page in a window of its own: before any document,
// connected to the simulated controller, with a list open, and with
// indexes that fall outside the device's lists. save writes one PNG.
bool saveHarmonyScreenshots(const std::function<bool(QWidget *window, const QString &name)> &save);
