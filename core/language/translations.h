#pragma once

#include <QString>

namespace qv {

// The translators of the running program: ours, built in, and Qt's own for
// its standard dialogs where the system has them. Installing a language
// replaces the one before it; the application then sends LanguageChange to
// every widget.
namespace translations {

// Installs a shipped language (see languages.h) and makes its locale the
// default one, for the dates and times the user reads.
void install(const QString &code);

// Installs a translation file in place of ours, for the pseudo-translation
// of the tests. False when the file cannot be read.
bool installFile(const QString &qmPath);

// The code of the installed language, "en" before any.
QString installedLanguage();

} // namespace translations

} // namespace qv
