/*
 * Answers window-control calls: a resize request has its argument checked and goes to
 * resizeWindowToPercent, and other methods are reported as not implemented.
 */
#include "host/window_control_handler.h"

#include "channel/window_control_channel.h"
#include "host/window_resize.h"

#include <QVariantMap>

namespace qv {

namespace {

// Takes a double or float only: an integer 1 is refused, not converted, and a missing key gives an
// invalid variant that fails the same test.
std::optional<double> percentArgument(const QVariant &arguments)
{
    if (arguments.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant percent = arguments.toMap().value(QString(windowControlChannel::percentKey));
    const int type = percent.typeId();
    if (type != QMetaType::Double && type != QMetaType::Float)
        return std::nullopt;
    return percent.toDouble();
}

} // namespace

MethodResult handleWindowControlCall(const MethodCall &call, const QPointer<QWidget> &window)
{
    // Tested before the method's name, so without a window even an unknown method succeeds.
    if (!window)
        return MethodResult::success();
    if (call.method != windowControlChannel::resizeToPercentMethod)
        return MethodResult::notImplemented();
    const std::optional<double> percent = percentArgument(call.arguments);
    if (!percent)
        return MethodResult::error(QStringLiteral("bad_args"), QStringLiteral("percent required"));
    // Returns nothing, so a fraction that gives no usable frame is still answered with success.
    resizeWindowToPercent(window, *percent);
    return MethodResult::success();
}

} // namespace qv
