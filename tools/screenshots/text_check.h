#pragma once

#include <QString>

// The check of every picture's texts against the pseudo-translation
// (qv_screenshots --check-texts PSEUDO.qm): each visible text must carry its
// markers, unless it is content (shown_content.h), and fit its place.
namespace qv::screenshots::textCheck {

// Installs the pseudo-translation; false when the file cannot be loaded.
bool start(const QString &pseudoQm);

// Names the pictures' files hold, which the editor shows as they are.
void addContent(const QStringList &names);

// Checks the windows on screen as the picture called picture is taken;
// nothing unless started.
void checkPicture(const QString &picture);

// Prints the problems found, one a line; true when there was none.
bool finish();

} // namespace qv::screenshots::textCheck
