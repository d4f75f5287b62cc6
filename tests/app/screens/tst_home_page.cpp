// The Home page as a user meets it: the application root with the simulated
// controller behind the serial ports, every click made through the stretched
// canvas, and the lines that reach the controller checked.

#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_arrow.h"
#include "app/screens/page_canvas.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/preset_row.h"
#include "app/theme.h"
#include "app/widgets/action_error_banner.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/preset_button.h"
#include "app/screens/preset_save_dialog.h"
#include "app/widgets/step_slider.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/transpose_control.h"
#include "app/screens/value_edit_dialog.h"
#include "app/widgets/value_stepper.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/canvas_clicks.h"
#include "tests/support/fixtures/editor_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>


using namespace qv;
using qv::canvas_clicks::pointOf;
using qv::sim::SimulatedDevice;

namespace {

// The confirmation wait, with room for a loaded machine.
constexpr int unansweredMs = 2000 + 1500;
// Three lit and three unlit phases of 150 ms, with room to spare.
constexpr int flashMs = 6 * PresetButton::flashPhaseMs + 1500;

enum class Answer { ok, no, nothing };

// One flashing change of a preset button and when it came.
struct FlashStep {
    int row;
    int position;
    bool flashing;
    qint64 atNs;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Answer)

class HomePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void laysThePageOutOnTheCanvas();
    void showsTheControllersButtonsAndPresets();
    void keyHitTests_data();
    void keyHitTests();
    void secondaryClickOnAKeyOpensTheValueAtThatMoment();
    void valueDialogSavesThroughTheController_data();
    void valueDialogSavesThroughTheController();
    void arrowsSetThePageOutright();
    void presetClickTogglesAndSecondaryClickOpensTheSaveDialog();
    void presetNamesAreShownLiterally();
    void refusedActivationFlashesTheRightPosition_data();
    void refusedActivationFlashesTheRightPosition();
    void flashFinishesAtItsPositionAfterAPageTurn();
    void sliderDragSendsOneValueAtTheEnd();
    void clickOnTheTrackIsADragThatEndsAtOnce();
    void pitchRangeReportedByTheDeviceMovesTheSlider();
    void octaveStepperShownAndHiddenByTheKeyboardMode();
    void stepperEndsDisableTheButtonTowardsThem();
    void steppersAndCancelButtonsSendTheirCommands();
    void refusedStepShowsTheBannerForThreeSeconds();
    void key1ListFollowsTheConnection();
    void floodIsDrawnOncePerFrameAndEndsCurrent();

private:
    void connectDevice();
    HomePage &home() const { return *static_cast<HomePage *>(m_editor.app().shell().page(ContentView::home)); }
    PageCanvas &canvas() const { return *m_editor.app().shell().canvas(); }
    AppState &state() const { return m_editor.app().appState(); }
    PresetButton *presetButton(int row, int position) const { return home().presetRow(row)->button(position); }
    // Lines the controller received since the last mark (connecting marks).
    QStringList newLines() const { return m_editor.newLines(); }
    void markLines() { m_editor.markLines(); }
    void click(const QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        canvas_clicks::click(canvas(), widget, button);
    }
    void clickAt(const QWidget *widget, QPointF local)
    {
        canvas_clicks::click(canvas(), widget, Qt::LeftButton, local);
    }
    // Opens the list with a click and chooses row.
    bool choose(Dropdown *list, int row)
    {
        // A list that has just closed takes no click on its box for a moment.
        if (!QTest::qWaitFor([list] { return !list->view()->isVisible(); }, 2000))
            return false;
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        if (!canvas_clicks::open(canvas(), list))
            return false;
        canvas_clicks::choose(canvas(), list, row);
        return true;
    }
    void setWindowSize(const QSize &size);
    void recordFlashes(QList<FlashStep> &steps, const QElapsedTimer &clock);

    test::EditorWindow m_editor;
};

void HomePageTest::init()
{
    const QString failed = m_editor.start({QSize(1200, 700), false});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // Plugged once the watchdog's decision after the first frame is made: the
    // tests connect when they choose to, well before its next tick.
    QTest::qWait(50);
    m_editor.plug();
}

void HomePageTest::cleanup()
{
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void HomePageTest::connectDevice()
{
    QVERIFY(QCoro::waitFor(m_editor.app().serialManager().connect(test::EditorWindow::port, &state())));
    QVERIFY(state().isConnected());
    markLines();
}

void HomePageTest::setWindowSize(const QSize &size)
{
    m_editor.window().resize(size);
    QTRY_COMPARE(canvas().transform().m11(), canvas().width() / 1050.0);
    QTRY_COMPARE(canvas().transform().m22(), canvas().height() / 560.0);
}

void HomePageTest::recordFlashes(QList<FlashStep> &steps, const QElapsedTimer &clock)
{
    for (int row = 0; row < 2; ++row) {
        for (int position = 0; position < 3; ++position) {
            connect(presetButton(row, position), &PresetButton::flashingChanged, this,
                    [&steps, &clock, row, position](bool flashing) {
                        steps.append({row, position, flashing, clock.nsecsElapsed()});
                    });
        }
    }
}

void HomePageTest::laysThePageOutOnTheCanvas()
{
    HomePage &page = home();
    QCOMPARE(page.size(), QSize(1050, 560));
    QCOMPARE(page.banner()->geometry(), QRect(10, 2, 1030, 20));
    const QRect row = page.pitchRangeAndKeyRow()->geometry();
    QCOMPARE(row.top(), 22);
    QCOMPARE(row.left(), 10);
    // The scale file buttons end the row: 24 after it, 8 apart, at the margin.
    const QRect import = page.importButton()->geometry();
    const QRect exportButton = page.exportButton()->geometry();
    QCOMPARE(import.left(), row.right() + 1 + 24);
    QCOMPARE(exportButton.left(), import.right() + 1 + 8);
    QCOMPARE(exportButton.right() + 1, 1040);
    QCOMPARE(import.top(), row.top());
    QCOMPARE(exportButton.height(), row.height());

    // After the row: a gap of 24, then the preset block and the keyboard 5 : 6
    // with 6 between them, and 6 to the bottom.
    const int blockTop = row.bottom() + 1 + 24;
    const QRect transpose = page.transposeControl()->geometry();
    const QRect keyboard = page.keyboard()->geometry();
    QCOMPARE(transpose.top(), blockTop);
    QCOMPARE(keyboard.bottom() + 1, 560 - 6);
    QCOMPARE(keyboard.left(), 10);
    QCOMPARE(keyboard.width(), 1030);
    const double rest = 560 - 6 - blockTop - 6;
    QVERIFY(qAbs(keyboard.height() - rest * 6 / 11) <= 1);

    // The arrows, 32 wide, at the block's two ends; the column between them
    // holds the transpose control and the two rows, a third each.
    QCOMPARE(page.leftArrow()->geometry(), QRect(10, blockTop, 32, page.leftArrow()->height()));
    QCOMPARE(page.rightArrow()->geometry().right(), 1039);
    QCOMPARE(transpose.left(), 42);
    QCOMPARE(transpose.width(), 1030 - 64);
    const QRect upper = page.presetRow(0)->geometry();
    const QRect lower = page.presetRow(1)->geometry();
    QVERIFY(qAbs(upper.top() - (transpose.bottom() + 1) - 6) <= 1);
    QVERIFY(qAbs(lower.top() - (upper.bottom() + 1) - 4) <= 1);
    QVERIFY(qAbs(transpose.height() - upper.height()) <= 1);
    QVERIFY(qAbs(lower.height() - upper.height()) <= 1);
    QVERIFY(qAbs(lower.bottom() + 1 + 6 - keyboard.top()) <= 1);

    // Within a row: three equal buttons, 6 apart.
    const PresetRow *presets = page.presetRow(0);
    for (int position = 0; position < 2; ++position) {
        const QRect a = presets->button(position)->geometry();
        const QRect b = presets->button(position + 1)->geometry();
        QVERIFY(qAbs(b.left() - (a.right() + 1) - 6) <= 1);
        QVERIFY(qAbs(a.width() - b.width()) <= 1);
    }

    // The cancel buttons are as wide as "SCALE CANCEL" at 13 semi-bold, plus 20.
    const TransposeControl *control = page.transposeControl();
    const int cancelWidth = TransposeControl::measureCancelButtonWidth();
    QVERIFY(cancelWidth > 60);
    QCOMPARE(control->transposeCancelButton()->geometry(), QRect(0, 0, cancelWidth, control->height()));
    QCOMPARE(control->scaleCancelButton()->geometry(),
             QRect(control->width() - cancelWidth, 0, cancelWidth, control->height()));
}

void HomePageTest::showsTheControllersButtonsAndPresets()
{
    // Before the controller: every key -50 and off, white keys light, black keys dark.
    for (int i = 0; i < 12; ++i) {
        const PianoKey *key = home().keyboard()->key(i);
        QCOMPARE(key->label(), QStringLiteral("-50"));
        QCOMPARE(key->fillColour(), QColor::fromRgb(key->isWhite() ? theme::keyLight : theme::keyDark));
    }
    QCOMPARE(presetButton(0, 0)->text(), QStringLiteral("Preset 1"));

    connectDevice();
    for (int i = 0; i < 12; ++i) {
        const PianoKey *key = home().keyboard()->key(i);
        const ButtonModel &button = m_editor.device().buttons()[i];
        QCOMPARE(key->label(), QString::number(button.value));
        QCOMPARE(key->isLit(), button.stat == 1);
        QCOMPARE(key->fillColour(), QColor::fromRgb(button.stat == 1 ? theme::activeRed
                                                    : key->isWhite() ? theme::keyLight
                                                                     : theme::keyDark));
    }
    // The controller starts with its first preset active.
    QCOMPARE(presetButton(0, 0)->text(), m_editor.device().presets()[0].name);
    QCOMPARE(presetButton(0, 0)->colour(), QColor::fromRgb(theme::activeRed));
    QCOMPARE(presetButton(1, 2)->text(), m_editor.device().presets()[5].name);
    QCOMPARE(presetButton(1, 2)->colour(), QColor::fromRgb(theme::inactiveGrey));
    QVERIFY(home().banner()->text().isEmpty());
}

void HomePageTest::keyHitTests_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("xInKeys"); // in white-key widths
    QTest::addColumn<double>("yInHeight");
    QTest::addColumn<int>("button");

    struct Case {
        const char *name;
        double x;
        double y;
        int button;
    };
    const Case cases[] = {
        {"0.9k top: black key 1", 0.9, 0.1, 1},    {"0.9k bottom: white key 1", 0.9, 0.9, 0},
        {"3.5k top: white key 4", 3.5, 0.1, 5},    {"3.5k bottom: white key 4", 3.5, 0.9, 5},
        {"4.1k top: black key 3", 4.1, 0.1, 6},    {"4.1k bottom: white key 5", 4.1, 0.9, 7},
        {"3.9k bottom: white key 4", 3.9, 0.9, 5},
    };
    for (const QSize window : {QSize(1200, 700), QSize(700, 900)}) {
        for (const Case &c : cases) {
            QTest::addRow("%dx%d, %s", window.width(), window.height(), c.name) << window << c.x << c.y << c.button;
        }
    }
}

void HomePageTest::keyHitTests()
{
    QFETCH(QSize, window);
    QFETCH(double, xInKeys);
    QFETCH(double, yInHeight);
    QFETCH(int, button);

    connectDevice();
    setWindowSize(window);
    const PianoKeyboard *keyboard = home().keyboard();
    const QPointF at(xInKeys * keyboard->width() / 7.0, yInHeight * keyboard->height());
    const qint64 statBefore = state().buttons()[button].stat;

    clickAt(keyboard, at);
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("B %1").arg(button)});
    QCOMPARE(state().buttons()[button].stat, statBefore == 1 ? 0 : 1);
    QCOMPARE(home().keyboard()->key(button)->isLit(), statBefore != 1);
}

void HomePageTest::secondaryClickOnAKeyOpensTheValueAtThatMoment()
{
    connectDevice();
    const PianoKey *key = home().keyboard()->key(3);
    const qint64 valueAtClick = state().buttons()[3].value;
    click(key, Qt::RightButton);
    const auto dialogs = m_editor.app().findChildren<ValueEditDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QPointer<ValueEditDialog> dialog = dialogs.first();
    QCOMPARE(dialog->buttonIndex(), 3);
    QCOMPARE(dialog->startingValue(), valueAtClick);
    QCOMPARE(dialog->displayValue(), QString::number(valueAtClick));
    // Opening sends nothing and toggles nothing.
    QVERIFY(newLines().isEmpty());

    // The controller changes the value while the dialog is open: the key
    // follows, the dialog keeps its starting value.
    m_editor.device().sendReport(QStringLiteral("BV 3 17"));
    QTRY_COMPARE(key->label(), QStringLiteral("17"));
    QCOMPARE(dialog->startingValue(), valueAtClick);
    QCOMPARE(dialog->displayValue(), QString::number(valueAtClick));

    // The dialog lies outside the stretched page, over the whole window.
    QVERIFY(!dialog->window()->graphicsProxyWidget());
    QVERIFY(dialog->width() <= ValueEditDialog::maximumWidth);
}

void HomePageTest::valueDialogSavesThroughTheController_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("banner");

    const QString refused = QStringLiteral("Scale value out of range for current keyboard mode.");
    QTest::newRow("OK") << Answer::ok << QStringLiteral("-7") << qint64(-7) << QString();
    QTest::newRow("NO") << Answer::no << QStringLiteral("30") << qint64(-50) << refused;
    QTest::newRow("nothing") << Answer::nothing << QStringLiteral("12") << qint64(-50) << QString();
}

void HomePageTest::valueDialogSavesThroughTheController()
{
    QFETCH(Answer, answer);
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    QFETCH(QString, banner);

    if (answer == Answer::no)
        m_editor.device().setKeyboardMode(SimulatedDevice::kRestrictedKeyboardMode);
    if (answer == Answer::nothing)
        m_editor.device().setConfirmations(SimulatedDevice::Confirmations::Unanswered);
    connectDevice();
    // Button 1 is off and -50 in the controller's first preset.
    QCOMPARE(state().buttons()[1].value, -50);

    click(home().keyboard()->key(1), Qt::RightButton);
    QPointer<ValueEditDialog> dialog = m_editor.app().findChild<ValueEditDialog *>();
    QVERIFY(dialog);
    for (const QChar c : typed) {
        const bool sign = c == u'-';
        if (sign && !dialog->isNegative())
            QTest::mouseClick(dialog->key(QStringLiteral("-")), Qt::LeftButton);
        else if (!sign)
            QTest::mouseClick(dialog->key(QString(c)), Qt::LeftButton);
    }
    if (!typed.startsWith(u'-') && dialog->isNegative())
        QTest::mouseClick(dialog->key(QStringLiteral("+")), Qt::LeftButton);
    QCOMPARE(dialog->displayValue(), typed);

    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    // The dialog stays open while the controller is asked and closes after.
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("BV 1 ") + typed});
    if (answer == Answer::nothing) {
        QTest::qWait(500);
        QVERIFY(dialog);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, unansweredMs);
    QCOMPARE(state().buttons()[1].value, stored);
    QCOMPARE(home().keyboard()->key(1)->label(), QString::number(stored));
    QCOMPARE(home().banner()->text(), banner);
}

void HomePageTest::arrowsSetThePageOutright()
{
    connectDevice();
    PageArrow *left = home().leftArrow();
    PageArrow *right = home().rightArrow();
    const auto shownPresets = [this] {
        QList<int> indexes;
        for (int row = 0; row < 2; ++row) {
            for (int position = 0; position < 3; ++position)
                indexes.append(presetButton(row, position)->presetIndex());
        }
        return indexes;
    };
    const QList<PresetButton *> buttonsBefore{presetButton(0, 0), presetButton(1, 2)};

    QCOMPARE(shownPresets(), (QList<int>{0, 1, 2, 3, 4, 5}));
    QVERIFY(!left->isEnabled());
    QCOMPARE(left->iconColour(), QColor::fromRgb(theme::mutedGrey));
    QVERIFY(right->isEnabled());
    QCOMPARE(right->iconColour(), QColor(Qt::white));

    // The dim arrow is inert.
    QSignalSpy changes(&state(), &AppState::changed);
    click(left);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(state().presetPage(), 0);

    click(right);
    QCOMPARE(state().presetPage(), 1);
    QCOMPARE(shownPresets(), (QList<int>{6, 7, 8, 9, 10, 11}));
    QCOMPARE(presetButton(0, 0)->text(), m_editor.device().presets()[6].name);
    QVERIFY(left->isEnabled());
    QVERIFY(!right->isEnabled());
    QCOMPARE(right->iconColour(), QColor::fromRgb(theme::mutedGrey));
    // The same button objects show the other page.
    QCOMPARE(presetButton(0, 0), buttonsBefore[0]);
    QCOMPARE(presetButton(1, 2), buttonsBefore[1]);

    changes.clear();
    click(right);
    QCOMPARE(changes.size(), 0);
    click(left);
    QCOMPARE(state().presetPage(), 0);
    QCOMPARE(shownPresets(), (QList<int>{0, 1, 2, 3, 4, 5}));
    // Turning pages is the editor's own business: nothing was sent.
    QVERIFY(newLines().isEmpty());
}

void HomePageTest::presetClickTogglesAndSecondaryClickOpensTheSaveDialog()
{
    connectDevice();
    PresetButton *second = presetButton(0, 1);
    click(second);
    QTRY_COMPARE(state().presets()[1].stat, 1);
    QCOMPARE(newLines(), QStringList{QStringLiteral("P 1")});
    QCOMPARE(second->colour(), QColor::fromRgb(theme::activeRed));
    QCOMPARE(presetButton(0, 0)->colour(), QColor::fromRgb(theme::inactiveGrey));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(home().keyboard()->key(i)->label(), QString::number(m_editor.device().presets()[1].values[i]));

    // On page 1 the lower row's last button is preset 11.
    markLines();
    click(home().rightArrow());
    click(presetButton(1, 2), Qt::RightButton);
    const auto dialogs = m_editor.app().findChildren<PresetSaveDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first()->presetIndex(), 11);
    QVERIFY(!dialogs.first()->window()->graphicsProxyWidget());
    QVERIFY(newLines().isEmpty());
}

void HomePageTest::presetNamesAreShownLiterally()
{
    connectDevice();
    m_editor.device().sendReport(QStringLiteral("PN 2 R&B Keys"));
    m_editor.device().sendReport(QStringLiteral("PN 1 An extraordinarily long preset name that cannot fit"));
    QTRY_COMPARE(presetButton(0, 2)->text(), QStringLiteral("R&B Keys"));
    QTRY_COMPARE(presetButton(0, 1)->text(), QStringLiteral("An extraordinarily long preset name that cannot fit"));
    // Nothing in the button treats "&" as a shortcut marker.
    QVERIFY(presetButton(0, 2)->findChildren<QWidget *>().isEmpty());
}

void HomePageTest::refusedActivationFlashesTheRightPosition_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("banner");

    // The restricted mode refuses presets 8 to 11 (shown on page 1).
    QTest::newRow("NO, preset 9 on page 1: lower row, left")
        << Answer::no << 1 << 9 << 1 << 0 << QStringLiteral("Preset not compatible with current keyboard mode.");
    // No answer: the flash comes after the two-second wait, without a message.
    QTest::newRow("nothing, preset 4 on page 0: lower row, middle") << Answer::nothing << 0 << 4 << 1 << 1 << QString();
}

void HomePageTest::refusedActivationFlashesTheRightPosition()
{
    QFETCH(Answer, answer);
    QFETCH(int, page);
    QFETCH(int, preset);
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(QString, banner);

    if (answer == Answer::no)
        m_editor.device().setKeyboardMode(SimulatedDevice::kRestrictedKeyboardMode);
    else
        m_editor.device().setConfirmations(SimulatedDevice::Confirmations::Unanswered);
    connectDevice();
    if (page == 1)
        click(home().rightArrow());

    QElapsedTimer clock;
    clock.start();
    QList<FlashStep> steps;
    recordFlashes(steps, clock);
    PresetButton *button = presetButton(row, position);
    QCOMPARE(button->presetIndex(), preset);
    QCOMPARE(button->colour(), QColor::fromRgb(theme::inactiveGrey));

    click(button);
    QTRY_COMPARE_WITH_TIMEOUT(steps.size(), 6, unansweredMs + flashMs);
    QTest::qWait(2 * PresetButton::flashPhaseMs);
    QCOMPARE(steps.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(steps[i].row, row);
        QCOMPARE(steps[i].position, position);
        QCOMPARE(steps[i].flashing, i % 2 == 0);
        // Precise timers: no phase is cut short.
        if (i > 0)
            QVERIFY2(steps[i].atNs - steps[i - 1].atNs >= (PresetButton::flashPhaseMs - 1) * 1000000LL,
                     qPrintable(QStringLiteral("phase %1 lasted %2 ns").arg(i).arg(steps[i].atNs - steps[i - 1].atNs)));
    }
    QVERIFY(!button->isFlashing());
    QCOMPARE(button->colour(), QColor::fromRgb(theme::inactiveGrey));
    QCOMPARE(home().banner()->text(), banner);
}

void HomePageTest::flashFinishesAtItsPositionAfterAPageTurn()
{
    m_editor.device().setConfirmations(SimulatedDevice::Confirmations::Unanswered);
    connectDevice();
    click(home().rightArrow());

    QElapsedTimer clock;
    clock.start();
    QList<FlashStep> steps;
    recordFlashes(steps, clock);

    // Preset 10 (page 1, lower row, middle) is clicked and the page turns
    // back before the wait ends: its failure arrives while page 0 shows
    // preset 4 there, so nothing flashes.
    click(presetButton(1, 1));
    QCOMPARE(newLines(), QStringList{QStringLiteral("P 10")});
    click(home().leftArrow());
    QTest::qWait(unansweredMs);
    QCOMPARE(steps.size(), 0);

    // Preset 3 (page 0, lower row, left) fails; the page turns during its
    // flash, and the flash finishes at the same place, now showing preset 9.
    PresetButton *button = presetButton(1, 0);
    click(button);
    QTRY_COMPARE_WITH_TIMEOUT(steps.size(), 1, unansweredMs + flashMs);
    click(home().rightArrow());
    QCOMPARE(button->presetIndex(), 9);
    QTRY_COMPARE_WITH_TIMEOUT(steps.size(), 6, flashMs);
    for (const FlashStep &step : std::as_const(steps)) {
        QCOMPARE(step.row, 1);
        QCOMPARE(step.position, 0);
    }
    QCOMPARE(presetButton(1, 0), button);
}

void HomePageTest::sliderDragSendsOneValueAtTheEnd()
{
    connectDevice();
    QCOMPARE(state().pitchRange(), 2);
    const PitchRangeAndKeyRow *row = home().pitchRangeAndKeyRow();
    StepSlider *slider = row->slider();
    QCOMPARE(slider->position(), 2.0);
    QCOMPARE(row->valueText()->text(), QStringLiteral("2"));

    QWidget *viewport = canvas().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointOf(canvas(), slider, slider->pointFor(2)));
    QVERIFY(slider->isDragging());
    QVERIFY(slider->valueLabel() && slider->valueLabel()->isVisible());
    QStringList shown;
    QStringList labels;
    for (int value = 3; value <= 7; ++value) {
        QTest::mouseMove(viewport, pointOf(canvas(), slider, slider->pointFor(value)));
        shown.append(row->valueText()->text());
        labels.append(slider->valueLabelText());
    }
    QCOMPARE(shown, (QStringList{"3", "4", "5", "6", "7"}));
    QCOMPARE(labels, shown);
    // Nothing while dragging.
    QCOMPARE(state().pitchRange(), 2);
    QVERIFY(newLines().isEmpty());

    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointOf(canvas(), slider, slider->pointFor(7)));
    QVERIFY(!slider->isDragging());
    QVERIFY(!slider->valueLabel()->isVisible());
    QCOMPARE(state().pitchRange(), 7);
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("PR 7")});
    QTest::qWait(50);
    QCOMPARE(newLines(), QStringList{QStringLiteral("PR 7")});
    QCOMPARE(m_editor.device().pitchRange(), 7);
}

void HomePageTest::clickOnTheTrackIsADragThatEndsAtOnce()
{
    connectDevice();
    StepSlider *slider = home().pitchRangeAndKeyRow()->slider();
    clickAt(slider, slider->pointFor(12));
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("PR 12")});
    QCOMPARE(state().pitchRange(), 12);
    QCOMPARE(home().pitchRangeAndKeyRow()->valueText()->text(), QStringLiteral("12"));
    // At the ends.
    clickAt(slider, QPointF(2.0, slider->height() / 2.0));
    QTRY_COMPARE(newLines(), (QStringList{"PR 12", "PR 0"}));
    clickAt(slider, QPointF(slider->width() - 2.0, slider->height() / 2.0));
    QTRY_COMPARE(newLines(), (QStringList{"PR 12", "PR 0", "PR 24"}));
}

void HomePageTest::pitchRangeReportedByTheDeviceMovesTheSlider()
{
    connectDevice();
    m_editor.device().sendReport(QStringLiteral("PR 9"));
    QTRY_COMPARE(home().pitchRangeAndKeyRow()->slider()->position(), 9.0);
    QCOMPARE(home().pitchRangeAndKeyRow()->valueText()->text(), QStringLiteral("9"));
    // An unrelated change does not move it.
    m_editor.device().sendReport(QStringLiteral("B 2"));
    QTRY_COMPARE(state().buttons()[2].stat, m_editor.device().buttons()[2].stat);
    QCOMPARE(home().pitchRangeAndKeyRow()->slider()->position(), 9.0);
}

void HomePageTest::octaveStepperShownAndHiddenByTheKeyboardMode()
{
    const TransposeControl *control = home().transposeControl();
    const auto middleCentre = [control] {
        const int cancel = TransposeControl::measureCancelButtonWidth();
        const int left = cancel + TransposeControl::cancelGap;
        return (left + control->width() - cancel) / 2.0;
    };
    // Not connected: no keyboard mode, no octave stepper; the transpose
    // stepper stands in the middle between the cancel buttons.
    QVERIFY(!control->showsOctave());
    QVERIFY(!control->octaveStepper()->isVisible());
    QVERIFY(!control->divider()->isVisible());
    const QRect transposeAlone = control->transposeStepper()->geometry();
    QVERIFY(qAbs(transposeAlone.center().x() + 0.5 - middleCentre()) <= 1);
    const QRect trpCancel = control->transposeCancelButton()->geometry();
    const QRect scaleCancel = control->scaleCancelButton()->geometry();

    // "NONE" has the octave stepper: stepper, divider and stepper are
    // centred together, 20 + divider + 20 apart.
    connectDevice();
    QCOMPARE(state().deviceInfo().keys1.at(state().deviceInfo().key1Index), QStringLiteral("NONE"));
    QVERIFY(control->showsOctave());
    QVERIFY(control->octaveStepper()->isVisible());
    QVERIFY(control->divider()->isVisible());
    const QRect transpose = control->transposeStepper()->geometry();
    const QRect octave = control->octaveStepper()->geometry();
    const QRect divider = control->divider()->geometry();
    QCOMPARE(divider.left() - (transpose.right() + 1), 20);
    QCOMPARE(octave.left() - (divider.right() + 1), 20);
    // Every part fills the control's height, the divider too.
    for (const QRect &part : {transpose, divider, octave})
        QCOMPARE(part.height(), control->height());
    QVERIFY(qAbs((transpose.left() + octave.right() + 1) / 2.0 - middleCentre()) <= 1);
    QVERIFY(octave.right() < scaleCancel.left());
    QCOMPARE(transpose.size(), transposeAlone.size());
    QCOMPARE(control->transposeCancelButton()->geometry(), trpCancel);
    QCOMPARE(control->scaleCancelButton()->geometry(), scaleCancel);

    // "SCALE LOCK", chosen in the Key 1 list, has none: the transpose
    // stepper is back in the middle, the cancel buttons have not moved.
    Dropdown *list = home().pitchRangeAndKeyRow()->key1List();
    const int scaleLock = int(m_editor.device().keyboardModes().indexOf(QStringLiteral("SCALE LOCK")));
    QVERIFY(choose(list, scaleLock));
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("K 0 %1").arg(scaleLock)});
    QCOMPARE(state().deviceInfo().key1Index, scaleLock);
    QTRY_VERIFY(!control->showsOctave());
    QVERIFY(!control->octaveStepper()->isVisible());
    QVERIFY(!control->divider()->isVisible());
    QCOMPARE(control->transposeStepper()->geometry(), transposeAlone);
    QCOMPARE(control->transposeCancelButton()->geometry(), trpCancel);
    QCOMPARE(control->scaleCancelButton()->geometry(), scaleCancel);

    // A mode change reported by the controller shows it again.
    m_editor.device().sendReport(QStringLiteral("K 0 4")); // IN/OUT MODE
    QTRY_VERIFY(control->showsOctave());
    QCOMPARE(control->transposeStepper()->geometry(), transpose);
    QCOMPARE(control->octaveStepper()->geometry(), octave);
}

void HomePageTest::stepperEndsDisableTheButtonTowardsThem()
{
    // Not connected, the steps change the editor's state alone.
    const TransposeControl *control = home().transposeControl();
    ValueStepper *transpose = control->transposeStepper();
    for (int i = 0; i < 11; ++i)
        click(transpose->increaseButton());
    QTRY_COMPARE(state().transpose(), 11);
    QCOMPARE(transpose->value(), 11);
    QVERIFY(!transpose->increaseButton()->isEnabled());
    QVERIFY(transpose->decreaseButton()->isEnabled());
    // The disabled button is inert and drawn muted.
    click(transpose->increaseButton());
    QCOMPARE(state().transpose(), 11);

    click(control->transposeCancelButton());
    QCOMPARE(state().transpose(), 0);
    for (int i = 0; i < 11; ++i)
        click(transpose->decreaseButton());
    QTRY_COMPARE(state().transpose(), -11);
    QVERIFY(transpose->increaseButton()->isEnabled());
    QVERIFY(!transpose->decreaseButton()->isEnabled());

    // The octave runs from -3 to 3 (connected to a mode that has it).
    connectDevice();
    ValueStepper *octave = control->octaveStepper();
    QVERIFY(octave->isVisible());
    for (int i = 0; i < 3; ++i) {
        click(octave->increaseButton());
        QTRY_COMPARE(state().octave(), i + 1);
    }
    QVERIFY(!octave->increaseButton()->isEnabled());
    QVERIFY(octave->decreaseButton()->isEnabled());
    QCOMPARE(newLines(), (QStringList{"TO 1", "TO 1", "TO 1"}));
}

void HomePageTest::steppersAndCancelButtonsSendTheirCommands()
{
    connectDevice();
    const TransposeControl *control = home().transposeControl();
    click(control->transposeStepper()->increaseButton());
    QTRY_COMPARE(state().transpose(), 1);
    QCOMPARE(control->transposeStepper()->value(), 1);
    click(control->transposeStepper()->decreaseButton());
    QTRY_COMPARE(state().transpose(), 0);
    click(control->octaveStepper()->decreaseButton());
    QTRY_COMPARE(state().octave(), -1);
    click(control->transposeStepper()->increaseButton());
    QTRY_COMPARE(state().transpose(), 1);
    click(control->transposeCancelButton());
    QCOMPARE(state().transpose(), 0);
    click(control->scaleCancelButton());
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(home().keyboard()->key(i)->label(), QStringLiteral("-50"));
        QVERIFY(!home().keyboard()->key(i)->isLit());
    }
    QCOMPARE(presetButton(0, 0)->colour(), QColor::fromRgb(theme::inactiveGrey));
    QTRY_COMPARE(newLines(), (QStringList{"T 1", "T 0", "TO 0", "T 1", "TCANCEL", "CANCEL"}));
    // The cancel buttons are always enabled and red.
    QVERIFY(control->transposeCancelButton()->isEnabled());
    QCOMPARE(control->scaleCancelButton()->colour(), QColor::fromRgb(theme::activeRed));
}

void HomePageTest::refusedStepShowsTheBannerForThreeSeconds()
{
    // The restricted mode with the octave stepper refuses octave steps beyond ±1.
    m_editor.device().setKeyboardMode(SimulatedDevice::kRestrictedOctaveKeyboardMode);
    connectDevice();
    ValueStepper *octave = home().transposeControl()->octaveStepper();
    QVERIFY(octave->isVisible());
    click(octave->increaseButton());
    QTRY_COMPARE(state().octave(), 1);
    click(octave->increaseButton());
    const QString refused = QStringLiteral("Octave limit reached for current keyboard mode.");
    QTRY_COMPARE(home().banner()->text(), refused);
    QCOMPARE(state().octave(), 1);
    QCOMPARE(octave->value(), 1);
    // The banner keeps its height; the page below does not move.
    QCOMPARE(home().banner()->height(), 20);
    QTRY_COMPARE_WITH_TIMEOUT(home().banner()->text(), QString(), 3000 + 1500);
}

void HomePageTest::key1ListFollowsTheConnection()
{
    Dropdown *list = home().pitchRangeAndKeyRow()->key1List();
    // Not connected: no names, the placeholder, and the list cannot be opened.
    QVERIFY(!list->isEnabled());
    QVERIFY(list->items().isEmpty());
    QVERIFY(!list->value());

    connectDevice();
    QVERIFY(list->isEnabled());
    QCOMPARE(list->items().size(), m_editor.device().keyboardModes().size());
    QCOMPARE(list->items().at(2).text, m_editor.device().keyboardModes().at(2));
    QCOMPARE(list->value(), std::optional<int>(0));

    // A mode index beyond the list: "Not connected" even while connected;
    // choosing a name then selects it.
    m_editor.device().sendReport(QStringLiteral("K 0 42"));
    QTRY_COMPARE(state().deviceInfo().key1Index, 42);
    QVERIFY(!list->value());
    QVERIFY(list->isEnabled());
    QVERIFY(choose(list, 3));
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("K 0 3")});
    QTRY_COMPARE(list->value(), std::optional<int>(3));
    markLines();

    // Names repeated in the list: the first position with the name is sent.
    QJsonObject document = m_editor.device().configDocument();
    document.insert(QStringLiteral("Keys 1"), QJsonArray{"NONE", "R&B", "DRONE", "R&B"});
    document.insert(QStringLiteral("Keys"), QJsonArray{3, 0});
    QVERIFY(state().applyDeviceJson(document));
    QCOMPARE(list->items().at(3).text, QStringLiteral("R&B"));
    QCOMPARE(list->items().at(3).value, 1);
    QCOMPARE(list->value(), std::optional<int>(1));
    QVERIFY(choose(list, 3));
    QTRY_COMPARE(newLines(), QStringList{QStringLiteral("K 0 1")});

    // Lost: the names go and the list is disabled again.
    state().setConnected(false);
    QVERIFY(!list->isEnabled());
    QVERIFY(list->items().isEmpty());
    QVERIFY(!list->value());
}

// Reports that come one per turn of the event loop are drawn at most once
// per frame, and once they stop the window shows the final state.
void HomePageTest::floodIsDrawnOncePerFrameAndEndsCurrent()
{
    connectDevice();
    QTest::qWait(100);
    auto *paints = new PaintCounter(canvas().viewport());
    QElapsedTimer clock;
    clock.start();
    constexpr int reports = 300;
    for (int i = 0; i < reports; ++i) {
        m_editor.device().sendReport(QStringLiteral("BV %1 %2").arg(i % 12).arg(i));
        QCoreApplication::processEvents();
    }
    // Room for the last frame.
    QTest::qWait(5 * int(PageCanvas::frameInterval.count()));
    const qint64 frames = clock.elapsed() / PageCanvas::frameInterval.count() + 1;
    QVERIFY(paints->count > 0);
    QVERIFY2(paints->count <= frames + 1,
             qPrintable(QStringLiteral("%1 paints in %2 frames").arg(paints->count).arg(frames)));

    QCOMPARE(home().keyboard()->key(11)->label(), QString::number(reports - 1));
    // The canvas as the window shows it, beside a fresh rendering of the page.
    const QRect area(canvas().mapTo(&m_editor.window(), QPoint(0, 0)), canvas().size());
    const QImage fresh = m_editor.window().grab(area).toImage();
    const QImage shown = m_editor.window().screen()
                             ->grabWindow(m_editor.window().winId(), area.x(), area.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(fresh.format());
    QCOMPARE(shown.size(), fresh.size());
    QVERIFY(shown == fresh);
}

QTEST_MAIN(HomePageTest)
#include "tst_home_page.moc"
