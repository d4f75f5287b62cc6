#pragma once

#include <functional>

// Runs the event loop until done() holds; false when timeoutMs pass first.
bool processUntil(const std::function<bool()> &done, int timeoutMs);
// Runs the event loop for a while, so that queued work and repaints finish.
void settle(int ms = 150);
