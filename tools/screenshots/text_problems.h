#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace qv::screenshots {

// The windows on screen now, page canvases' pages among them.
QList<QWidget *> windowsOnScreen();

// What is wrong with the texts that windows and their visible widgets show,
// one line each, beginning with picture: a text without the
// pseudo-translation's markers that is not content (shown_content.h, with
// names from files), and a marked text wider than its place.
QStringList textProblems(const QList<QWidget *> &windows, const QString &picture, const QStringList &names);

} // namespace qv::screenshots
