// The Home page end to end over the real libserialport: the simulated
// controller sits behind a simulated USB port of the umockdev test bed, and
// every edit is clicked on the stretched canvas, written to the port,
// answered by the controller and shown.

#include "app/main.h"
#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_arrow.h"
#include "app/screens/page_canvas.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/preset_row.h"
#include "app/widgets/action_error_banner.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/preset_button.h"
#include "app/screens/preset_save_dialog.h"
#include "app/widgets/step_slider.h"
#include "app/screens/value_edit_dialog.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/canvas_clicks.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/umockdev_launcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qv;
using qv::testbed::PortDescriptor;
using qv::testbed::SerialTestBed;

class HomePageRealTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void editsTravelThePortAndTheAnswersShow();

private:
    HomePage &home() const { return *static_cast<HomePage *>(m_app->shell().page(ContentView::home)); }
    void click(const QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        canvas_clicks::click(*m_app->shell().canvas(), widget, button);
    }

    std::unique_ptr<SerialTestBed> m_bed;
    std::unique_ptr<sim::SimulatedDevice> m_device;
    std::unique_ptr<QWidget> m_window;
    QVEditorApp *m_app = nullptr;
};

void HomePageRealTest::init()
{
    m_bed = std::make_unique<SerialTestBed>();
    testbed::SimulatedPort *port = m_bed->plug(PortDescriptor::qvController());
    m_device = std::make_unique<sim::SimulatedDevice>();
    testbed::attachDevice(port, m_device.get());

    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 700);
    // No port back end of our own: the system's ports, as libserialport lists them.
    m_app = appMain(m_window.get(), AppOptions{nullptr, nullptr, QUrl()});
    QElapsedTimer sinceShown;
    sinceShown.start();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Shown, the editor connects the plugged controller by itself, right
    // after its first frame rather than on the watchdog's first tick.
    QTRY_VERIFY(m_app->appState().isConnected());
    QVERIFY2(sinceShown.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(sinceShown.elapsed())));
    QCOMPARE(m_app->serialManager().portName(), std::optional<QString>(port->systemName()));
}

void HomePageRealTest::cleanup()
{
    m_window.reset();
    m_device.reset();
    m_bed.reset();
}

void HomePageRealTest::editsTravelThePortAndTheAnswersShow()
{
    const AppState &state = m_app->appState();
    PianoKey *key = home().keyboard()->key(2);
    QCOMPARE(key->label(), QString::number(m_device->buttons()[2].value));

    // A key toggles the controller's button.
    const qint64 statBefore = m_device->buttons()[2].stat;
    click(key);
    QTRY_COMPARE(m_device->receivedLines().last(), QStringLiteral("B 2"));
    QCOMPARE(m_device->buttons()[2].stat, statBefore == 1 ? 0 : 1);
    QCOMPARE(key->isLit(), statBefore != 1);

    // A value the controller accepts: its "OK" comes back and the key shows it.
    click(key, Qt::RightButton);
    QPointer<ValueEditDialog> dialog = m_app->findChild<ValueEditDialog *>();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->clearButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->key(QStringLiteral("7")), Qt::LeftButton);
    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(m_device->receivedLines().last(), QStringLiteral("BV 2 7"));
    QCOMPARE(key->label(), QStringLiteral("7"));

    // Saving a preset renames it on the controller and stores the keys as they are now.
    PresetButton *firstPreset = home().presetRow(0)->button(1);
    QCOMPARE(firstPreset->presetIndex(), 1);
    click(firstPreset, Qt::RightButton);
    QPointer<PresetSaveDialog> saveDialog = m_app->findChild<PresetSaveDialog *>();
    QVERIFY(saveDialog);
    QTest::mouseClick(saveDialog->nameText(), Qt::LeftButton);
    saveDialog->nameField()->selectAll();
    QTest::keyClicks(saveDialog->nameField(), QStringLiteral("Gamelan"));
    QTest::mouseClick(saveDialog->buttons()->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!saveDialog);
    const PresetModel &stored = m_device->presets()[1];
    // The dialog closes once the three lines are written, before the controller has read them all.
    QTRY_VERIFY(m_device->receivedLines().last().startsWith(QStringLiteral("PS 1 ")));
    QCOMPARE(stored.name, QStringLiteral("Gamelan"));
    QCOMPARE(stored.values.at(2), 7);
    QCOMPARE(stored.stats.at(2), m_device->buttons()[2].stat);
    QCOMPARE(firstPreset->text(), QStringLiteral("Gamelan"));

    // In a mode that refuses it, its "NO" shows on the banner and the key keeps its value.
    m_device->setKeyboardMode(sim::SimulatedDevice::kRestrictedKeyboardMode);
    click(key, Qt::RightButton);
    dialog = m_app->findChild<ValueEditDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->startingValue(), 7);
    QTest::mouseClick(dialog->key(QStringLiteral("3")), Qt::LeftButton);
    QTest::mouseClick(dialog->key(QStringLiteral("0")), Qt::LeftButton);
    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(m_device->receivedLines().last(), QStringLiteral("BV 2 30"));
    QCOMPARE(home().banner()->text(), QStringLiteral("Scale value out of range for current keyboard mode."));
    QCOMPARE(key->label(), QStringLiteral("7"));

    // A refused preset on the second page flashes its button there.
    click(home().rightArrow());
    PresetButton *preset = home().presetRow(1)->button(2);
    QCOMPARE(preset->presetIndex(), 11);
    QSignalSpy flashes(preset, &PresetButton::flashingChanged);
    click(preset);
    QTRY_COMPARE(flashes.size(), 6);
    QCOMPARE(m_device->receivedLines().last(), QStringLiteral("P 11"));
    QCOMPARE(home().banner()->text(), QStringLiteral("Preset not compatible with current keyboard mode."));

    // A report the controller sends on its own moves the slider.
    m_device->sendReport(QStringLiteral("PR 11"));
    QTRY_COMPARE(home().pitchRangeAndKeyRow()->valueText()->text(), QStringLiteral("11"));
    QCOMPARE(state.pitchRange(), 11);
}

int main(int argc, char **argv)
{
    qv::testbed::runUnderUmockdev(argc, argv);
    QApplication application(argc, argv);
    HomePageRealTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_home_page_real.moc"
