#pragma once

#include "channel/method_call.h"
#include "channel/method_result.h"

#include <QPointer>
#include <QWidget>

namespace qv {

// Answers one call on the window-control channel for window, which it holds
// weakly: once the window is gone every call succeeds without effect.
MethodResult handleWindowControlCall(const MethodCall &call, const QPointer<QWidget> &window);

} // namespace qv
