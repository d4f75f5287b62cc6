// The history in the whole editor: its action needs a controller, Ctrl+H
// opens it from wherever the focus is in the shell, and a snapshot chosen
// there is written back after the confirmation, all from the keyboard.

#include "app/configuration/configuration_preview_dialog.h"
#include "app/main.h"
#include "app/screens/main_shell.h"
#include "app/history/history_dialog.h"
#include "core/configuration/configuration_history.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "simulator/simulated_port_backend.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;

namespace {

const QString qvPort = QStringLiteral("/dev/ttyACM0");

} // namespace

class ShellHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void historyNeedsAController();
    void snapshotRestoredFromTheKeyboard();

private:
    MainShell &shell() const { return m_app->shell(); }
    void pressCtrlH() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier); }
    QList<HistorySnapshot> snapshots() const
    {
        return ConfigurationHistory(QStringLiteral("QV Studio"), QStringLiteral("QV-12")).snapshots();
    }

    std::unique_ptr<QTemporaryDir> m_data;
    std::shared_ptr<sim::SimulatedDevice> m_device;
    sim::SimulatedPortBackend *m_ports = nullptr;
    std::unique_ptr<QWidget> m_window;
    QVEditorApp *m_app = nullptr;
};

void ShellHistoryTest::init()
{
    // A data folder of its own for each test, where the editor keeps the history.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());

    auto ports = std::make_unique<sim::SimulatedPortBackend>();
    m_ports = ports.get();
    m_device = std::make_shared<sim::SimulatedDevice>();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 700);
    m_app = appMain(m_window.get(), AppOptions{nullptr, std::move(ports), QUrl()});
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void ShellHistoryTest::cleanup()
{
    m_window.reset();
    m_device.reset();
}

void ShellHistoryTest::historyNeedsAController()
{
    QAction *history = shell().historyAction();
    QCOMPARE(history->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    QVERIFY(!history->isEnabled());
    pressCtrlH();
    QVERIFY(!m_app->findChild<HistoryDialog *>());

    m_ports->plug({sim::SimulatedPortBackend::qvUsbPortInfo(qvPort), m_device, true});
    QTRY_VERIFY(history->isEnabled());
    // The connection kept the first snapshot, which the view lists.
    pressCtrlH();
    QPointer<HistoryDialog> dialog = m_app->findChild<HistoryDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->list()->count(), 1);
    QCOMPARE(dialog->list()->item(0)->toolTip(), QStringLiteral("earliest snapshot kept"));
    QTRY_VERIFY(dialog->list()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);

    m_ports->unplug(qvPort);
    QTRY_VERIFY(!history->isEnabled());
    pressCtrlH();
    QVERIFY(!m_app->findChild<HistoryDialog *>());
}

void ShellHistoryTest::snapshotRestoredFromTheKeyboard()
{
    m_ports->plug({sim::SimulatedPortBackend::qvUsbPortInfo(qvPort), m_device, true});
    QTRY_VERIFY(shell().historyAction()->isEnabled());
    QTRY_COMPARE(snapshots().size(), 1);
    m_app->appState().setPitchRange(9);
    QTRY_COMPARE(m_device->pitchRange(), 9);

    pressCtrlH();
    QPointer<HistoryDialog> history = m_app->findChild<HistoryDialog *>();
    QVERIFY(history);
    QTRY_VERIFY(history->list()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!history);

    QPointer<ConfigurationPreviewDialog> preview = m_app->findChild<ConfigurationPreviewDialog *>();
    QVERIFY(preview);
    QCOMPARE(preview->differences(), QStringList{QStringLiteral("Pitch range: 9 → 2")});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTRY_COMPARE(m_device->pitchRange(), 2);
    QTRY_COMPARE(m_app->appState().pitchRange(), 2);
    QVERIFY(m_device->receivedLines().contains(QStringLiteral("PR 2")));
    // The restore connected again: the configuration as it was is the newest snapshot already.
    QTRY_VERIFY(shell().historyAction()->isEnabled());
    QCOMPARE(snapshots().size(), 1);
}

QTEST_MAIN(ShellHistoryTest)
#include "tst_shell_history.moc"
