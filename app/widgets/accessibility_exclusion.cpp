/*
 * Registers a factory that answers for widgets with a stub interface. Qt asks the factory
 * installed last first, so the stub comes before the interfaces Qt would otherwise supply.
 */
#include "app/widgets/accessibility_exclusion.h"

#include <QAccessibleObject>
#include <QWidget>

namespace qv {

namespace {

class SilentInterface : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    // No parent and no children: the stub cannot be used to climb or descend to other widgets.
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

QAccessibleInterface *silentFactory(const QString &, QObject *object)
{
    // Widgets are often made without a parent and placed later, so the
    // whole program is silenced rather than one subtree.
    auto *widget = qobject_cast<QWidget *>(object);
    // Null for an object that is not a widget lets Qt go on to its other factories.
    return widget ? new SilentInterface(widget) : nullptr;
}

} // namespace

void excludeFromAccessibility()
{
    // The static's initialiser runs once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(silentFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace qv
