/*
 * An application-wide event filter turns certain key presses on the focused control into the
 * action a mouse would cause. eventFilter() picks out presses sent to an enabled widget with the
 * focus, and actionFor() maps key and control type to a callable. An empty callable means the
 * press goes on untouched, for instance up to a dialog that clicks its default button.
 */
#include "app/keyboard/keyboard_activation.h"

#include "app/keyboard/keys.h"
#include "app/widgets/secondary_click_button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

#include <functional>

namespace qv {

namespace {

// What key asks of control, or nothing when the key means nothing to it.
std::function<void()> actionFor(QWidget *control, const QKeyEvent &key)
{
    if (keys::isEnter(key)) {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            return [button] { button->click(); };
        // With its popup already open the list gives no action, so Enter stays free to pick the
        // entry.
        if (auto *list = qobject_cast<QComboBox *>(control); list && !list->view()->isVisible())
            return [list] { list->showPopup(); };
    } else if (keys::isSecondaryAction(key)) {
        if (auto *button = qobject_cast<SecondaryClickButton *>(control))
            return [button] { button->secondaryClick(); };
    }
    return {};
}

} // namespace

void KeyboardActivation::install()
{
    static QPointer<KeyboardActivation> filter;
    if (!filter)
        filter = new KeyboardActivation(qApp);
}

KeyboardActivation::KeyboardActivation(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool KeyboardActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *control = static_cast<QWidget *>(watched);
    // An unaccepted key press climbs to the parent widgets and passes this filter again for each;
    // the focus test keeps a parent from acting on its child's key.
    if (!control->hasFocus() || !control->isEnabled())
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    const std::function<void()> action = actionFor(control, key);
    if (!action)
        return false;
    event->accept();
    // Repeats of a held key are swallowed without acting, so they reach neither the control nor
    // its parents.
    if (!key.isAutoRepeat())
        action();
    return true;
}

} // namespace qv
