#pragma once

#include <QString>
#include <QVariant>

namespace qv {

// The answer to a MethodCall: success with an optional value, an error with
// code, message and details, or "not implemented".
struct MethodResult {
    enum class Kind { success, error, notImplemented };

    Kind kind = Kind::notImplemented;
    QVariant value;
    QString errorCode;
    QString errorMessage;
    QVariant errorDetails;

    static MethodResult success(const QVariant &value = {});
    static MethodResult error(const QString &code, const QString &message, const QVariant &details = {});
    static MethodResult notImplemented();
};

} // namespace qv
