#pragma once

#include <QObject>

namespace qv {

// Acts on the control that has the keyboard focus, as a click would: Return
// and Enter click a button or open a closed list, as Space does; the Menu
// key and Shift+F10 run a button's secondary click. A held key acts once.
// One filter serves the whole application.
class KeyboardActivation : public QObject {
    Q_OBJECT

public:
    // Installs the application's filter once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardActivation(QObject *parent);
};

} // namespace qv
