#pragma once

#include <QWidget>

#include <functional>

namespace qv {

class TransposeButton;

// A decrease button, the value in a box 60 wide (white, 36 bold, scaled down
// to fit) and an increase button, 20 apart; a missing action disables its
// button.
class ValueStepper : public QWidget {
    Q_OBJECT

public:
    static constexpr int gap = 20;
    static constexpr int valueBoxWidth = 60;

    explicit ValueStepper(QWidget *parent = nullptr);

    void setLabels(const QString &decreaseLabel, const QString &increaseLabel);

    void setValue(qint64 value);
    qint64 value() const { return m_value; }
    void setDecreaseAction(std::function<void()> action);
    void setIncreaseAction(std::function<void()> action);

    TransposeButton *decreaseButton() const { return m_decrease; }
    TransposeButton *increaseButton() const { return m_increase; }
    // Where the value is drawn, in the stepper's coordinates.
    QRect valueBox() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Each button as wide as its label; the value box between them.
    void placeButtons();

    TransposeButton *m_decrease;
    TransposeButton *m_increase;
    qint64 m_value = 0;
};

} // namespace qv
