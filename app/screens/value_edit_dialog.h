#pragma once

#include <QCoroTask>
#include <QFrame>

#include <array>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace qv {

class AppState;
class DialogButtonRow;

// Sets one button's value on a keypad: up to two digits and a sign, shown
// as they will be saved. "Save" hands the shown value to
// AppState::setButtonValue and closes once that has completed; "Cancel" or
// a click outside sends nothing. Typed keys work as the keypad's: the
// digits (Arabic-Indic and Persian ones too; the display keeps 0 … 9), "-"
// and "+" flip the sign, Backspace and Delete clear, Enter saves and Escape
// cancels (Enter on a focused key or button presses that instead).
class ValueEditDialog : public QFrame {
    Q_OBJECT

public:
    static constexpr int maximumWidth = 260;

    ValueEditDialog(AppState &appState, int buttonIndex, qint64 startingValue, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static ValueEditDialog *open(QWidget *host, AppState &appState, int buttonIndex, qint64 startingValue);

    int buttonIndex() const { return m_buttonIndex; }
    qint64 startingValue() const { return m_startingValue; }
    const QString &typedDigits() const { return m_typed; }
    bool isNegative() const { return m_negative; }

    // The keypad's operations.
    void pressDigit(int digit);
    void toggleSign();
    void clear();
    // What the display shows, and the number that "Save" passes.
    QString displayValue() const;
    qint64 valueToSave() const;

    // The key labelled text ("0" … "9", "-", "+"), or null.
    QPushButton *key(const QString &text) const;
    QAbstractButton *clearButton() const { return m_clear; }
    QLabel *display() const { return m_display; }
    DialogButtonRow *buttons() const { return m_buttons; }

Q_SIGNALS:
    // Cancel was chosen, or the save has completed; the overlay closes on it.
    void finished();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCoro::Task<void> save();
    bool displaysNegative() const;
    void redraw();

    AppState &m_appState;
    int m_buttonIndex;
    qint64 m_startingValue;
    QString m_typed;
    bool m_negative;
    bool m_saving = false;
    QLabel *m_display;
    QAbstractButton *m_clear;
    std::array<QPushButton *, 12> m_keys{};
    DialogButtonRow *m_buttons;
};

} // namespace qv
