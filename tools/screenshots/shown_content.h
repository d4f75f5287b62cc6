#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qv::screenshots {

// What the editor shows of the world rather than says in its own words, and
// so is not translated: the controller's names and lists, its presets', the
// serial ports', the languages' own names, file names, note names, numbers,
// and what the locale writes (its dates and digits, in Arabic script while
// the check runs), and what the program isolates in a sentence as a name
// (U+2068 … U+2069). Everything else on screen is English that a
// translation must reach.
class ShownContent {
public:
    // The content of the running editors as they hold it now, and names
    // known besides (what files hold that the editors show: a preset's name,
    // a scale's description; what a controller held earlier).
    explicit ShownContent(const QStringList &names);

    // Whether text, with its translated parts (inside the markers) taken
    // out, holds nothing but content.
    bool holds(const QString &text) const;

private:
    // The names, each a whole word or words, longest first ("Preset 10" before "Preset 1").
    QRegularExpression m_names;
};

// The names the running editors hold now: their controllers', presets' and ports'.
QStringList editorContent();

} // namespace qv::screenshots
