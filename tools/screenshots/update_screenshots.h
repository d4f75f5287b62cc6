#pragma once

#include <QString>

#include <functional>

class QWidget;

// Shots of the update dialog over the main window, one per phase, with the
// longest texts each phase can show. save writes one PNG.
bool saveUpdateScreenshots(QWidget *window, QWidget *dialogHost,
                           const std::function<bool(QWidget *window, const QString &name)> &save);
