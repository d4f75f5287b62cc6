/*
 * Polls a condition in a loop, handling events and sleeping briefly between tests; a condition
 * that stays false turns it into a plain timed wait.
 */
#include "tools/screenshots/event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

bool processUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void settle(int ms)
{
    processUntil([] { return false; }, ms);
}
