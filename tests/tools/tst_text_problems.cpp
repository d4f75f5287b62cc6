// The check behind qv_screenshots --check-texts, on small fixture windows
// beside a connected editor (whose controller's names are content): what it
// takes for an escaped text, what for content, and what does not fit.

#include "app/widgets/dropdown.h"
#include "tests/support/fixtures/editor_window.h"
#include "tools/screenshots/text_problems.h"

#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// What a pseudo-translated text looks like.
QString marked(const QString &text)
{
    // Only the outer %1 is filled here. A %1 inside text survives, so marked("Coonneecteed too
    // %1") can still take a name through a later arg() and keep it inside the brackets.
    return QStringLiteral("⟦%1⟧").arg(text);
}

} // namespace

// One connected editor serves every test in the class. labels() puts each row's text on a single
// QLabel and expects either no finding or exactly one; otherWidgets() puts several kinds of widget
// in one window and compares the whole list of findings.
class TextProblemsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void labels_data();
    void labels();
    void otherWidgets();

private:
    // Started once for the class, because the names held by its controller are what lets plain
    // texts such as "Warm Strings" pass as content.
    qv::test::EditorWindow m_editor;
};

void TextProblemsTest::initTestCase()
{
    // start() answers with an empty text on success, so a failed comparison prints the reason in
    // the test log.
    QCOMPARE(m_editor.start(), QString());
}

void TextProblemsTest::cleanupTestCase()
{
    QCOMPARE(m_editor.end(), QString());
}

void TextProblemsTest::labels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QString>("problem");

    // Wide enough for the short texts, so that in these rows only the wording decides and not the
    // room.
    const QSize wide(600, 30);
    // An empty problem tells labels() that the row must give no finding at all.
    const QString fine;
    const QString escaped = QStringLiteral("not translated");
    const QString tooWide = QStringLiteral("does not fit");
    QTest::newRow("marked") << marked("Caanceel··") << wide << false << fine;
    QTest::newRow("English") << "Cancel" << wide << false << escaped;
    // The plus sign leaves " to QV Studio" outside the brackets. The device's name would pass on
    // its own, but the word "to" beside it is text that was never translated.
    QTest::newRow("glued to a marked text") << marked("Coonneecteed") + " to QV Studio" << wide << false << escaped;
    // arg() puts the name inside the brackets, "⟦Coonneecteed too QV Studio⟧", so the text counts
    // as translated whatever the name is.
    QTest::newRow("device name in a marked text")
        << marked("Coonneecteed too %1").arg("QV Studio") << wide << false << fine;
    // "%1: %2" pseudo-translated is "%1⟦: ⟧%2⟦···⟧".
    QTest::newRow("translated clauses in a translated sentence")
        << marked("haarmoony") + marked(": ") + marked("ooff") + marked("···") << wide << false << fine;
    QTest::newRow("English clause in a translated sentence")
        << marked("haarmoony") + marked(": ") + "off" + marked("···") << wide << false << escaped;
    // U+2068 and U+2069 are the Unicode marks that isolate the direction of the text between them.
    // The file name stands outside the brackets and is still accepted between these marks.
    QTest::newRow("isolated name") << marked("Uundoo reestooree oof ") + "\u2068Studio 2026-12-18.json\u2069"
                                          + marked("··")
                                   << wide << false << fine;
    QTest::newRow("device name") << "QV Studio" << wide << false << fine;
    QTest::newRow("preset name") << "Warm Strings" << wide << false << fine;
    QTest::newRow("device's list") << "SCALE LOCK" << wide << false << fine;
    // The controller need not know this name: labels() hands "Night" to the check as extra
    // content.
    QTest::newRow("name from a file") << "\"Night\"" << wide << false << fine;
    // A name has to match as whole words. "Warm Strings" is contained here, but the "y" that
    // follows makes it a different word.
    QTest::newRow("word inside a name") << "Warm Stringsy" << wide << false << escaped;
    QTest::newRow("numbers and cents") << "−50 ¢  +12  1.2  50 %" << wide << false << fine;
    QTest::newRow("note names") << "C#, D, Bb" << wide << false << fine;
    QTest::newRow("a word of one letter is no note") << "A value" << wide << false << escaped;
    QTest::newRow("file and port names") << "/dev/ttyACM0  rast.scl  ~/Backups/qv-12_2026-12-18.json" << wide << false
                                         << fine;
    // The zone's abbreviation comes from the machine that runs the test, so this row's text
    // changes with its time zone.
    QTest::newRow("date and time zone in the Arabic locale")
        << "الجمعة، ١٨ ديسمبر ٢٠٢٦ ١٠:٠٩:٤٨ ص " + QDateTime::currentDateTime().timeZoneAbbreviation() << wide << false
        << fine;
    QTest::newRow("versions") << "V1.3  1.2" << wide << false << fine;
    QTest::newRow("language's own name") << "Türkçe" << wide << false << fine;
    QTest::newRow("marked, too narrow") << marked("Caanceel··") << QSize(30, 30) << false << tooWide;
    // The same 30 × 30 box as in the row before, yet no finding: content can be of any length, so
    // only translated texts have to fit.
    QTest::newRow("content, too narrow") << "Warm Strings" << QSize(30, 30) << false << fine;
    // "Ok" alone would fit into 120 pixels; the second line does not, so the width has to be
    // judged by the longest line.
    QTest::newRow("longest line too wide")
        << marked("Ok\nCoonneect too thee coontroolleer····") << QSize(120, 60) << false << tooWide;
    // Both rows wrap this sentence at 120 pixels, and only the height differs: 300 holds the
    // lines, 30 cuts them off.
    const QString sentence = marked("Thee coontroolleer diid noot aanswer iin tiimee. Pluug iit iin aagaain.");
    QTest::newRow("wrapped, room for its lines") << sentence << QSize(120, 300) << true << fine;
    QTest::newRow("wrapped, cut off") << sentence << QSize(120, 30) << true << tooWide;
}

void TextProblemsTest::labels()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, wraps);
    QFETCH(QString, problem);

    QWidget window;
    window.resize(700, 400);
    // Created before the window is shown, so it becomes visible together with it; the window also
    // owns and deletes it.
    auto *label = new QLabel(text, &window);
    label->setWordWrap(wraps);
    label->setGeometry(QRect(QPoint(10, 10), size));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The picture's name is only a label here, which comes back at the start of each finding.
    const QStringList problems =
        qv::screenshots::textProblems({&window}, QStringLiteral("fixture.png"), {QStringLiteral("Night")});
    // Leaves early, since the checks below demand exactly one finding.
    if (problem.isEmpty()) {
        QCOMPARE(problems, QStringList());
        return;
    }
    // Has to come before first(), which must not be called on an empty list.
    QCOMPARE(problems.size(), 1);
    // Only the beginning is compared, so the details that follow the kind of problem may change
    // freely.
    QVERIFY2(problems.first().startsWith(QStringLiteral("fixture.png: QLabel: %1").arg(problem)),
             qPrintable(problems.first()));
}

void TextProblemsTest::otherWidgets()
{
    QWidget window;
    window.resize(700, 400);
    // Marked, so its wording passes; 40 pixels are too few for the text, which leaves the width as
    // its one fault.
    auto *button = new QPushButton(marked("Coonneect"), &window);
    button->setGeometry(10, 10, 40, 30);

    // A placeholder is elided where it should not be; a preset's name, alone or in a sentence, may be.
    auto *placeholder = new qv::Dropdown(&window);
    // The object name is repeated in the finding as "qv::Dropdown#placeholder", which tells this
    // box from the two other drop-downs.
    placeholder->setObjectName(QStringLiteral("placeholder"));
    placeholder->setPlaceholder(marked("Noot coonneecteed··"));
    placeholder->setGeometry(10, 50, 80, 30);
    auto *presets = new qv::Dropdown(&window);
    presets->setItems({{QStringLiteral("Warm Strings"), 1}});
    presets->setValue(1);
    presets->setGeometry(10, 90, 60, 30);
    auto *named = new qv::Dropdown(&window);
    named->setItems({{marked("Preeseet ") + "5" + marked(": ") + "\u2068Hijaz\u2069", 5}});
    named->setValue(5);
    named->setGeometry(80, 90, 60, 30);

    auto *tip = new QLabel(marked("Keey"), &window);
    // The label's own text is marked, so the finding expected for QLabel can only come from the
    // tool tip.
    tip->setToolTip(QStringLiteral("The piano key"));
    tip->move(10, 130);
    auto *menuButton = new QToolButton(&window);
    menuButton->setText(marked("Meenuu"));
    auto *menu = new QMenu(menuButton);
    menu->addAction(marked("Hiistoory"));
    // "Open" lies one level down, in a submenu, and is the menu's only unmarked text. Its finding
    // is expected under the QToolButton that holds the menu.
    menu->addMenu(marked("Laanguuaagee"))->addAction(QStringLiteral("Open"));
    menuButton->setMenu(menu);
    menuButton->setGeometry(10, 170, 200, 30);
    // English on purpose and absent from the expected list: a widget that is not visible must not
    // be reported.
    auto *hidden = new QLabel(QStringLiteral("Hidden"), &window);
    hidden->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList problems = qv::screenshots::textProblems({&window}, QStringLiteral("fixture.png"), {});
    // Sorting makes the result independent of the order in which widgets are visited. The expected
    // list is in the same order, with capitals first, so "QToolButton" comes before
    // "qv::Dropdown".
    problems.sort();
    const QStringList expected = {
        QStringLiteral("fixture.png: QLabel: not translated: \"The piano key\""),
        QStringLiteral("fixture.png: QPushButton: does not fit"),
        QStringLiteral("fixture.png: QToolButton: not translated: \"Open\""),
        QStringLiteral("fixture.png: qv::Dropdown#placeholder: elided"),
    };
    // Equal sizes also keep at(i) within range in the loop below.
    QCOMPARE(problems.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(problems.at(i).startsWith(expected.at(i)), qPrintable(problems.at(i)));
}

QTEST_MAIN(TextProblemsTest)
#include "tst_text_problems.moc"
