// The Harmony page as a user meets it: in the main window, clicked through
// the stretched canvas, with the simulated controller behind the serial port.

#include "app/screens/harmony_page.h"
#include "app/screens/main_shell.h"
#include "app/screens/page_canvas.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/mode_button.h"
#include "app/widgets/toggle_button.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/fixtures/canvas_clicks.h"
#include "tests/support/fixtures/editor_window.h"

#include <QAbstractItemView>
#include <QJsonArray>
#include <QTest>


using namespace qv;

// Every test gets its own window, started in init and ended in cleanup, so the page, canvas and
// lists are fetched through the shell on each use and not kept. The window starts unplugged; tests
// that need the controller call connectDevice.
class HarmonyPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheStateAndTheButtonsWorkOffline_data();
    void showsTheStateAndTheButtonsWorkOffline();
    void everyControlSendsItsLine_data();
    void everyControlSendsItsLine();
    void deviceReportsShowWhileAListIsOpen();

private:
    void connectDevice();
    HarmonyPage &page() const;
    PageCanvas &canvas() const { return *m_editor.shell().canvas(); }
    QList<Dropdown *> lists() const;
    // Each control's shown text, and how many lists can be opened.
    QStringList shown() const;
    QStringList harmonyLinesSent() const;

    test::EditorWindow m_editor;
};

void HarmonyPageTest::init()
{
    // 1200 × 700 stretches the canvas unevenly.
    const QString failed = m_editor.start({QSize(1200, 700), false});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_editor.shell().selectView(ContentView::harmony);
    QVERIFY(page().isVisible());
}

void HarmonyPageTest::cleanup()
{
    const QString failed = m_editor.end();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void HarmonyPageTest::connectDevice()
{
    // The simulated controller has to be plugged before connecting, as the port is opened by name.
    m_editor.plug();
    QVERIFY(QCoro::waitFor(m_editor.serialManager().connect(test::EditorWindow::port, &m_editor.state())));
    QVERIFY(m_editor.state().isConnected());
}

HarmonyPage &HarmonyPageTest::page() const
{
    return *qobject_cast<HarmonyPage *>(m_editor.shell().page(ContentView::harmony));
}

QList<Dropdown *> HarmonyPageTest::lists() const
{
    // Key and scale, then a note and a channel list for each voice: 2 + 4 × 2 = 10, the number
    // behind "enabled lists=10".
    QList<Dropdown *> all{page().keyList(), page().scaleList()};
    for (int voice = 0; voice < HarmonyPage::voiceCount; ++voice)
        all << page().noteList(voice) << page().channelList(voice);
    return all;
}

QStringList HarmonyPageTest::shown() const
{
    // Flattens the page into "name=value" strings so that a data row can name just the fields it
    // cares about. Voices are numbered from 1 in the strings and from 0 in the page's accessors.
    const HarmonyPage &p = page();
    QStringList fields{QStringLiteral("mode=") + p.modeButton()->text(),
                       QStringLiteral("key=") + p.keyList()->currentText(),
                       QStringLiteral("scale=") + p.scaleList()->currentText()};
    for (int voice = 0; voice < HarmonyPage::voiceCount; ++voice) {
        const QString n = QString::number(voice + 1);
        const ToggleButton *toggle = p.voiceToggle(voice);
        // The look is recorded apart from the text, so a toggle that reads OFF but is drawn on
        // gives "OFF" without the suffix and fails the comparison.
        const QString look = toggle->isOn() ? QString() : QStringLiteral(" (drawn off)");
        fields << QStringLiteral("voice%1=%2%3").arg(n, toggle->text(), look)
               << QStringLiteral("note%1=%2").arg(n, p.noteList(voice)->currentText())
               << QStringLiteral("channel%1=%2").arg(n, p.channelList(voice)->currentText());
    }
    int enabled = 0;
    for (const Dropdown *list : lists())
        enabled += list->isEnabled();
    fields << QStringLiteral("enabled lists=%1").arg(enabled);
    return fields;
}

QStringList HarmonyPageTest::harmonyLinesSent() const
{
    // Offline tests have no device to ask, and an empty list lets them share the before-and-after
    // comparison.
    if (!m_editor.sharedDevice())
        return {};
    return m_editor.device().receivedLines().filter(QRegularExpression(QStringLiteral("^H")));
}

void HarmonyPageTest::showsTheStateAndTheButtonsWorkOffline_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("tap");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("before any document") << false << QJsonObject{} << QString()
                                         << QStringList{"mode=HARMONY OFF",       "key=",    "scale=",
                                                        "voice1=OFF (drawn off)", "note1=-", "channel1=Ch 1",
                                                        "voice2=OFF (drawn off)", "note2=-", "channel2=Ch 1",
                                                        "voice3=OFF (drawn off)", "note3=-", "channel3=Ch 1",
                                                        "voice4=OFF (drawn off)", "note4=-", "channel4=Ch 1",
                                                        "enabled lists=0"}
                                         << QStringList{};
    // Index 5 in a list of three names selects nothing: the key text is empty, while the lists
    // stay enabled.
    QTest::newRow("key index beyond the names")
        << true << QJsonObject{{"KEYNAMES", QJsonArray{"C", "D", "E"}}, {"HARMONY_KEY_INDEX", 5}} << QString()
        << QStringList{"key=", "scale=Major", "enabled lists=10"} << QStringList{};
    // The indexes are note values to be found among the options, not positions in them. 3 is an
    // option and shows as 3, where position 3 would give 7; 2 is no option and shows nothing; -1
    // shows the dash.
    QTest::newRow("note options 0 3 4 7")
        << true
        << QJsonObject{{"HARMONY_NOTES_OPTIONS", QJsonArray{0, 3, 4, 7}},
                       {"HARMONY_NOTES_INDEXES", QJsonArray{3, 2, -1, 0}}}
        << QString() << QStringList{"note1=3", "note2=", "note3=-", "note4=0"} << QStringList{};
    // The message carries all four voices, so switching off the only one that is on sends four
    // zeros.
    QTest::newRow("voice 3 on, tapped") << true << QJsonObject{{"HARMONY_NOTES_STATS", QJsonArray{0, 0, 1, 0}}}
                                        << QStringLiteral("voice3")
                                        << QStringList{"voice3=OFF (drawn off)", "voice1=OFF (drawn off)"}
                                        << QStringList{"HStats 0 0 0 0"};
    // Offline, a tap changes the editor's own state and the page, sends nothing and leaves the
    // lists disabled.
    QTest::newRow("mode button while disconnected")
        << false << QJsonObject{} << QStringLiteral("mode") << QStringList{"mode=HARMONY ON", "enabled lists=0"}
        << QStringList{};
    QTest::newRow("voice toggle while disconnected")
        << false << QJsonObject{} << QStringLiteral("voice1") << QStringList{"voice1=ON", "voice2=OFF (drawn off)"}
        << QStringList{};
}

void HarmonyPageTest::showsTheStateAndTheButtonsWorkOffline()
{
    QFETCH(bool, connected);
    QFETCH(QJsonObject, document);
    QFETCH(QString, tap);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, sent);

    if (connected) {
        connectDevice();
        // The row's keys are laid over the controller's full document, so whatever a row leaves
        // out keeps its starting value.
        QJsonObject changed = m_editor.device().configDocument();
        for (auto it = document.begin(); it != document.end(); ++it)
            changed.insert(it.key(), it.value());
        // The document goes straight into the editor's state and not through the port, so the
        // simulated controller keeps its own settings.
        QVERIFY(m_editor.state().applyDeviceJson(changed));
    }
    // Taken after connecting, so that lines sent while connecting are cut off by mid() below.
    const QStringList sentBefore = harmonyLinesSent();

    // An empty tap matches neither branch and clicks nothing. For "voice3" the last digit gives
    // index 3 - 1 = 2.
    if (tap == u"mode")
        canvas_clicks::click(canvas(), page().modeButton());
    else if (tap.startsWith(u"voice"))
        canvas_clicks::click(canvas(), page().voiceToggle(tap.back().digitValue() - 1));

    // Read right after the click without waiting: the page has to change at once, not when the
    // controller answers.
    const QStringList now = shown();
    for (const QString &field : expected)
        QVERIFY2(now.contains(field), qPrintable(field + QStringLiteral(" not in ") + now.join(u", ")));
    QTRY_COMPARE(harmonyLinesSent().mid(sentBefore.size()), sent);

    if (!connected) {
        // Disabled lists do not open, however they are clicked.
        for (Dropdown *list : {page().keyList(), page().noteList(3)}) {
            canvas_clicks::click(canvas(), list);
            // Turns the event loop briefly, so that a list opening late would be seen.
            QTest::qWait(20);
            QVERIFY(!list->view()->isVisible());
        }
    }
}

void HarmonyPageTest::everyControlSendsItsLine_data()
{
    // The voice counts from 0 and the row is the row of the opened list; both are 0 where a
    // control does not use them.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shows");

    // The simulated controller starts with harmony off, key C, scale Major,
    // voices 1 and 2 on, notes 2 and 4 on voices 1 and 2, channels 2 to 5.
    QTest::newRow("mode") << "mode" << 0 << 0 << "HMode 1"
                          << "HARMONY ON";
    QTest::newRow("key") << "key" << 0 << 9 << "HKey 9"
                         << "A";
    QTest::newRow("scale, scrolled to") << "scale" << 0 << 10 << "HScale 10"
                                        << "Blues";
    // Each voice command carries the values of all four voices. From the starting 1 1 0 0,
    // switching off the first gives 0 1 0 0.
    QTest::newRow("voice 1 off") << "toggle" << 0 << 0 << "HStats 0 1 0 0"
                                 << "OFF";
    QTest::newRow("voice 4 on") << "toggle" << 3 << 0 << "HStats 1 1 0 1"
                                << "ON";
    // Row 0 of a note list is the dash, sent as -1, so the notes begin at row 1 and row 4 is note
    // 5. The other voices keep 2 4 -1.
    QTest::newRow("voice 4 note") << "note" << 3 << 4 << "HIndexes 2 4 -1 5"
                                  << "5";
    QTest::newRow("voice 1 no note") << "note" << 0 << 0 << "HIndexes -1 4 -1 -1"
                                     << "-";
    // Channels are sent as shown, counted from 1: row 15 is channel 16, which replaces the 3 in 2
    // 3 4 5.
    QTest::newRow("voice 2 channel 16") << "channel" << 1 << 15 << "HChannels 2 16 4 5"
                                        << "Ch 16";
}

void HarmonyPageTest::everyControlSendsItsLine()
{
    QFETCH(QString, control);
    QFETCH(int, voice);
    QFETCH(int, row);
    QFETCH(QString, line);
    QFETCH(QString, shows);

    connectDevice();
    const QStringList sentBefore = harmonyLinesSent();
    QString shownNow;
    if (control == u"mode") {
        canvas_clicks::click(canvas(), page().modeButton());
        shownNow = page().modeButton()->text();
    } else if (control == u"toggle") {
        canvas_clicks::click(canvas(), page().voiceToggle(voice));
        shownNow = page().voiceToggle(voice)->text();
    } else {
        Dropdown *list = control == u"key"     ? page().keyList()
                         : control == u"scale" ? page().scaleList()
                         : control == u"note"  ? page().noteList(voice)
                                               : page().channelList(voice);
        QVERIFY(canvas_clicks::open(canvas(), list));
        canvas_clicks::choose(canvas(), list, row);
        // The text is read only after the list has closed, when the choice has been taken over.
        QTRY_VERIFY(!list->view()->isVisible());
        shownNow = list->currentText();
    }
    QTRY_COMPARE(harmonyLinesSent().mid(sentBefore.size()), QStringList{line});
    // The text was read before the line was waited for, so this checks the page's own change and
    // not an echo from the controller.
    QCOMPARE(shownNow, shows);
}

void HarmonyPageTest::deviceReportsShowWhileAListIsOpen()
{
    connectDevice();
    Dropdown *voice2Notes = page().noteList(1);
    QVERIFY(canvas_clicks::open(canvas(), voice2Notes));
    QCOMPARE(voice2Notes->currentText(), QStringLiteral("4"));

    // One report of each harmony kind. They arrive in order, so once the last one's fourth
    // channel, 12, is in the state, the five before it have been applied as well.
    for (const char *report :
         {"HMode 1", "HKey 7", "HScale 3", "HStats 0 0 1 1", "HIndexes 3 -1 -1 8", "HChannels 9 10 11 12"})
        m_editor.device().sendReport(QString::fromLatin1(report));
    QTRY_VERIFY(m_editor.state().harmonyChannels().value(3) == 12);

    const QStringList now = shown();
    for (const QString field :
         {"mode=HARMONY ON", "key=G", "scale=Melodic Minor", "voice1=OFF (drawn off)", "voice3=ON", "voice4=ON",
          "note1=3", "note2=-", "note4=8", "channel1=Ch 9", "channel4=Ch 12"})
        QVERIFY2(now.contains(field), qPrintable(field + QStringLiteral(" not in ") + now.join(u", ")));
    // The report took voice 2's note away under the open list: the list must stay open and move
    // its current row to 0, the dash.
    QVERIFY(voice2Notes->view()->isVisible());
    QCOMPARE(voice2Notes->view()->currentIndex().row(), 0);

    // A choice in the open list builds on what the device reported, not on
    // what the list showed when it opened.
    const QStringList sentBefore = harmonyLinesSent();
    // Row 3 is note 4. Set into the reported 3 -1 -1 8 it gives 3 4 -1 8; built on the values from
    // when the list opened it would give 2 4 -1 -1.
    canvas_clicks::choose(canvas(), voice2Notes, 3);
    QTRY_COMPARE(harmonyLinesSent().mid(sentBefore.size()), QStringList{"HIndexes 3 4 -1 8"});
    QCOMPARE(voice2Notes->currentText(), QStringLiteral("4"));

    // So does a toggle: voice 3 was switched on by the device.
    canvas_clicks::click(canvas(), page().voiceToggle(2));
    // The mark was taken before the list choice, so both lines are expected here. The reported 0 0
    // 1 1 without voice 3 is 0 0 0 1.
    QTRY_COMPARE(harmonyLinesSent().mid(sentBefore.size()), (QStringList{"HIndexes 3 4 -1 8", "HStats 0 0 0 1"}));
    QCOMPARE(page().voiceToggle(2)->text(), QStringLiteral("OFF"));
}

QTEST_MAIN(HarmonyPageTest)
#include "tst_harmony_page.moc"
