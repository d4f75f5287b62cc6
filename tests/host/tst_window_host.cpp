/*
 * Tests the editor's window at three levels. The frame calculation is checked as plain arithmetic,
 * and its result then serves as the expected value when a live widget is resized through a method
 * call. The built editor is run as a child process with a prepared environment, and its exit code
 * and streams show how it starts, answers or refuses. Last, the application is built inside the
 * test with the demo ports, which needs a running event loop until the simulated controller is
 * connected.
 */
#include "app/main.h"
#include "app/screens/main_shell.h"
#include "app/screens/top_toolbar.h"
#include "channel/method_call.h"
#include "channel/method_result.h"
#include "core/state/app_state.h"
#include "core/update/version_text.h"
#include "host/demo_ports.h"
#include "host/window_control_handler.h"
#include "host/window_frame.h"

#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVariantMap>
#include <QWidget>

#include <cmath>
#include <limits>

using namespace qv;

// Lets the optional frame travel through the test table, whose cells are stored by meta type.
Q_DECLARE_METATYPE(std::optional<QRect>)

class WindowHostTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centredFrame_data();
    void centredFrame();
    void answers_data();
    void answers();
    void resizeCentresTheWholeFrameOnItsScreen();
    void goneWindowIsAnsweredWithSuccess();
    void refusedCommandLineStopsStartUp_data();
    void refusedCommandLineStopsStartUp();
    void answersWithoutADisplay();
    void noDisplayEndsWithOneLine_data();
    void noDisplayEndsWithOneLine();
    void demoConnectsAfterTheCommandLineIsRead();
    void demoControllerSaysItIsSimulated();
};

void WindowHostTest::centredFrame_data()
{
    QTest::addColumn<QRect>("visible");
    QTest::addColumn<double>("fraction");
    // An empty optional means that no frame can be made from the fraction. The size is rounded
    // first and the position follows from the rounded size: in the worked example (875 - 656) / 2
    // + 25 = 134.5 gives 135, whereas the unrounded 656.25 would lead to 134.375 and so to 134.
    QTest::addColumn<std::optional<QRect>>("expected");

    // 656.25 rounds to 656; 25 + 109.5 = 134.5 rounds away from zero.
    QTest::newRow("worked example") << QRect(0, 25, 1440, 875) << 0.75 << std::optional(QRect(180, 135, 1080, 656));
    QTest::newRow("whole area") << QRect(0, 25, 1440, 875) << 1.0 << std::optional(QRect(0, 25, 1440, 875));
    // A screen to the right of the primary one, with an odd-sized area.
    QTest::newRow("secondary screen") << QRect(1920, 40, 2561, 1401) << 0.5
                                      << std::optional(QRect(2560, 390, 1281, 701));
    // The area's own origin is added even if it is negative: -1280 + (1280 - 640) / 2 = -960.
    QTest::newRow("screen left of the primary")
        << QRect(-1280, 0, 1280, 1024) << 0.5 << std::optional(QRect(-960, 256, 640, 512));
    // Beyond the area is allowed: no range test on the fraction.
    QTest::newRow("larger than the area")
        << QRect(0, 0, 1000, 800) << 1.5 << std::optional(QRect(-250, -200, 1500, 1200));
    QTest::newRow("zero") << QRect(0, 0, 1000, 800) << 0.0 << std::optional<QRect>();
    QTest::newRow("negative") << QRect(0, 0, 1000, 800) << -0.5 << std::optional<QRect>();
    QTest::newRow("not a number") << QRect(0, 0, 1000, 800) << std::nan("") << std::optional<QRect>();
    QTest::newRow("infinite") << QRect(0, 0, 1000, 800) << std::numeric_limits<double>::infinity()
                              << std::optional<QRect>();
    // The fraction is finite, but 1000 * 1e300 does not fit an int, so the product has to be
    // tested before it is converted.
    QTest::newRow("overflowing") << QRect(0, 0, 1000, 800) << 1e300 << std::optional<QRect>();
}

void WindowHostTest::centredFrame()
{
    QFETCH(QRect, visible);
    QFETCH(double, fraction);
    QFETCH(std::optional<QRect>, expected);
    QCOMPARE(qv::centredFrame(visible, fraction), expected);
}

void WindowHostTest::answers_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariant>("arguments");
    // The kind is kept as an int, which a test table can hold without registering the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("resized");

    const auto success = int(MethodResult::Kind::success);
    const auto error = int(MethodResult::Kind::error);
    const auto notImplemented = int(MethodResult::Kind::notImplemented);
    const QString resize = QStringLiteral("resizeToPercent");

    QTest::newRow("resize") << resize << QVariant(QVariantMap{{"percent", 0.5}}) << success << true;
    // The arguments are good here, so the method name alone leads to notImplemented.
    QTest::newRow("other method") << QStringLiteral("maximize") << QVariant(QVariantMap{{"percent", 0.5}})
                                  << notImplemented << false;
    QTest::newRow("no arguments") << resize << QVariant() << error << false;
    QTest::newRow("arguments not a map") << resize << QVariant(QVariantList{0.5}) << error << false;
    QTest::newRow("percent missing") << resize << QVariant(QVariantMap{{"fraction", 0.5}}) << error << false;
    QTest::newRow("percent as text") << resize << QVariant(QVariantMap{{"percent", "0.5"}}) << error << false;
    // The value must be a double: the integer 1 is refused, though as a number it would mean the
    // whole area. Callers have to send 1.0.
    QTest::newRow("percent as integer") << resize << QVariant(QVariantMap{{"percent", 1}}) << error << false;
}

void WindowHostTest::answers()
{
    QFETCH(QString, method);
    QFETCH(QVariant, arguments);
    QFETCH(int, kind);
    QFETCH(bool, resized);

    QWidget window;
    // Small enough that half of any usual screen is a different geometry, which the last
    // comparison depends on.
    window.setGeometry(10, 10, 100, 80);
    window.show();
    // The geometry is read only once the window is on screen, so that a late placement by the
    // window system is not taken for a resize.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();

    const MethodResult result = handleWindowControlCall(MethodCall{method, arguments}, &window);

    QCOMPARE(int(result.kind), kind);
    // No answer carries a value, success included.
    QVERIFY(!result.value.isValid());
    if (result.kind == MethodResult::Kind::error) {
        QCOMPARE(result.errorCode, QStringLiteral("bad_args"));
        QCOMPARE(result.errorMessage, QStringLiteral("percent required"));
        QVERIFY(!result.errorDetails.isValid());
    }
    // There is no waiting here, so geometry() must already report the new frame when the call
    // returns.
    QCOMPARE(window.geometry() != before, resized);
}

void WindowHostTest::resizeCentresTheWholeFrameOnItsScreen()
{
    QWidget window;
    window.setGeometry(5, 5, 100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The available area leaves out panels and docks, and is the area the handler is expected to
    // fill.
    const QRect available = window.screen()->availableGeometry();

    // The final 0.5 follows 1.0 and must give the first frame again. That holds only if the
    // fraction is taken of the screen and not of the window's present size.
    for (const double fraction : {0.5, 0.75, 1.0, 0.5}) {
        handleWindowControlCall(MethodCall{QStringLiteral("resizeToPercent"), QVariantMap{{"percent", fraction}}},
                                &window);
        // The frame includes the title bar and borders, which the window system may apply late, so
        // the comparison is repeated until it holds or times out. The optional can be dereferenced
        // because these fractions are all positive and finite.
        QTRY_COMPARE(window.frameGeometry(), *qv::centredFrame(available, fraction));
    }
}

void WindowHostTest::goneWindowIsAnsweredWithSuccess()
{
    // QPointer turns null when the widget is deleted, so the handler is given a window that no
    // longer exists.
    QPointer<QWidget> window(new QWidget);
    delete window.data();
    // With a live window these calls would give an error for the missing percent and
    // notImplemented for the unknown name. Success for both shows that the window is looked at
    // first.
    for (const QString &method : {QStringLiteral("resizeToPercent"), QStringLiteral("other")}) {
        const MethodResult result = handleWindowControlCall(MethodCall{method, QVariant()}, window);
        QCOMPARE(result.kind, MethodResult::Kind::success);
        QVERIFY(!result.value.isValid());
    }
}

void WindowHostTest::refusedCommandLineStopsStartUp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environmentValue");

    QTest::newRow("plain http") << QStringList{"--update-server", "http://updates.example/"} << QString();
    QTest::newRow("no closing slash") << QStringList{"--update-server=https://updates.example/fw"} << QString();
    QTest::newRow("option without a value") << QStringList{"--update-server"} << QString();
    QTest::newRow("from the environment") << QStringList{} << QStringLiteral("ftp://updates.example/");
    QTest::newRow("unknown option") << QStringList{"--demo", "--bogus"} << QString();
    QTest::newRow("unknown language") << QStringList{"--language", "xx"} << QString();
}

// A bad command line is refused before any window opens, whatever the display.
void WindowHostTest::refusedCommandLineStopsStartUp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environmentValue);

    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value set on the developer's machine would otherwise reach the child and change the
    // outcome of the rows.
    environment.remove(QStringLiteral("QV_UPDATE_SERVER_URL"));
    // Unlike the display tests below, an empty string here means that the variable stays unset.
    if (!environmentValue.isEmpty())
        environment.insert(QStringLiteral("QV_UPDATE_SERVER_URL"), environmentValue);
    // The offscreen platform needs no display, so a missing one cannot be the cause of the exit.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(QV_EDITOR_PATH), arguments);
    // An editor that accepted the line would open its window and keep running, so the wait would
    // time out and fail the test.
    QVERIFY(editor.waitForFinished(10000));
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 2);
    const QList<QByteArray> lines = editor.readAllStandardError().split('\n');
    // Two lines, plus the empty piece after the final line break.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith("QV_Editor: "), "the refusal is explained");
    QVERIFY(lines.at(1).startsWith("Usage: "));
    QVERIFY(editor.readAllStandardOutput().isEmpty());
}

// Help, version and the port listing are for terminals, also over SSH.
void WindowHostTest::answersWithoutADisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these three gone the child has neither a display nor a platform chosen for it, as in a
    // bare remote shell.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Each run pairs the arguments with the beginning of the expected output; whatever follows it
    // is not compared.
    const QList<QPair<QStringList, QByteArray>> runs = {
        {{"--version"}, "QV_Editor " PROJECT_VERSION "\n"},
        {{"--help"}, "Usage: "},
        {{"--list-ports", "--demo"}, "demo-qv-usb: picked\n"},
    };
    for (const auto &[arguments, expectedStart] : runs) {
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(QV_EDITOR_PATH), arguments);
        QVERIFY(editor.waitForFinished(10000));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 0);
        const QByteArray output = editor.readAllStandardOutput();
        QVERIFY2(output.startsWith(expectedStart), output.constData());
        // Complaints about the missing display would show up here, even if the answer itself was
        // right.
        QCOMPARE(editor.readAllStandardError(), QByteArray());
    }
}

void WindowHostTest::noDisplayEndsWithOneLine_data()
{
    QTest::addColumn<QString>("platform"); // null: QT_QPA_PLATFORM unset
    QTest::addColumn<QString>("display");  // null: DISPLAY unset

    QTest::newRow("no display at all") << QString() << QString();
    QTest::newRow("X11 asked for, no display") << QStringLiteral("xcb") << QString();
    // A DISPLAY that is set proves nothing: this row and the next name one that cannot be reached,
    // and must end just like the rows without any.
    QTest::newRow("display nobody serves") << QString() << QStringLiteral(":987");
    QTest::newRow("display socket missing") << QStringLiteral("xcb") << QStringLiteral("unix:/nonexistent/X0");
}

// Started over SSH or from a text console: no abort, no advice to reinstall.
void WindowHostTest::noDisplayEndsWithOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!platform.isNull())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isNull())
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess editor;
    editor.setProcessEnvironment(environment);
    // --demo is a valid command line, so the start gets past the parser and fails at the display.
    editor.start(QStringLiteral(QV_EDITOR_PATH), {QStringLiteral("--demo")});
    QVERIFY(editor.waitForFinished(10000));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    // 1 stands for a display that cannot be opened, apart from the 2 of a refused command line.
    QCOMPARE(editor.exitCode(), 1);
    // The whole stream is compared, so a message from Qt itself next to this line also fails the
    // test.
    QCOMPARE(editor.readAllStandardError(),
             QByteArray("QV_Editor: no display could be opened; the editor needs a graphical session (qvctl works "
                        "without one).\n"));
    QCOMPARE(editor.readAllStandardOutput(), QByteArray());
}

// The window starts once the command line has been read: the demo
// controller is connected by the watchdog.
void WindowHostTest::demoConnectsAfterTheCommandLineIsRead()
{
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(QV_EDITOR_PATH), {QStringLiteral("--demo")});
    QVERIFY(editor.waitForStarted());
    QByteArray output;
    // Each try reads only the bytes that arrived since the last one. They are collected in output
    // because the message may come in several pieces.
    QTRY_VERIFY_WITH_TIMEOUT(
        (output += editor.readAllStandardOutput()).contains("[CONNECT] result for demo-qv-usb: null"), 15000);
    // The editor does not end by itself. Only its ending within ten seconds is checked, not its
    // exit code, which depends on how the platform carries out terminate().
    editor.terminate();
    QVERIFY(editor.waitForFinished(10000));
}

// The demo must not pass for real hardware, and its version must read as
// the controller's own decimal number, or every update check offers one.
void WindowHostTest::demoControllerSaysItIsSimulated()
{
    QVEditorApp app(makeDemoPortBackend(), QUrl());
    app.show();
    // The name and the version come from the connected controller, so nothing below may be read
    // before this holds.
    QTRY_VERIFY_WITH_TIMEOUT(app.appState().isConnected(), 6000);

    const QString name = app.shell().toolbar()->deviceLabel()->text();
    QVERIFY2(name.contains(QStringLiteral("simulated"), Qt::CaseInsensitive), qPrintable(name));
    const QString version = app.appState().deviceInfo().deviceVersion;
    // A text that is no plain decimal number reads as 0.0 and would fail here.
    QCOMPARE(readVersionText(version), 1.2);

    // The name still leaves the toolbar's row whole at half a 1920-wide screen.
    app.resize(960, 540);
    // The new width reaches the toolbar through the event loop, so the scroll range is read only
    // after the layout has caught up.
    QTRY_COMPARE(app.shell().toolbar()->width(), 960);
    // A maximum of 0 means there is nothing to scroll, so the whole row fits, the long device name
    // included.
    QCOMPARE(app.shell().toolbar()->horizontalScrollBar()->maximum(), 0);
}

// Creates a full application object, which the widgets in these tests require; the child processes
// make their own.
QTEST_MAIN(WindowHostTest)
#include "tst_window_host.moc"
