#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace qv {

class DialogKeyboard;

// Shows a dialog panel modally over a host widget (the application's root):
// a dark scrim takes every click outside the panel and the panel sits in the
// centre. It is modal for the keyboard too (see DialogKeyboard): while it is
// the topmost overlay, the focus cycles among the panel's controls and no
// key press reaches a control behind it. The overlay deletes itself, and
// the panel with it, when closed, and gives the focus back to where it was.
class ModalOverlay : public QWidget {
    Q_OBJECT

public:
    enum class OutsideClick { cancels, ignored };

    // Takes ownership of panel and shows at once.
    ModalOverlay(QWidget *host, QWidget *panel, OutsideClick outsideClick);

    QWidget *panel() const { return m_panel; }
    // Return or Enter that no control of the panel takes clicks button.
    void setDefaultButton(QAbstractButton *button);

public Q_SLOTS:
    void close();

Q_SIGNALS:
    // Closed by a click outside or by Escape, not by the panel itself.
    void cancelled();
    // Escape was pressed; a panel that ignores outside clicks decides itself.
    void backRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutPanel();
    void cancel();
    void escape();

    QPointer<QWidget> m_host;
    QWidget *m_panel;
    OutsideClick m_outsideClick;
    bool m_closing = false;
    // Made before the overlay shows, so that it sees where the focus was.
    DialogKeyboard *m_keyboard;
};

} // namespace qv
