#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

// A language the programs speak: its code ("ar") and its name in itself
// ("العربية"), which is how a reader finds it in a list of languages.
struct Language {
    QString code;
    QString name;
};

// The languages whose translations are built into the programs, English first.
const QList<Language> &shippedLanguages();
QStringList shippedLanguageCodes();
bool isShippedLanguage(const QString &code);

// The first shipped language among the desktop's (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them), else English.
QString desktopLanguage();

} // namespace qv
