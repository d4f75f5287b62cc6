/*
 * Builds each kind of MethodResult; fields that do not belong to the kind keep their defaults, so
 * read kind first.
 */
#include "channel/method_result.h"

namespace qv {

MethodResult MethodResult::success(const QVariant &value)
{
    MethodResult result;
    result.kind = Kind::success;
    result.value = value;
    return result;
}

MethodResult MethodResult::error(const QString &code, const QString &message, const QVariant &details)
{
    MethodResult result;
    result.kind = Kind::error;
    result.errorCode = code;
    result.errorMessage = message;
    result.errorDetails = details;
    return result;
}

MethodResult MethodResult::notImplemented()
{
    // A default MethodResult already has this kind.
    return {};
}

} // namespace qv
