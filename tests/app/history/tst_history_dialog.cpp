// The history view on its modal overlay: a row per snapshot with its time
// and summary, the newest chosen, and the chosen configuration handed on
// from the keyboard.

#include "app/keyboard/keyboard_activation.h"
#include "app/widgets/dialog_button_row.h"
#include "app/history/history_dialog.h"
#include "core/configuration/configuration_history.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;

namespace {

// Builds a complete configuration that depends on the pitch range alone. Two calls with the same
// range compare equal, which lets a test name the expected result by its range, and snapshots
// differ in nothing else, which keeps their summaries to one item.
Configuration configuration(qint64 pitchRange)
{
    Configuration result;
    result.deviceModel = QStringLiteral("QV-12");
    result.deviceName = QStringLiteral("QV Studio");
    for (int i = 0; i < 12; ++i)
        result.presets[i] = {QStringLiteral("Preset %1").arg(i + 1), QList<qint64>(12, -50), QList<qint64>(12, 0)};
    result.pitchRange = pitchRange;
    result.harmonyStats = {0, 0, 0, 0};
    result.harmonyNoteIndexes = {-1, -1, -1, -1};
    result.harmonyChannels = {1, 1, 1, 1};
    return result;
}

// The time base of the snapshots, each kept as many minutes later as its pitch range: range 2 at
// 09:32 and range 11 at 09:41, both UTC.
const QDateTime start(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC);

} // namespace

// The snapshots and the host window are made once and shared, so a test has to see its dialog
// closed before it ends.
class HistoryDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void listsEachSnapshotNewestFirst();
    void keysChooseAndRestore_data();
    void keysChooseAndRestore();
    void mouseChoosesAndRestores();
    void emptyHistorySaysSoAndRestoresNothing();

private:
    HistoryDialog *open(const QList<HistorySnapshot> &snapshots);
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    QTemporaryDir m_root;
    // Pitch ranges 2, 7, (damaged), 11, kept in this order.
    QList<HistorySnapshot> m_snapshots;
    std::unique_ptr<QWidget> m_host;
};

void HistoryDialogTest::initTestCase()
{
    // Space and Return click the focused button, as in the editor.
    KeyboardActivation::install();
    QVERIFY(m_root.isValid());
    const ConfigurationHistory history(QStringLiteral("QV Studio"), QStringLiteral("QV-12"), m_root.path());
    for (const qint64 range : {2, 7, 9, 11})
        QVERIFY(history.keep(configuration(range), start.addSecs(range * 60)).value());
    // Snapshots are listed newest first: 11, 9, 7, 2. Index 1 is therefore range 9, and truncating
    // its file leaves an empty document that cannot be parsed.
    QFile damaged(history.snapshots().at(1).path);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.close();
    m_snapshots = history.snapshots();

    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 600);
    m_host->show();
    // Keyboard focus is given only in an active window, and the tests send their keys to the
    // focused widget.
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
}

HistoryDialog *HistoryDialogTest::open(const QList<HistorySnapshot> &snapshots)
{
    return HistoryDialog::open(m_host.get(), QStringLiteral("QV Studio · QV-12"), snapshots);
}

void HistoryDialogTest::listsEachSnapshotNewestFirst()
{
    // The guarded pointer turns null when the dialog is deleted, which is how the tests notice
    // that it has closed.
    QPointer<HistoryDialog> dialog = open(m_snapshots);
    QListWidget *list = dialog->list();
    QCOMPARE(list->count(), 4);
    const QLocale locale;
    QCOMPARE(list->item(0)->text(), locale.toString(start.addSecs(11 * 60).toLocalTime(), QLocale::LongFormat));
    QStringList summaries;
    for (int row = 0; row < list->count(); ++row)
        summaries.append(list->item(row)->toolTip());
    // The newest row says 7 → 11 and not 9 → 11: the comparison passes over the damaged snapshot
    // to the next readable one. The oldest has nothing before it to be compared with.
    QCOMPARE(summaries, (QStringList{"pitch range 7 → 11",
                                     "damaged, cannot be restored: not a JSON document: "
                                     "illegal value at line 1, column 1",
                                     "pitch range 2 → 7", "earliest snapshot kept"}));
    QVERIFY(!(list->item(1)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(list->currentRow(), 0);
    QTRY_VERIFY(list->hasFocus());

    dialog->buttons()->cancelButton()->click();
    QTRY_VERIFY(!dialog);
}

void HistoryDialogTest::keysChooseAndRestore_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<qint64>("restoredPitchRange"); // -1: nothing restored

    QTest::newRow("Return restores the newest") << QList<Qt::Key>{Qt::Key_Return} << qint64(11);
    // Down goes from row 0 to row 2, because the damaged row 1 is disabled; row 2 holds range 7.
    QTest::newRow("Down passes over the damaged one") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Enter} << qint64(7);
    // End goes to row 3, range 2, and Up from there to row 2, range 7.
    QTest::newRow("Down to the end, Up once") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Up, Qt::Key_Return} << qint64(7);
    QTest::newRow("Escape restores nothing") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Escape} << qint64(-1);
}

void HistoryDialogTest::keysChooseAndRestore()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(qint64, restoredPitchRange);

    QPointer<HistoryDialog> dialog = open(m_snapshots);
    QSignalSpy restored(dialog.data(), &HistoryDialog::restoreRequested);
    // Keys sent before the list has the focus would go to another widget.
    QTRY_VERIFY(dialog->list()->hasFocus());
    for (const Qt::Key key : keys)
        press(key);

    QTRY_VERIFY(!dialog);
    if (restoredPitchRange < 0) {
        QCOMPARE(restored.count(), 0);
    } else {
        // Read after the dialog is gone: the spy keeps its own copies of the arguments.
        QCOMPARE(restored.count(), 1);
        QCOMPARE(restored.at(0).at(0).value<Configuration>(), configuration(restoredPitchRange));
    }
}

void HistoryDialogTest::mouseChoosesAndRestores()
{
    QPointer<HistoryDialog> dialog = open(m_snapshots);
    QSignalSpy restored(dialog.data(), &HistoryDialog::restoreRequested);
    QListWidget *list = dialog->list();
    // The click goes to the viewport, since that is the widget in which the list receives the
    // mouse and to which the rows' rectangles refer.
    const auto click = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    click(2);
    QCOMPARE(list->currentRow(), 2);
    // The damaged one cannot be chosen.
    click(1);
    QCOMPARE(list->currentRow(), 2);
    // Read before the click, as the list is deleted together with the dialog.
    const QString taken = list->item(2)->text();
    QTest::mouseClick(dialog->buttons()->saveButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(restored.count(), 1);
    QCOMPARE(restored.at(0).at(0).value<Configuration>(), configuration(7));
    // The second argument is the text of the chosen row, its time as shown in the list.
    QCOMPARE(restored.at(0).at(1).toString(), taken);
}

void HistoryDialogTest::emptyHistorySaysSoAndRestoresNothing()
{
    QPointer<HistoryDialog> dialog = open({});
    QSignalSpy restored(dialog.data(), &HistoryDialog::restoreRequested);
    // With no snapshots the list is hidden and restoring is disabled, so the focus has to land on
    // the remaining button for Return to work.
    QVERIFY(!dialog->list()->isVisible());
    QVERIFY(!dialog->buttons()->saveButton()->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), dialog->buttons()->cancelButton());
    // Return on "Close" closes.
    press(Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QCOMPARE(restored.count(), 0);
}

QTEST_MAIN(HistoryDialogTest)
#include "tst_history_dialog.moc"
