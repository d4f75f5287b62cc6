#pragma once

#include <QString>

namespace qv {

// A clause that the core words for both programs (qvctl writes it after a
// colon, lower case), begun as a sentence in the window: its first letter in
// capitals as the user's language writes them (a Turkish i becomes İ).
QString asSentenceStart(const QString &clause);

} // namespace qv
