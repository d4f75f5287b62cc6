#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace qv {

// The keyboard of a modal dialog over the window. While it is the topmost
// dialog: Tab and Shift+Tab cycle among the dialog's controls and never
// leave it; a key aimed at a control behind it goes nowhere and brings the
// focus back into the dialog; Escape asks the dialog to go, wherever the
// focus is; Return or Enter that no control of the dialog took clicks its
// default button, and any other such key stops at the dialog. Released, it
// gives the focus back to where it was when the dialog opened.
class DialogKeyboard : public QObject {
    Q_OBJECT

public:
    // dialog: the widget that covers the window, holding the panel.
    explicit DialogKeyboard(QWidget *dialog);
    ~DialogKeyboard() override;

    void setDefaultButton(QAbstractButton *button);
    // Until the panel gives one of its controls the focus, the dialog holds
    // it, so that no key goes to the control that had it before.
    void holdFocusFor(const QWidget *panel);
    // Moves the focus to the dialog's next or previous control, round and
    // round; the dialog's focusNextPrevChild().
    bool focusNextPrev(bool forwards);
    // Stops acting and gives the focus back.
    void release();

Q_SIGNALS:
    // Escape was pressed.
    void backRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isTopmost() const;
    // Whether a key event for watched would reach something outside the dialog.
    bool isBehind(QObject *watched) const;
    void focusFirstControl();

    QWidget *m_dialog;
    QPointer<QWidget> m_focusBefore;
    QPointer<QAbstractButton> m_defaultButton;
    bool m_released = false;
};

} // namespace qv
