// The editor mirrored for a right-to-left language, switched while it runs:
// the toolbar and the page start at the right, a dialog's confirm button
// ends the row where a right-to-left reader ends it, the page arrow that
// turns forward points left, and the keyboard, an instrument, still runs
// from C on the left to B on the right. Each test runs in both directions,
// so that a check that holds either way cannot pass unnoticed.

#include "app/screens/device_name_dialog.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_arrow.h"
#include "app/screens/page_canvas.h"
#include "app/screens/preset_row.h"
#include "app/screens/toolbar_menu_button.h"
#include "app/screens/top_toolbar.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/preset_button.h"
#include "tests/support/fixtures/canvas_clicks.h"
#include "tests/support/fixtures/editor_window.h"

#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace qv;

namespace {

// Where widget's horizontal centre shows in the canvas's viewport.
int canvasX(const PageCanvas &canvas, const QWidget *widget)
{
    return canvas_clicks::pointOf(canvas, widget, QPointF(widget->rect().center())).x();
}

// Whether the chevron drawn by arrow points left: its tip, in the middle
// row, lies left of where its arms start, in the topmost row with ink.
// None when it draws nothing there.
std::optional<bool> pointsLeft(PageArrow *arrow)
{
    QImage image(arrow->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    arrow->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto firstInk = [&image](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128)
                return x;
        }
        return -1;
    };
    int top = 0;
    while (top < image.height() && firstInk(top) < 0)
        ++top;
    const int tip = firstInk(image.height() / 2);
    if (top == image.height() || tip < 0)
        return std::nullopt;
    return tip < firstInk(top);
}

} // namespace

class RightToLeftTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void toolbarStartsAtTheReadingEdge_data() { directions(); }
    void toolbarStartsAtTheReadingEdge();
    void dialogConfirmsAtTheEndOfTheButtonRow_data() { directions(); }
    void dialogConfirmsAtTheEndOfTheButtonRow();
    void homePageMirrorsButTheKeysRunFromCToB_data() { directions(); }
    void homePageMirrorsButTheKeysRunFromCToB();

private:
    static void directions();
    TopToolbar &toolbar() const { return *m_editor.shell().toolbar(); }
    HomePage &home() const { return *static_cast<HomePage *>(m_editor.shell().page(ContentView::home)); }
    PageCanvas &canvas() const { return *m_editor.shell().canvas(); }

    test::EditorWindow m_editor;
    bool m_rightToLeft = false;
};

void RightToLeftTest::directions()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void RightToLeftTest::init()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QString failed = m_editor.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // Switched while the window shows, as choosing a language does.
    QFETCH(Qt::LayoutDirection, direction);
    m_rightToLeft = direction == Qt::RightToLeft;
    QGuiApplication::setLayoutDirection(direction);
    QTRY_COMPARE(home().layoutDirection(), direction);
    QTRY_COMPARE(toolbar().widget()->layoutDirection(), direction);
    // Layouts redo their geometry on a posted request.
    QTest::qWait(0);
}

void RightToLeftTest::cleanup()
{
    const QString failed = m_editor.end();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void RightToLeftTest::toolbarStartsAtTheReadingEdge()
{
    // The logo comes first, the menu button last.
    QWidget *row = toolbar().widget();
    QWidget *first = row->layout()->itemAt(0)->widget();
    QVERIFY(first);
    const QRect firstPlace(first->mapTo(&toolbar(), QPoint()), first->size());
    const QRect menuPlace(toolbar().menuButton()->mapTo(&toolbar(), QPoint()), toolbar().menuButton()->size());
    const int margin = row->layout()->contentsMargins().left();
    if (m_rightToLeft) {
        QTRY_COMPARE(toolbar().width() - 1 - firstPlace.right(), margin);
        QCOMPARE(menuPlace.left(), margin);
    } else {
        QCOMPARE(firstPlace.left(), margin);
        QCOMPARE(toolbar().width() - 1 - menuPlace.right(), margin);
    }
    QVERIFY((toolbar().connectButton()->x() > toolbar().menuButton()->x()) == m_rightToLeft);
}

void RightToLeftTest::dialogConfirmsAtTheEndOfTheButtonRow()
{
    toolbar().deviceLabel()->click();
    auto *dialog = qobject_cast<DeviceNameDialog *>(m_editor.openDialog());
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    const DialogButtonRow *buttons = dialog->buttons();
    // "Save" ends the row: on the right, or on the left where the row reads from the right.
    QTRY_VERIFY((buttons->saveButton()->x() < buttons->cancelButton()->x()) == m_rightToLeft);
    QCOMPARE(buttons->saveButton()->width(), buttons->cancelButton()->width());
    buttons->cancelButton()->click();
}

void RightToLeftTest::homePageMirrorsButTheKeysRunFromCToB()
{
    const int middle = canvas().viewport()->width() / 2;

    // The arrow that turns forward sits at the end of the preset block and points there.
    PageArrow *forward = home().rightArrow();
    QVERIFY(forward->isEnabled());
    QTRY_COMPARE(canvasX(canvas(), forward) < middle, m_rightToLeft);
    QCOMPARE(pointsLeft(forward), std::optional<bool>(m_rightToLeft));
    QCOMPARE(canvasX(canvas(), home().leftArrow()) > middle, m_rightToLeft);

    // The presets read from the leading edge: preset 1 first.
    const PresetRow *upper = home().presetRow(0);
    QCOMPARE(canvasX(canvas(), upper->button(0)) > canvasX(canvas(), upper->button(2)), m_rightToLeft);

    // The keys from the lowest to the highest stand from left to right, C at the left edge.
    const PianoKeyboard *keyboard = home().keyboard();
    QVERIFY(canvasX(canvas(), keyboard->key(0)) < middle / 4);
    for (int key = 1; key < 12; ++key)
        QVERIFY2(canvasX(canvas(), keyboard->key(key - 1)) < canvasX(canvas(), keyboard->key(key)),
                 qPrintable(QStringLiteral("key %1").arg(key)));
}

QTEST_MAIN(RightToLeftTest)
#include "tst_right_to_left.moc"
