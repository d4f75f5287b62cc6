#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace qv {

// A horizontal slider over whole steps from minimum to maximum. While the
// user drags it shows the value in a label above the handle and reports each
// new position; when the drag ends it reports the end once. A click on the
// track is a drag that ends at once. From the keyboard the arrow keys move
// it one step and Home and End to its ends; each key press is a drag that
// ends when the key is let go. It sends nothing itself.
class StepSlider : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal handleRadius = 9;

    StepSlider(int minimum, int maximum, QWidget *parent = nullptr);
    ~StepSlider() override;

    // Moves the handle without reporting anything (the position is clamped
    // for drawing only).
    void setPosition(double position);
    double position() const { return m_position; }
    bool isDragging() const { return m_dragging; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // Where the handle's centre is for a value, in the slider's coordinates.
    QPointF pointFor(double value) const;
    // The label shown above the handle while dragging, or null.
    QWidget *valueLabel() const { return m_valueLabel; }
    QString valueLabelText() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void dragged(double position);
    void dragEnded(double position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double valueAt(qreal x) const;
    void dragTo(qreal x);
    void stepTo(double value);
    // The position a key moves to, or none for a key the slider does not take.
    std::optional<double> positionForKey(int key) const;
    void placeValueLabel();

    int m_minimum;
    int m_maximum;
    double m_position;
    bool m_dragging = false;
    // The key whose press moved the slider, until it is let go.
    std::optional<int> m_steppingKey;
    QPointer<QWidget> m_valueLabel;
};

} // namespace qv
