/*
 * Holds the fixed list of languages and matches the desktop's preferences against it. The other
 * functions read that one list, so an entry added there is also accepted as a code and found for
 * the desktop.
 */
#include "core/language/languages.h"

#include <QLocale>

namespace qv {

const QList<Language> &shippedLanguages()
{
    static const QList<Language> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("fa"), QStringLiteral("فارسی")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
    };
    return languages;
}

QStringList shippedLanguageCodes()
{
    QStringList codes;
    for (const Language &language : shippedLanguages())
        codes.append(language.code);
    return codes;
}

bool isShippedLanguage(const QString &code)
{
    return shippedLanguageCodes().contains(code);
}

QString desktopLanguage()
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        // Reducing the name to its language drops script and territory, so "tr-TR" is compared as
        // "tr".
        const QString code = QLocale::languageToCode(QLocale(name).language(), QLocale::ISO639Part1);
        if (isShippedLanguage(code))
            return code;
    }
    return QStringLiteral("en");
}

} // namespace qv
