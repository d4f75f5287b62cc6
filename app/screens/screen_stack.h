#pragma once

#include <QStackedWidget>

namespace qv {

// The application's screens: the main shell at the bottom and full-screen
// pages pushed over it. Screens below keep running while covered.
class ScreenStack : public QStackedWidget {
    Q_OBJECT

public:
    using QStackedWidget::QStackedWidget;

    // Shows screen on top; the stack owns it.
    void push(QWidget *screen);
    // Removes screen (wherever it is) and deletes it later; the one below
    // shows again.
    void remove(QWidget *screen);
    QWidget *top() const;
};

} // namespace qv
