// The harmony page's two buttons: their sizes, texts and the colour fade
// between their on and off looks.

#include "app/theme.h"
#include "app/widgets/mode_button.h"
#include "app/widgets/toggle_button.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qv;

class FadingButtonsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fadesBetweenTheLooks_data();
    void fadesBetweenTheLooks();
    void sizesAndTexts();
};

void FadingButtonsTest::initTestCase()
{
    theme::apply(*qApp);
}

void FadingButtonsTest::fadesBetweenTheLooks_data()
{
    QTest::addColumn<bool>("modeButton");
    QTest::addColumn<QColor>("onFill");
    QTest::addColumn<QColor>("onText");

    const QColor nearBlack = QColor::fromRgb(theme::pageBackground);
    QTest::newRow("mode button") << true << QColor::fromRgb(theme::accentAmber) << nearBlack;
    QTest::newRow("toggle button") << false << QColor::fromRgb(theme::seedColour) << nearBlack;
}

void FadingButtonsTest::fadesBetweenTheLooks()
{
    QFETCH(bool, modeButton);
    QFETCH(QColor, onFill);
    QFETCH(QColor, onText);

    std::unique_ptr<FadingButton> button;
    std::function<void(bool)> setOn;
    if (modeButton) {
        auto *mode = new ModeButton;
        setOn = [mode](bool on) { mode->setOn(on); };
        button.reset(mode);
    } else {
        auto *toggle = new ToggleButton;
        setOn = [toggle](bool on) { toggle->setOn(on); };
        button.reset(toggle);
    }
    const QColor offFill = QColor::fromRgb(theme::panelGrey);
    const QColor offText = QColor(Qt::white);
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));

    // A new button is off at once, without a fade.
    QVERIFY(!button->isOn());
    QCOMPARE(button->fillColour(), offFill);
    QCOMPARE(button->textColour(), offText);

    // Switching starts from the old look and ends on the new one.
    setOn(true);
    QVERIFY(button->isOn());
    QCOMPARE(button->fillColour(), offFill);
    QTRY_COMPARE(button->fillColour(), onFill);
    QCOMPARE(button->textColour(), onText);

    // The same state again changes nothing.
    setOn(true);
    QCOMPARE(button->fillColour(), onFill);

    setOn(false);
    QCOMPARE(button->fillColour(), onFill);
    QTRY_COMPARE(button->fillColour(), offFill);
    QCOMPARE(button->textColour(), offText);

    // A tap only reports itself; the owner sets the state.
    QSignalSpy taps(button.get(), &QAbstractButton::clicked);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QCOMPARE(taps.size(), 1);
    QVERIFY(!button->isOn());
}

void FadingButtonsTest::sizesAndTexts()
{
    ModeButton mode;
    QCOMPARE(mode.text(), QStringLiteral("HARMONY OFF"));
    QCOMPARE(mode.font().bold(), true);
    QCOMPARE(mode.font().pixelSize(), 15);
    const int offWidth = mode.fontMetrics().horizontalAdvance(QStringLiteral("HARMONY OFF"));
    // 24 either side of the longer text, so that switching does not move the row.
    QCOMPARE(mode.sizeHint(), QSize(offWidth + 48, 50));
    mode.setOn(true);
    QCOMPARE(mode.text(), QStringLiteral("HARMONY ON"));
    QCOMPARE(mode.sizeHint(), QSize(offWidth + 48, 50));

    ToggleButton toggle;
    toggle.setText(QStringLiteral("ON"));
    QCOMPARE(toggle.size(), QSize(130, 50));
    QCOMPARE(toggle.font().pixelSize(), 15);
}

QTEST_MAIN(FadingButtonsTest)
#include "tst_fading_buttons.moc"
