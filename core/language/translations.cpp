#include "core/language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace qv::translations {

namespace {

struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qts;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// Removed before the new one goes in, so that the application sends one
// LanguageChange per translator; the last one leaves everything in the new language.
void replace(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> next)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> loaded(const QString &name, const QString &directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, directory))
        return nullptr;
    return translator;
}

// The desktop's own locale where it is of this language (its date format,
// its digits), else the language's usual one.
QLocale localeOf(const QString &code)
{
    const QLocale language(code);
    return QLocale::system().language() == language.language() ? QLocale::system() : language;
}

} // namespace

void install(const QString &code)
{
    Installed &state = installed();
    state.code = code;
    QLocale::setDefault(localeOf(code));
    replace(state.qts, loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // English has a file too: its plural forms ("1 value", "2 values").
    replace(state.ours, loaded(QStringLiteral("qveditor_") + code, QStringLiteral(":/i18n")));
}

bool installFile(const QString &qmPath)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath))
        return false;
    replace(installed().ours, std::move(translator));
    return true;
}

QString installedLanguage()
{
    return installed().code;
}

} // namespace qv::translations
