// A change of language while the editor runs: the toolbar, its menu, the
// pages and the connect screen show every text in the new language at once,
// laid out again for its length, without being built again; and back.

#include "app/screens/connect_screen.h"
#include "app/screens/content_view.h"
#include "app/screens/harmony_page.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/nav_button.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/screen_stack.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/update/boot_loader_panel.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/mode_button.h"
#include "app/widgets/toggle_button.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/transpose_control.h"
#include "app/widgets/value_stepper.h"
#include "tests/support/fixtures/editor_window.h"
#include "tests/support/fixtures/marking_translator.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qv;
using test::MarkingTranslator;

namespace {

// Builds the expected texts from the English ones. A text that the interface does not translate
// again stays unmarked and makes the comparison fail.
QStringList marked(const QStringList &texts)
{
    QStringList result;
    for (const QString &text : texts)
        result.append(MarkingTranslator::marked(text));
    return result;
}

} // namespace

// Switches the language of a running editor by creating a marking translator and back by
// destroying it, and compares the shown texts before, during and after. Both tests follow the same
// path: record the English texts, wait until the same list reads as marked, then wait until it is
// English again. The recorded list is the only reference, so it has to be taken before the
// translator exists. The shell test also checks widths, since longer texts need a new layout.
class LanguageSwitchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shellTextsFollowTheLanguage();
    void connectScreenTextsFollowTheLanguage();

private:
    HomePage &home() const { return *static_cast<HomePage *>(m_editor.shell().page(ContentView::home)); }
    HarmonyPage &harmony() const { return *static_cast<HarmonyPage *>(m_editor.shell().page(ContentView::harmony)); }
    // The toolbar's, the menu's and both pages' own texts, in a fixed order.
    QStringList shellTexts() const;

    test::EditorWindow m_editor;
};

void LanguageSwitchTest::init()
{
    // Sends the standard paths to test locations, so that a run stays away from the user's own
    // files. It has to come before the editor starts.
    QStandardPaths::setTestModeEnabled(true);
    // Not connected: the toolbar's link texts are the editor's own, not the device's name.
    const QString failed = m_editor.start({QSize(1200, 700), false, nullptr});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void LanguageSwitchTest::cleanup()
{
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

QStringList LanguageSwitchTest::shellTexts() const
{
    // The test checks that the first entry is "Connect" and the last "Ch 16", so add new texts
    // between them. Tool tips are listed too, as they are not redrawn with the label and can be
    // forgotten on their own.
    const TopToolbar &toolbar = *m_editor.shell().toolbar();
    const TransposeControl &transpose = *home().transposeControl();
    const PitchRangeAndKeyRow &row = *home().pitchRangeAndKeyRow();
    return {
        toolbar.connectButton()->text(),
        toolbar.deviceLabel()->text(),
        toolbar.checkUpdateButton()->text(),
        toolbar.homeButton()->text(),
        toolbar.harmonyButton()->text(),
        toolbar.sizeButton(0.5)->text(),
        toolbar.sizeButton(0.75)->text(),
        toolbar.sizeButton(1.0)->text(),
        toolbar.menuButton()->toolTip(),
        m_editor.shell().historyAction()->text(),
        home().importButton()->label(),
        home().importButton()->toolTip(),
        home().exportButton()->label(),
        home().exportButton()->toolTip(),
        row.pitchLabel()->text(),
        row.keyLabel()->text(),
        row.key1List()->placeholder(),
        transpose.transposeCancelButton()->label(),
        transpose.scaleCancelButton()->label(),
        transpose.transposeStepper()->decreaseButton()->label(),
        transpose.transposeStepper()->increaseButton()->label(),
        transpose.octaveStepper()->decreaseButton()->label(),
        transpose.octaveStepper()->increaseButton()->label(),
        harmony().modeButton()->text(),
        harmony().voiceToggle(0)->text(),
        harmony().channelList(3)->items().value(15).text,
    };
}

void LanguageSwitchTest::shellTextsFollowTheLanguage()
{
    const QStringList english = shellTexts();
    QCOMPARE(english.first(), QStringLiteral("Connect"));
    QCOMPARE(english.last(), QStringLiteral("Ch 16"));
    const TopToolbar *const toolbar = m_editor.shell().toolbar();
    // The English width, needed twice: the marked text must exceed it, and the way back must
    // restore it exactly.
    const int homeWidth = toolbar->homeButton()->width();

    // Its lifetime is the change of language, hence a pointer that can be reset in the middle of
    // the test.
    auto marking = std::make_unique<MarkingTranslator>();
    QTRY_COMPARE(shellTexts(), marked(english));
    // The same widgets, laid out for the longer texts.
    QCOMPARE(m_editor.shell().toolbar(), toolbar);
    // Polled, because the new layout may come later than the new text.
    QTRY_VERIFY(toolbar->homeButton()->width() > homeWidth);
    const TransposeButton *import = home().importButton();
    QCOMPARE(import->width(), import->sizeHint().width());
    // The expected width is measured now, with the marked texts in force, so a width kept from
    // English would not match.
    QCOMPARE(home().transposeControl()->scaleCancelButton()->width(), TransposeControl::measureCancelButtonWidth());

    marking.reset();
    QTRY_COMPARE(shellTexts(), english);
    // Equal and not merely smaller: nothing of the longer layout may remain.
    QTRY_COMPARE(toolbar->homeButton()->width(), homeWidth);
    QCOMPARE(import->width(), import->sizeHint().width());
}

void LanguageSwitchTest::connectScreenTextsFollowTheLanguage()
{
    // Pushed over the shell, as the toolbar's "Connect" does.
    QTest::mouseClick(m_editor.shell().toolbar()->connectButton(), Qt::LeftButton);
    // Gives null if another screen is on top, and the check below then stops the test before the
    // pointer is used.
    auto *screen = qobject_cast<ConnectScreen *>(m_editor.app().screens().currentWidget());
    QVERIFY(screen);
    // Every label the screen shows of its own; the boot-loader panel is apart.
    const auto shownLabels = [screen] {
        QStringList texts;
        for (const QLabel *label : screen->findChildren<QLabel *>()) {
            // Asks whether the label would show with the screen, so hidden ones are left out. The
            // search goes through all levels and would otherwise pick up the boot-loader panel's
            // labels as well.
            if (label->isVisibleTo(screen) && !screen->bootLoaderPanel()->isAncestorOf(label))
                texts.append(label->text());
        }
        return texts;
    };
    // The empty text has to be there before the list is recorded; if it appeared later, the lists
    // would differ in length.
    QTRY_VERIFY(screen->emptyLabel()->isVisibleTo(screen));
    const QStringList english = shownLabels();
    // Guards the recording: two empty lists would match and prove nothing.
    QVERIFY2(english.contains(QStringLiteral("Connect to Device")), qPrintable(english.join(u'|')));
    QVERIFY(english.contains(screen->emptyLabel()->text()));

    auto marking = std::make_unique<MarkingTranslator>();
    // Collects the labels anew at each attempt, so the number and order of the shown labels must
    // stay the same too.
    QTRY_COMPARE(shownLabels(), marked(english));
    marking.reset();
    QTRY_COMPARE(shownLabels(), english);
}

QTEST_MAIN(LanguageSwitchTest)
#include "tst_language_switch.moc"
