// The overlay's keyboard modality in the whole application: while a dialog
// is open, Tab and Shift+Tab cycle inside it, and no Tab, Space or Enter
// reaches the toolbar or the page behind the dark layer.

#include "app/screens/home_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/nav_button.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/top_toolbar.h"
#include "app/screens/device_name_dialog.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/modal_overlay.h"
#include "app/screens/preset_save_dialog.h"
#include "app/screens/value_edit_dialog.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/editor_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>


using namespace qv;

class ModalOverlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tabNeverLeavesTheDialog_data();
    void tabNeverLeavesTheDialog();
    void keysAimedBehindTheDialogGoNowhere_data();
    void keysAimedBehindTheDialogGoNowhere();

private:
    // Opens the dialog named kind and returns its overlay.
    ModalOverlay *openDialog(const QString &kind);
    HomePage &home() const { return *static_cast<HomePage *>(m_editor.shell().page(ContentView::home)); }

    test::EditorWindow m_editor;
};

void ModalOverlayTest::init()
{
    const QString failed = m_editor.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void ModalOverlayTest::cleanup()
{
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

ModalOverlay *ModalOverlayTest::openDialog(const QString &kind)
{
    QWidget *panel = nullptr;
    if (kind == u"device name") {
        m_editor.shell().toolbar()->deviceLabel()->click();
        panel = m_editor.app().findChild<DeviceNameDialog *>();
    } else if (kind.startsWith(u"preset save")) {
        auto *dialog = PresetSaveDialog::open(&m_editor.app(), m_editor.state(), 2);
        if (kind.endsWith(u"editing"))
            dialog->setEditing(true);
        panel = dialog;
    } else {
        panel = ValueEditDialog::open(&m_editor.app(), m_editor.state(), 5, -50);
    }
    return panel ? qobject_cast<ModalOverlay *>(panel->parentWidget()) : nullptr;
}

void ModalOverlayTest::tabNeverLeavesTheDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("device name") << QStringLiteral("device name");
    QTest::newRow("preset save") << QStringLiteral("preset save");
    QTest::newRow("preset save, editing") << QStringLiteral("preset save, editing");
    QTest::newRow("value edit") << QStringLiteral("value edit");
}

void ModalOverlayTest::tabNeverLeavesTheDialog()
{
    QFETCH(QString, kind);
    QPointer<ModalOverlay> overlay = openDialog(kind);
    QVERIFY(overlay);
    const auto focusInside = [&overlay] {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == overlay || overlay->isAncestorOf(focus));
    };
    QTRY_VERIFY(focusInside());

    // Round and round in both directions: every control of the panel that
    // takes the focus comes up, and nothing outside it ever does.
    QSet<QWidget *> visited;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY2(focusInside(),
                     qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                            : QStringLiteral("no focus")));
            visited.insert(QApplication::focusWidget());
        }
    }
    // At least Cancel and Save were reached.
    QVERIFY(visited.size() >= 2);
    QVERIFY(overlay);
    overlay->close();
}

void ModalOverlayTest::keysAimedBehindTheDialogGoNowhere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    for (const auto &[name, key] :
         {std::pair{"Tab", Qt::Key_Tab}, std::pair{"Space", Qt::Key_Space}, std::pair{"Enter", Qt::Key_Return}}) {
        QTest::addRow("device name, %s", name) << QStringLiteral("device name") << int(key);
        QTest::addRow("preset save, %s", name) << QStringLiteral("preset save") << int(key);
        QTest::addRow("value edit, %s", name) << QStringLiteral("value edit") << int(key);
    }
}

void ModalOverlayTest::keysAimedBehindTheDialogGoNowhere()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    TopToolbar *toolbar = m_editor.shell().toolbar();
    Dropdown *key1 = home().pitchRangeAndKeyRow()->key1List();
    QVERIFY(key1->isEnabled());
    QPointer<ModalOverlay> overlay = openDialog(kind);
    QVERIFY(overlay);

    // Controls behind the dark layer that a key would press: the toolbar's
    // page button and the page's Key 1 list. Focus is forced onto each.
    QSignalSpy pages(toolbar, &TopToolbar::pageSelected);
    const qsizetype linesBefore = m_editor.device().receivedLines().size();
    for (QWidget *behind : QList<QWidget *>{toolbar->harmonyButton(), key1}) {
        behind->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(behind, Qt::Key(key));
        QTest::qWait(20);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && (focus == overlay || overlay->isAncestorOf(focus)));
    }
    QCOMPARE(pages.size(), 0);
    QCOMPARE(m_editor.shell().view(), ContentView::home);
    QVERIFY(!key1->view()->isVisible());
    QCOMPARE(m_editor.device().receivedLines().size(), linesBefore);
    // The dialog itself is untouched by the keys that went nowhere.
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    overlay->close();
}

QTEST_MAIN(ModalOverlayTest)
#include "tst_modal_overlay.moc"
