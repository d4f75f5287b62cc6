#include "tools/screenshots/text_check.h"

#include "core/language/translations.h"
#include "tools/screenshots/shown_content.h"
#include "tools/screenshots/text_problems.h"

#include <QLocale>

#include <cstdio>

namespace qv::screenshots::textCheck {

namespace {

struct State {
    bool started = false;
    QStringList names;
    QStringList problems;
};

State &state()
{
    static State checks;
    return checks;
}

} // namespace

bool start(const QString &pseudoQm)
{
    if (!translations::installFile(pseudoQm))
        return false;
    // Dates and digits that the locale writes come out in Arabic script, so
    // that Latin letters outside the markers are English the program wrote itself.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    state().started = true;
    return true;
}

void addContent(const QStringList &names)
{
    state().names += names;
}

void checkPicture(const QString &picture)
{
    if (!state().started)
        return;
    // A name a controller held stays content when a later picture shows it as it was.
    state().names += editorContent();
    state().names.removeDuplicates();
    state().problems += textProblems(windowsOnScreen(), picture, state().names);
}

bool finish()
{
    for (const QString &problem : std::as_const(state().problems))
        std::printf("TEXT %s\n", qPrintable(problem));
    if (state().started)
        std::printf("%lld problems with the texts\n", static_cast<long long>(state().problems.size()));
    return state().problems.isEmpty();
}

} // namespace qv::screenshots::textCheck
