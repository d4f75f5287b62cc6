/*
 * Picks, applies and stores the language code of the interface, with the user's settings as the
 * memory between runs.
 */
#include "app/language/language_choice.h"

#include "core/language/languages.h"
#include "core/language/translations.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSettings>

namespace qv::languageChoice {

namespace {

const QString languageKey = QStringLiteral("language");

QSettings settings()
{
    // Each call builds a short-lived QSettings; its destructor writes out what was set.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("qveditor"),
                     QStringLiteral("QV_Editor"));
}

} // namespace

QString startLanguage(const QString &asked)
{
    // An asked code is returned unchecked, while a remembered one must still be a shipped language
    // or the desktop's is taken.
    if (!asked.isEmpty())
        return asked;
    const QString remembered = settings().value(languageKey).toString();
    return isShippedLanguage(remembered) ? remembered : desktopLanguage();
}

void apply(const QString &code)
{
    // The direction goes first, so whatever install() sets off already sees it; "ar", for example,
    // gives right to left.
    QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
    translations::install(code);
}

void remember(const QString &code)
{
    settings().setValue(languageKey, code);
}

} // namespace qv::languageChoice
