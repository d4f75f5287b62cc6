/*
 * Starts the editor window with no controller plugged and drives its language menu through the
 * menu's actions. A triggered entry has to change the installed translation, the layout direction
 * and the language that the next start will use. Both helpers look the menu up afresh on each
 * call.
 */
#include "app/language/language_choice.h"
#include "app/language/language_menu.h"
#include "app/screens/main_shell.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "core/language/translations.h"
#include "tests/support/fixtures/editor_window.h"

#include <QGuiApplication>
#include <QMenu>
#include <QtTest>

using namespace qv;

class LanguageMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        const QString failed = m_editor.start({.plugged = false});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    void cleanup()
    {
        // Resets the running language as well as the remembered one, because a test that stops
        // halfway would leave Arabic and its right-to-left layout to the next test.
        languageChoice::apply(QStringLiteral("en"));
        languageChoice::remember(QStringLiteral("en"));
        QVERIFY(m_editor.end().isEmpty());
    }
    void listsTheLanguagesByTheirOwnNames();
    void switchesTheWholeWindowAndRemembers();

private:
    LanguageMenu *languageMenu() const;
    QAction *entry(const QString &code) const;

    test::EditorWindow m_editor;
};

LanguageMenu *LanguageMenuTest::languageMenu() const
{
    // The language menu is a submenu, so it hangs on one action of the toolbar's menu; the cast
    // gives null for actions that carry no menu or one of another type.
    for (QAction *action : m_editor.shell().toolbar()->menuButton()->menu()->actions()) {
        if (auto *menu = qobject_cast<LanguageMenu *>(action->menu()))
            return menu;
    }
    return nullptr;
}

QAction *LanguageMenuTest::entry(const QString &code) const
{
    // Matching on the data rather than the text keeps the lookup independent of the language
    // shown.
    for (QAction *action : languageMenu()->actions()) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

void LanguageMenuTest::listsTheLanguagesByTheirOwnNames()
{
    QVERIFY(languageMenu());
    QStringList names;
    for (QAction *action : languageMenu()->actions())
        names.append(action->text());
    QCOMPARE(names, (QStringList{"English", "العربية", "فارسی", "Türkçe"}));
    QVERIFY(entry("en")->isChecked());
    QCOMPARE(languageMenu()->title(), "Language");
}

void LanguageMenuTest::switchesTheWholeWindowAndRemembers()
{
    entry("ar")->trigger();
    QCOMPARE(translations::installedLanguage(), "ar");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_editor.window().layoutDirection(), Qt::RightToLeft);
    QVERIFY(entry("ar")->isChecked() && !entry("en")->isChecked());
    // The menu's own title comes from the built-in Arabic catalogue; a menu
    // not yet shown hears of the change from the event loop.
    QTRY_COMPARE(languageMenu()->title(), QCoreApplication::translate("qv::LanguageMenu", "Language"));
    // Without a catalogue entry translate() returns its source text, and the comparison above
    // would pass on an untranslated title.
    QVERIFY(languageMenu()->title() != "Language");
    // The next start takes it, unless the command line asks for another.
    QCOMPARE(languageChoice::startLanguage(QString()), "ar");
    QCOMPARE(languageChoice::startLanguage("tr"), "tr");

    // Turkish runs left to right, so the direction has to turn back.
    entry("tr")->trigger();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(languageChoice::startLanguage(QString()), "tr");

    entry("en")->trigger();
    QTRY_COMPARE(languageMenu()->title(), "Language");
    QCOMPARE(languageChoice::startLanguage(QString()), "en");
}

QTEST_MAIN(LanguageMenuTest)
#include "tst_language_menu.moc"
