#pragma once

#include <QCoroTask>

#include <chrono>

namespace qv {

// Resumes the awaiting coroutine no sooner than `duration` from now. Qt's
// default coarse timers, QCoro::sleepFor among them, may fire up to 5 % early.
QCoro::Task<> sleepPrecisely(std::chrono::milliseconds duration);

} // namespace qv
