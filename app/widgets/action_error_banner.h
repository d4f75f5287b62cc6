#pragma once

#include <QString>
#include <QWidget>

namespace qv {

class AppState;

// A band 20 high that shows AppState's action error in red; empty but the
// same height when there is none, so that nothing below it moves.
class ActionErrorBanner : public QWidget {
    Q_OBJECT

public:
    explicit ActionErrorBanner(AppState &appState, QWidget *parent = nullptr);

    // The message shown, empty when none.
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Repaints only when the message changes: the state changes far more often.
    void refresh();

    AppState &m_appState;
    QString m_shownText;
};

} // namespace qv
