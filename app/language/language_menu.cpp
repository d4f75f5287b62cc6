/*
 * Builds a menu with one checkable entry per shipped language and lets the installed translation
 * decide which is ticked. A choice is applied and then remembered; the LanguageChange event that
 * reaches the menu renews its title and the tick.
 */
#include "app/language/language_menu.h"

#include "app/language/language_choice.h"
#include "core/language/languages.h"
#include "core/language/translations.h"

#include <QActionGroup>
#include <QEvent>

namespace qv {

LanguageMenu::LanguageMenu(QWidget *parent)
    : QMenu(parent)
    , m_languages(new QActionGroup(this))
{
    for (const Language &language : shippedLanguages()) {
        QAction *action = addAction(language.name);
        action->setCheckable(true);
        // The entry carries its code, which the handler and markInstalled() read back; the visible
        // name is not used to identify a language.
        action->setData(language.code);
        m_languages->addAction(action);
    }
    // triggered comes from a user's choice and not from setChecked(), so markInstalled() cannot
    // set off another switch.
    connect(m_languages, &QActionGroup::triggered, this, [](QAction *action) {
        const QString code = action->data().toString();
        languageChoice::apply(code);
        languageChoice::remember(code);
    });
    retranslate();
}

void LanguageMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LanguageMenu::retranslate()
{
    //: The menu entry that lists the languages the editor can speak
    setTitle(tr("Language"));
    markInstalled();
}

void LanguageMenu::markInstalled()
{
    const QString installed = translations::installedLanguage();
    for (QAction *action : m_languages->actions())
        action->setChecked(action->data().toString() == installed);
}

} // namespace qv
