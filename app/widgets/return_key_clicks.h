#pragma once

#include <QObject>

namespace qv {

// Return and Enter click the button that has the keyboard focus, as Space
// does; Qt's own buttons take only Space. One filter serves the whole
// application.
class ReturnKeyClicks : public QObject {
    Q_OBJECT

public:
    // Installs the application's filter once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ReturnKeyClicks(QObject *parent);
};

} // namespace qv
