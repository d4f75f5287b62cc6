// Preloaded (LD_PRELOAD) into a Qt program by bench_startup. Without any
// change to the program it writes to standard error, as lines
// "qv-bench <event> <steady clock in ns>":
//   application  when a Q(Core)Application is constructed;
//   first-frame  when the first top-level window has handled its first
//                expose, that is, has painted and flushed its first frame.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

void stamp(const char *event)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "qv-bench %s %lld\n", event,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

class FirstFrameFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Expose)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !window->isTopLevel() || !window->isExposed())
            return false;
        // Deliver the expose now, so that the stamp follows the painted frame;
        // the filter lets this second pass through.
        m_seen = true;
        QCoreApplication::sendEvent(window, event);
        stamp("first-frame");
        return true;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    stamp("application");
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstFrameFilter(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
