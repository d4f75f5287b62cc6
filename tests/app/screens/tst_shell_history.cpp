// The history in the whole editor: its action needs a controller, Ctrl+H
// opens it from wherever the focus is in the shell, and a snapshot chosen
// there is written back after the confirmation, all from the keyboard.

#include "app/configuration/configuration_preview_dialog.h"
#include "app/screens/main_shell.h"
#include "app/history/history_dialog.h"
#include "core/configuration/configuration_history.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;

class ShellHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void historyNeedsAController();
    void snapshotRestoredFromTheKeyboard();

private:
    MainShell &shell() const { return m_editor.shell(); }
    void pressCtrlH() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier); }
    QList<HistorySnapshot> snapshots() const
    {
        return ConfigurationHistory(QStringLiteral("QV Studio"), QStringLiteral("QV-12")).snapshots();
    }

    std::unique_ptr<QTemporaryDir> m_data;
    test::EditorWindow m_editor;
};

void ShellHistoryTest::init()
{
    // A data folder of its own for each test, where the editor keeps the history.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());

    const QString failed = m_editor.start({QSize(1200, 700), false});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void ShellHistoryTest::cleanup()
{
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void ShellHistoryTest::historyNeedsAController()
{
    QAction *history = shell().historyAction();
    QCOMPARE(history->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    QVERIFY(!history->isEnabled());
    pressCtrlH();
    QVERIFY(!m_editor.app().findChild<HistoryDialog *>());

    m_editor.plug();
    QTRY_VERIFY(history->isEnabled());
    // The connection kept the first snapshot, which the view lists.
    pressCtrlH();
    QPointer<HistoryDialog> dialog = m_editor.app().findChild<HistoryDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->list()->count(), 1);
    QCOMPARE(dialog->list()->item(0)->toolTip(), QStringLiteral("earliest snapshot kept"));
    QTRY_VERIFY(dialog->list()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);

    m_editor.unplug();
    QTRY_VERIFY(!history->isEnabled());
    pressCtrlH();
    QVERIFY(!m_editor.app().findChild<HistoryDialog *>());
}

void ShellHistoryTest::snapshotRestoredFromTheKeyboard()
{
    m_editor.plug();
    QTRY_VERIFY(shell().historyAction()->isEnabled());
    QTRY_COMPARE(snapshots().size(), 1);
    m_editor.state().setPitchRange(9);
    QTRY_COMPARE(m_editor.device().pitchRange(), 9);

    pressCtrlH();
    QPointer<HistoryDialog> history = m_editor.app().findChild<HistoryDialog *>();
    QVERIFY(history);
    QTRY_VERIFY(history->list()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!history);

    QPointer<ConfigurationPreviewDialog> preview = m_editor.app().findChild<ConfigurationPreviewDialog *>();
    QVERIFY(preview);
    QCOMPARE(preview->differences(), QStringList{QStringLiteral("Pitch range: 9 → 2")});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTRY_COMPARE(m_editor.device().pitchRange(), 2);
    QTRY_COMPARE(m_editor.state().pitchRange(), 2);
    QVERIFY(m_editor.device().receivedLines().contains(QStringLiteral("PR 2")));
    // The restore connected again: the configuration as it was is the newest snapshot already.
    QTRY_VERIFY(shell().historyAction()->isEnabled());
    QCOMPARE(snapshots().size(), 1);
    QTRY_VERIFY(preview && !preview->isWriting());
}

QTEST_MAIN(ShellHistoryTest)
#include "tst_shell_history.moc"
