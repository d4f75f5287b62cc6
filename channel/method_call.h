#pragma once

#include <QString>
#include <QVariant>

namespace qv {

// One call on a method channel: a method name and its argument value
// (normally a QVariantMap).
struct MethodCall {
    QString method;
    QVariant arguments;
};

} // namespace qv
