#include "app/widgets/accessibility_exclusion.h"

#include <QAccessibleObject>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace qv {

namespace {

class SilentInterface : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

QList<QPointer<QWidget>> &excludedRoots()
{
    static QList<QPointer<QWidget>> roots;
    return roots;
}

QAccessibleInterface *silentFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    for (const QPointer<QWidget> &root : std::as_const(excludedRoots())) {
        if (root && (root == widget || root->isAncestorOf(widget)))
            return new SilentInterface(widget);
    }
    return nullptr;
}

} // namespace

void excludeFromAccessibility(QWidget *root)
{
    static const bool installed = [] {
        QAccessible::installFactory(silentFactory);
        return true;
    }();
    Q_UNUSED(installed);
    excludedRoots().removeAll(nullptr);
    excludedRoots().append(root);
}

} // namespace qv
