/*
 * Sends window control requests through a MessageEndpoint in the same process and watches what
 * comes out. A request travels over the event loop to the handler set on the channel, and an error
 * answer or a missing handler ends as a log line. The attached endpoint and the log observer are
 * shared by the whole program, so each test sets what it needs and cleanup clears both.
 */
#include "app/native/window_control.h"
#include "channel/message_endpoint.h"
#include "channel/window_control_channel.h"
#include "core/log.h"

#include <QTest>
#include <QVariantMap>

#include <memory>

using namespace qv;

class WindowControlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // The endpoints and the log list captured by reference are locals of the test functions,
        // so neither may stay registered after one returns.
        WindowControl::attach(nullptr);
        setLogObserver({});
    }

    void sendsEachRequestWithoutWaiting();
    void failingAnswersAreLogged();
    void callsWithoutAHostGoNowhere();
};

void WindowControlTest::sendsEachRequestWithoutWaiting()
{
    MessageEndpoint endpoint;
    QList<MethodCall> calls;
    // The channel name is written out here, which pins the name itself and not just the constant.
    endpoint.setHandler(QStringLiteral("qv_editor/window_control"), [&calls](const MethodCall &call) {
        calls.append(call);
        return MethodResult::error(QStringLiteral("bad_args"), QStringLiteral("percent required"));
    });
    WindowControl::attach(&endpoint);

    WindowControl::resizeToPercent(0.5);
    WindowControl::resizeToPercent(0.5);
    // Both calls have returned and the handler has not run: delivery needs the event loop, which
    // the waiting comparison below turns.
    QVERIFY(calls.isEmpty());

    QTRY_COMPARE(calls.size(), 2);
    for (const MethodCall &call : calls) {
        QCOMPARE(call.method, QStringLiteral("resizeToPercent"));
        const QVariantMap arguments = call.arguments.toMap();
        QCOMPARE(arguments.keys(), QStringList{QStringLiteral("percent")});
        QCOMPARE(arguments.value(QStringLiteral("percent")).typeId(), QMetaType::Double);
        QCOMPARE(arguments.value(QStringLiteral("percent")).toDouble(), 0.5);
    }
}

void WindowControlTest::failingAnswersAreLogged()
{
    QStringList log;
    setLogObserver([&log](const QString &line) { log.append(line); });
    MessageEndpoint endpoint;
    WindowControl::attach(&endpoint);

    WindowControl::resizeToPercent(1.0);
    QTRY_COMPARE(log, QStringList{QStringLiteral("[WINDOW] resizeToPercent is not implemented by the host")});

    // The comparisons take the whole log, so each case has to start with an empty one.
    log.clear();
    endpoint.setHandler(QString(windowControlChannel::name), [](const MethodCall &) {
        return MethodResult::error(QStringLiteral("bad_args"), QStringLiteral("percent required"));
    });
    WindowControl::resizeToPercent(1.0);
    QTRY_COMPARE(log, QStringList{QStringLiteral("[WINDOW] resizeToPercent failed: bad_args: percent required")});

    log.clear();
    endpoint.setHandler(QString(windowControlChannel::name),
                        [](const MethodCall &) { return MethodResult::success(); });
    WindowControl::resizeToPercent(1.0);
    // Success gives no event to wait for, so a fixed wait gives a wrong line time to appear.
    QTest::qWait(50);
    QVERIFY(log.isEmpty());
}

void WindowControlTest::callsWithoutAHostGoNowhere()
{
    // No handler on the channel: "not implemented" comes back to nobody.
    MessageEndpoint endpoint;
    std::optional<MethodResult> answer;
    endpoint.send(QString(windowControlChannel::name), MethodCall{QStringLiteral("resizeToPercent"), {}},
                  [&answer](const MethodResult &result) { answer = result; });
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(answer->kind, MethodResult::Kind::notImplemented);

    // An endpoint that goes away before delivery drops the call.
    auto shortLived = std::make_unique<MessageEndpoint>();
    int handled = 0;
    shortLived->setHandler(QString(windowControlChannel::name), [&handled](const MethodCall &) {
        ++handled;
        return MethodResult::success();
    });
    WindowControl::attach(shortLived.get());
    WindowControl::resizeToPercent(0.75);
    WindowControl::attach(nullptr);
    // The first request is still queued when its endpoint is destroyed, and the second finds none
    // attached, so the count stays 0 for both.
    shortLived.reset();
    WindowControl::resizeToPercent(0.75);
    QTest::qWait(50);
    QCOMPARE(handled, 0);
}

QTEST_MAIN(WindowControlTest)
#include "tst_window_control.moc"
