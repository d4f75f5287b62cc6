// The shared drop-down on a stretched page canvas, opened and chosen from
// through the view the way a user clicks it.

#include "app/keyboard/keyboard_activation.h"
#include "app/screens/page_canvas.h"
#include "app/theme.h"
#include "app/widgets/dropdown.h"
#include "tests/support/fixtures/canvas_clicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <optional>

using namespace qv;

namespace {

// Each value here equals its row, so a test that must tell a row from a value uses other items:
// channels numbered from 1, or row 3 renamed to carry 7.
const QList<DropdownItem> kScales = {{QStringLiteral("Major"), 0},
                                     {QStringLiteral("R&B"), 1},
                                     {QStringLiteral("Blues"), 2},
                                     {QStringLiteral("Dorian"), 3}};

} // namespace

// Every test works on a fresh box inside a shown canvas. Choices reach the test only through the
// action it sets, which appends the value to m_chosen, so comparing that list checks both the
// value and how often the action ran.
class DropdownTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before all tests, and init() and cleanup() around each test function
    // and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void selectsOnlyAnExactValue_data();
    void selectsOnlyAnExactValue();
    void drawsAnAmpersandLiterally();
    void withoutAnActionItCannotBeOpened();
    void opensOverTheBoxAndChoosesThroughTheStretchedView();
    void aLongListStaysInsideTheCanvas();
    void showsTheOwnersValueNotTheChoice();
    void redrawsKeepAnOpenListOpenAndCurrent();
    void openedUnderAStillPointerTheListKeepsTheValue_data();
    void openedUnderAStillPointerTheListKeepsTheValue();
    void keyboardOpensTheListAtTheValue();

private:
    QGraphicsProxyWidget *popupProxy() const;
    void clickBox() { canvas_clicks::click(*m_canvas, m_dropdown); }
    // Takes a row, not a value: with the channel items, row 15 yields the value 16.
    void clickItem(int row) { canvas_clicks::choose(*m_canvas, m_dropdown, row); }
    bool open() { return canvas_clicks::open(*m_canvas, m_dropdown); }

    std::unique_ptr<PageCanvas> m_canvas;
    // Not owned here. The page is its parent and deletes it, so the pointer is good only between
    // init() and cleanup().
    Dropdown *m_dropdown = nullptr;
    QList<int> m_chosen;
};

void DropdownTest::initTestCase()
{
    theme::apply(*qApp);
    // Return opens a list as Space does; the editor installs this at start.
    KeyboardActivation::install();
}

void DropdownTest::init()
{
    auto *page = new QWidget;
    m_dropdown = new Dropdown(page);
    // Page coordinates. The page measures 1050 by 560 and the canvas 525 by 840, so this 200 by 50
    // box appears about 100 wide and 75 high. Clicks must therefore be mapped through the view and
    // can't use these numbers directly.
    m_dropdown->setGeometry(700, 300, 200, 50);
    // One test object serves all the tests, so choices left by the previous one would otherwise be
    // counted here.
    m_chosen.clear();
    m_canvas = std::make_unique<PageCanvas>(page);
    m_canvas->resize(525, 840); // half as wide, one and a half times as high
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
}

void DropdownTest::cleanup()
{
    m_canvas.reset();
}

QGraphicsProxyWidget *DropdownTest::popupProxy() const
{
    // The list is a popup with a top-level window of its own, and the proxy belongs to that
    // window, not to the view. Call this only once the list is open, because a window that isn't
    // embedded in a scene has a null proxy.
    return m_dropdown->view()->window()->graphicsProxyWidget();
}

void DropdownTest::selectsOnlyAnExactValue_data()
{
    // The types must match those in QFETCH exactly. "shown" is what value() must report
    // afterwards, which is empty when no item carries the value that was set.
    QTest::addColumn<QList<DropdownItem>>("items");
    QTest::addColumn<std::optional<int>>("value");
    QTest::addColumn<std::optional<int>>("shown");
    QTest::addColumn<QString>("text");

    // Both of the first two items carry -1, so value() can't tell them apart and only the text
    // shows which was selected. The second one's text also reads "-1", which would catch a lookup
    // by text.
    const QList<DropdownItem> twice = {{QStringLiteral("-"), -1}, {QStringLiteral("-1"), -1}, {QStringLiteral("3"), 3}};
    QTest::newRow("match") << kScales << std::optional(2) << std::optional(2) << QStringLiteral("Blues");
    // The values run from 0 to 3, so 5 must leave the box empty and not fall back to the last
    // item.
    QTest::newRow("beyond the items") << kScales << std::optional(5) << std::optional<int>() << QString();
    QTest::newRow("negative") << kScales << std::optional(-1) << std::optional<int>() << QString();
    QTest::newRow("none") << kScales << std::optional<int>() << std::optional<int>() << QString();
    QTest::newRow("no items") << QList<DropdownItem>{} << std::optional(0) << std::optional<int>() << QString();
    QTest::newRow("first of two equal values")
        << twice << std::optional(-1) << std::optional(-1) << QStringLiteral("-");
    QTest::newRow("literal ampersand") << kScales << std::optional(1) << std::optional(1) << QStringLiteral("R&B");
}

void DropdownTest::selectsOnlyAnExactValue()
{
    QFETCH(QList<DropdownItem>, items);
    QFETCH(std::optional<int>, value);
    QFETCH(std::optional<int>, shown);
    QFETCH(QString, text);

    // The value may come before or after its items.
    m_dropdown->setValue(value);
    // The box had no items when the value was set, so it has to remember 2 until the items arrive
    // and then show "Blues".
    m_dropdown->setItems(items);
    QCOMPARE(m_dropdown->value(), shown);
    QCOMPARE(m_dropdown->currentText(), text);
    QCOMPARE(m_dropdown->items(), items);

    // A second box takes the same data in the opposite order and must end with the same value.
    Dropdown other;
    other.setItems(items);
    other.setValue(value);
    QCOMPARE(other.value(), shown);
}

void DropdownTest::drawsAnAmpersandLiterally()
{
    m_dropdown->setItems({{QStringLiteral("R&B"), 0}});
    m_dropdown->setValue(0);
    m_dropdown->setAction([](int) {});
    // The white text's width, left of the arrow.
    const QImage image = m_dropdown->grab().toImage();
    // Starting values that any bright pixel replaces. If none is found, inked becomes minus the
    // image width, which is nearer to the shorter text, so the check below fails as it should.
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width() - 30; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y).lightness() > 150) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // A box that took the ampersand as a shortcut mark would draw only "RB", so that width is the
    // rival measurement.
    const QFontMetrics metrics(m_dropdown->font());
    const int literal = metrics.horizontalAdvance(QStringLiteral("R&B"));
    const int shortcut = metrics.horizontalAdvance(QStringLiteral("RB"));
    const int inked = last - first + 1;
    // Ink is seldom exactly as wide as the font's advance, so the nearer width decides. With 30
    // for "R&B" and 21 for "RB", ink of 28 passes, being 2 away from one and 7 from the other.
    QVERIFY2(qAbs(inked - literal) < qAbs(inked - shortcut),
             qPrintable(QStringLiteral("ink %1 wide; R&B is %2, RB %3").arg(inked).arg(literal).arg(shortcut)));
}

void DropdownTest::withoutAnActionItCannotBeOpened()
{
    m_dropdown->setItems(kScales);
    m_dropdown->setValue(0);
    QVERIFY(!m_dropdown->isEnabled());
    clickBox();
    // The list is hidden already, so a retrying check would pass at once. The fixed wait gives a
    // list that wrongly opens time to appear.
    QTest::qWait(50);
    QVERIFY(!m_dropdown->view()->isVisible());

    m_dropdown->setAction([this](int value) { m_chosen.append(value); });
    QVERIFY(m_dropdown->isEnabled());
    clickBox();
    QTRY_VERIFY(m_dropdown->view()->isVisible());

    // Losing the action while open (the device went away) closes the list.
    m_dropdown->setAction({});
    QVERIFY(!m_dropdown->isEnabled());
    QTRY_VERIFY(!m_dropdown->view()->isVisible());
    QVERIFY(m_chosen.isEmpty());
}

void DropdownTest::opensOverTheBoxAndChoosesThroughTheStretchedView()
{
    m_dropdown->setItems(kScales);
    m_dropdown->setValue(0);
    m_dropdown->setAction([this](int value) { m_chosen.append(value); });

    // A wheel turn over the box changes nothing.
    const QPoint centre = canvas_clicks::pointOf(*m_canvas, m_dropdown, m_dropdown->rect().center());
    // One notch downwards, which a plain QComboBox would take as a step from row 0 to row 1. It is
    // sent to the viewport so that it passes through the scene as a real wheel turn does.
    QWheelEvent wheel(centre, m_canvas->viewport()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_canvas->viewport(), &wheel);
    QCOMPARE(m_dropdown->value(), std::optional(0));
    QVERIFY(m_chosen.isEmpty());

    QVERIFY(open());
    // The list lies in the scene next to or over the box, not elsewhere on the canvas.
    QWidget *page = m_dropdown->window();
    // Box and list are both compared in scene coordinates, where the stretch of the view plays no
    // part.
    const QRectF box = page->graphicsProxyWidget()->mapRectToScene(
        QRectF(QRect(m_dropdown->mapTo(page, QPoint()), m_dropdown->size())));
    const QRectF list = popupProxy()->sceneBoundingRect();
    // Rectangles that only share an edge don't intersect. Widening the box from 300..350 to
    // 298..352 lets a list that starts exactly at 350 count as adjoining.
    QVERIFY2(list.intersects(box.adjusted(0, -2, 0, 2)),
             qPrintable(QStringLiteral("list at %1,%2").arg(list.x()).arg(list.y())));
    QVERIFY(qAbs(list.left() - box.left()) < 20);

    clickItem(2);
    QTRY_COMPARE(m_chosen, QList<int>{2});
    QTRY_VERIFY(!m_dropdown->view()->isVisible());
}

void DropdownTest::aLongListStaysInsideTheCanvas()
{
    QList<DropdownItem> channels;
    for (int channel = 1; channel <= 16; ++channel)
        channels.append({QStringLiteral("Ch %1").arg(channel), channel});
    // The box now ends at 530 on a page 560 high, which leaves 30 below it, too little for sixteen
    // rows.
    m_dropdown->move(700, 480); // near the canvas's bottom edge
    m_dropdown->setItems(channels);
    m_dropdown->setValue(4);
    m_dropdown->setAction([this](int value) { m_chosen.append(value); });

    QVERIFY(open());
    const QRectF list = popupProxy()->sceneBoundingRect();
    QVERIFY2(QRectF(0, 0, 1050, 560).contains(list),
             qPrintable(QStringLiteral("list from %1 to %2").arg(list.top()).arg(list.bottom())));
    // The last item is reached by scrolling the list, and chosen through the view.
    clickItem(15);
    QTRY_COMPARE(m_chosen, QList<int>{16});
}

void DropdownTest::showsTheOwnersValueNotTheChoice()
{
    m_dropdown->setItems(kScales);
    m_dropdown->setValue(1);
    m_dropdown->setAction([this](int value) { m_chosen.append(value); });

    QVERIFY(open());
    clickItem(3);
    QTRY_COMPARE(m_chosen, QList<int>{3});
    // The owner has not taken the choice: the box still shows its own value.
    QCOMPARE(m_dropdown->value(), std::optional(1));
    QCOMPARE(m_dropdown->currentText(), QStringLiteral("R&B"));

    // Once the owner passes the new value back, the text must follow immediately, hence no retry.
    m_dropdown->setValue(3);
    QCOMPARE(m_dropdown->currentText(), QStringLiteral("Dorian"));
}

void DropdownTest::redrawsKeepAnOpenListOpenAndCurrent()
{
    m_dropdown->setItems(kScales);
    m_dropdown->setValue(0);
    m_dropdown->setAction([this](int value) { m_chosen.append(value); });
    QVERIFY(open());

    // Redraws with nothing new leave the list open.
    for (int i = 0; i < 3; ++i) {
        // Equal items, value and action are set again. Rebuilding the list for them could close it
        // or lose its highlight.
        m_dropdown->setItems(kScales);
        m_dropdown->setValue(0);
        m_dropdown->setAction([this](int value) { m_chosen.append(value); });
    }
    QVERIFY(m_dropdown->view()->isVisible());

    // The device changes the value while the list is open: the box and the
    // list's highlight follow at once.
    m_dropdown->setValue(2);
    QVERIFY(m_dropdown->view()->isVisible());
    QCOMPARE(m_dropdown->currentText(), QStringLiteral("Blues"));
    QCOMPARE(m_dropdown->view()->currentIndex().row(), 2);

    // The device renames its items while the list is open: a choice acts on
    // the item as the list shows it now.
    QList<DropdownItem> renamed = kScales;
    // The new value differs from both the row and the old value, so getting 7 proves that the
    // choice reads the replaced item. The single entry also shows that none of the setter calls
    // above ran the action.
    renamed[3] = {QStringLiteral("Lydian"), 7};
    m_dropdown->setItems(renamed);
    QVERIFY(m_dropdown->view()->isVisible());
    QCOMPARE(m_dropdown->itemText(3), QStringLiteral("Lydian"));
    clickItem(3);
    QTRY_COMPARE(m_chosen, QList<int>{7});
}

void DropdownTest::openedUnderAStillPointerTheListKeepsTheValue_data()
{
    // Key names separated by spaces, except for "click outside" and the phrase starting "move to
    // row 3", which the test handles itself.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("chosen");

    // The value is Ch 12; the list is moved up to fit the canvas, so that
    // another channel lies under the pointer that opened it.
    QTest::newRow("Enter at once keeps the value") << QStringLiteral("Return") << QList<int>{12};
    QTest::newRow("Down then Enter takes the next channel") << QStringLiteral("Down Return") << QList<int>{13};
    QTest::newRow("Up then Enter takes the channel before") << QStringLiteral("Up Return") << QList<int>{11};
    QTest::newRow("Escape changes nothing") << QStringLiteral("Escape") << QList<int>{};
    QTest::newRow("a click outside changes nothing") << QStringLiteral("click outside") << QList<int>{};
    QTest::newRow("a real move picks the row under the pointer")
        << QStringLiteral("move to row 3, Return") << QList<int>{4};
}

void DropdownTest::openedUnderAStillPointerTheListKeepsTheValue()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, chosen);

    QList<DropdownItem> channels;
    for (int channel = 1; channel <= 16; ++channel)
        channels.append({QStringLiteral("Ch %1").arg(channel), channel});
    m_dropdown->move(700, 480);
    m_dropdown->setItems(channels);
    // Channel 12 sits in row 11, the row checked below.
    m_dropdown->setValue(12);
    m_dropdown->setAction([this](int value) { m_chosen.append(value); });

    // The click that opens the list, and the pointer left where it was.
    QVERIFY(open());
    QWidget *viewport = m_canvas->viewport();
    const QPoint pointer = canvas_clicks::pointOf(*m_canvas, m_dropdown, m_dropdown->rect().center());
    QAbstractItemView *list = m_dropdown->view();
    const QModelIndex underPointer = list->indexAt(list->viewport()->mapFromGlobal(viewport->mapToGlobal(pointer)));
    // A precondition of the test: with row 11 itself under the pointer, a highlight that wrongly
    // followed the pointer would go unnoticed.
    QVERIFY2(underPointer.isValid() && underPointer.row() != 11,
             "the list must have been moved so that another channel lies under the pointer");

    // What the window system sends when a list appears under a still pointer.
    for (const QPoint &at : {pointer, pointer + QPoint(1, 0)}) {
        // No button is held, and the second position is one pixel off, so even that small shift
        // must not count as a real move.
        QMouseEvent still(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(viewport, &still);
    }
    QCOMPARE(list->currentIndex().row(), 11);
    QVERIFY(list->isVisible());

    if (keys == u"click outside") {
        // The offset is relative to the box, so this is x = 400 on the page, well to the left of
        // the box and its list.
        const QPoint outside = canvas_clicks::pointOf(*m_canvas, m_dropdown, QPointF(-300, 0));
        QTest::mouseMove(viewport, outside);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, outside);
    } else {
        if (keys.startsWith(u"move to row 3")) {
            // visualRect() answers in the coordinates of the list's viewport, so the point is
            // mapped from that widget and not from the list.
            const QPoint row3 = canvas_clicks::pointOf(*m_canvas, list->viewport(),
                                                       list->visualRect(m_dropdown->model()->index(3, 0)).center());
            QTest::mouseMove(viewport, row3);
            // The highlight must arrive before Return is sent, or the key would choose row 11 and
            // report 12.
            QTRY_COMPARE(list->currentIndex().row(), 3);
            keys = QStringLiteral("Return");
        }
        for (const QString &key : keys.split(u' '))
            QTest::keyClick(list, QKeySequence::fromString(key)[0].key());
    }
    // Waiting for the list to close comes first, because rows that expect no choice would
    // otherwise pass before the input had taken effect.
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(m_chosen, chosen);
}

void DropdownTest::keyboardOpensTheListAtTheValue()
{
    m_dropdown->setItems(kScales);
    m_dropdown->setValue(2);
    m_dropdown->setAction([this](int value) { m_chosen.append(value); });
    // Qt gives keyboard focus only within the active window, so the canvas must be active before
    // the box can receive the keys.
    m_canvas->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_canvas.get()));
    m_dropdown->setFocus(Qt::TabFocusReason);

    for (const Qt::Key opening : {Qt::Key_Return, Qt::Key_Space}) {
        // The key goes to the canvas and must reach the box through the scene's focus. Escape then
        // closes the list, so that the second key also starts from a closed one.
        QTest::keyClick(m_canvas.get(), opening);
        QTRY_VERIFY(m_dropdown->view()->isVisible());
        QCOMPARE(m_dropdown->view()->currentIndex().row(), 2);
        QTest::keyClick(m_dropdown->view(), Qt::Key_Escape);
        QTRY_VERIFY(!m_dropdown->view()->isVisible());
    }
    // Neither the opening keys nor Escape may count as a choice.
    QVERIFY(m_chosen.isEmpty());
}

QTEST_MAIN(DropdownTest)
#include "tst_dropdown.moc"
