/*
 * Maps steps to points on a horizontal track and back, and turns mouse and key input into
 * dragged() and dragEnded(). Mouse drags go through dragTo() and key steps through stepTo(); both
 * store the position, repaint and emit dragged(), while setPosition() moves the handle silently.
 * m_dragging and m_steppingKey record which input is under way, and a mouse press takes over from
 * a key step. The value label is a child of the window, so its place is worked out again when the
 * slider moves or resizes.
 */
#include "app/widgets/step_slider.h"

#include "app/theme.h"
#include "app/widgets/fitted_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr qreal trackHeight = 4;
constexpr int labelWidth = 34;
constexpr int labelHeight = 26;
constexpr int labelLift = 6; // between the label's tip and the handle

// The value label: a seed-coloured tag above the handle, drawn on the
// slider's window so that it may stand above the slider's own row.
class ValueLabel : public QWidget {
public:
    explicit ValueLabel(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        resize(labelWidth, labelHeight);
    }

    void setText(const QString &text)
    {
        m_text = text;
        update();
    }
    const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The lowest 5 pixels are left for the tip. The tip starts half a pixel inside the box, so
        // the united shape has no seam.
        const QRectF box(0, 0, width(), height() - 5);
        QPainterPath tag;
        tag.addRoundedRect(box, 7, 7);
        QPainterPath tip;
        tip.moveTo(box.center().x() - 5, box.bottom() - 0.5);
        tip.lineTo(box.center().x(), height());
        tip.lineTo(box.center().x() + 5, box.bottom() - 0.5);
        tip.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(theme::seedColour));
        painter.drawPath(tag.united(tip));
        painter.setPen(QColor::fromRgb(theme::pageBackground));
        drawFittedText(painter, box.adjusted(3, 0, -3, 0), m_text, theme::font(13, QFont::DemiBold));
    }

private:
    QString m_text;
};

} // namespace

// The maximum is at least one above the minimum, so pointFor() never divides by zero: 3 to 3
// becomes 3 to 4.
StepSlider::StepSlider(int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(std::max(minimum + 1, maximum))
    , m_position(minimum)
{
    // A click does not take focus; the focus ring is for keyboard users.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A number scale: the lowest step stays on the left in every language.
    setLayoutDirection(Qt::LeftToRight);
}

// The value label belongs to the window; it goes with the slider.
StepSlider::~StepSlider()
{
    // If the window has already deleted the label, the QPointer is null and this does nothing.
    delete m_valueLabel;
}

QSize StepSlider::sizeHint() const
{
    // The height of 32 just holds the halo drawn during a drag, whose radius is 9 + 7 = 16.
    return {160, 32};
}

void StepSlider::setPosition(double position)
{
    if (position == m_position)
        return;
    m_position = position;
    placeValueLabel();
    update();
}

QString StepSlider::valueLabelText() const
{
    return QString::number(std::llround(m_position));
}

// The margin keeps the handle inside the widget at both ends. At width 160 and steps 0 to 10, left
// is 10 and the span 140, so value 5 lies at x = 80. valueAt() must use the same margin and span.
QPointF StepSlider::pointFor(double value) const
{
    const qreal left = handleRadius + 1;
    const qreal span = std::max<qreal>(1, width() - 2 * left);
    const double clamped = std::clamp(value, double(m_minimum), double(m_maximum));
    return {left + span * (clamped - m_minimum) / (m_maximum - m_minimum), height() / 2.0};
}

// The inverse of pointFor(), rounded: in the same example x = 90 gives 80 / 140 of the range,
// 5.71, so step 6. Points beyond the track give its ends.
double StepSlider::valueAt(qreal x) const
{
    const qreal left = handleRadius + 1;
    const qreal span = std::max<qreal>(1, width() - 2 * left);
    const double fraction = std::clamp((x - left) / span, 0.0, 1.0);
    // Whole steps only, like a slider with one division per step.
    return double(std::lround(m_minimum + fraction * (m_maximum - m_minimum)));
}

void StepSlider::dragTo(qreal x)
{
    const double value = valueAt(x);
    if (value == m_position)
        return;
    m_position = value;
    placeValueLabel();
    update();
    Q_EMIT dragged(m_position);
}

// Leaves the value label alone: it shows only during a mouse drag, when keyPressEvent() takes no
// keys.
void StepSlider::stepTo(double value)
{
    if (value == m_position)
        return;
    m_position = value;
    update();
    Q_EMIT dragged(m_position);
}

std::optional<double> StepSlider::positionForKey(int key) const
{
    // A position set from outside may lie between steps; rounding first makes Right go from 2.4 to
    // 3.
    const double step = std::round(m_position);
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down: return std::max<double>(m_minimum, step - 1);
    case Qt::Key_Right:
    case Qt::Key_Up: return std::min<double>(m_maximum, step + 1);
    case Qt::Key_Home: return m_minimum;
    case Qt::Key_End: return m_maximum;
    default: return std::nullopt;
    }
}

void StepSlider::keyPressEvent(QKeyEvent *event)
{
    const std::optional<double> target = positionForKey(event->key());
    // The keypad modifier is allowed, so the keypad's arrows work as well.
    if (!target || m_dragging || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key keeps stepping; the value goes out once, when it is let go.
    m_steppingKey = event->key();
    // At an end of the scale this changes nothing, yet letting the key go still emits dragEnded().
    stepTo(*target);
}

void StepSlider::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_steppingKey || event->key() != *m_steppingKey) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // Auto-repeat can send releases while the key is still held; they do not end the step.
    if (event->isAutoRepeat())
        return;
    m_steppingKey.reset();
    Q_EMIT dragEnded(m_position);
}

void StepSlider::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The key is let go elsewhere; the step it made still goes out.
    if (m_steppingKey) {
        // Cleared before the signal, so the key's later release does not report the end again.
        m_steppingKey.reset();
        Q_EMIT dragEnded(m_position);
    }
}

void StepSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_dragging = true;
    // The key step gets no end of its own; the mouse release reports the one dragEnded().
    m_steppingKey.reset();
    // The slider may have moved to another window since the last drag; the label is then made anew
    // there.
    if (!m_valueLabel || m_valueLabel->parentWidget() != window()) {
        delete m_valueLabel;
        m_valueLabel = new ValueLabel(window());
    }
    // Needed here because dragTo() returns early when the press lands on the current step.
    placeValueLabel();
    m_valueLabel->show();
    m_valueLabel->raise();
    dragTo(event->position().x());
    // Draws the halo even if the value did not change.
    update();
}

void StepSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    event->accept();
    dragTo(event->position().x());
}

void StepSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    dragTo(event->position().x());
    // Cleared before dragEnded(), so its receivers see isDragging() as false.
    m_dragging = false;
    if (m_valueLabel)
        m_valueLabel->hide();
    update();
    Q_EMIT dragEnded(m_position);
}

void StepSlider::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeValueLabel();
}

void StepSlider::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeValueLabel();
}

void StepSlider::placeValueLabel()
{
    // The cast holds because mousePressEvent() alone sets the pointer, and to a ValueLabel.
    auto *label = static_cast<ValueLabel *>(m_valueLabel.data());
    if (!label || label->parentWidget() != window())
        return;
    label->setText(valueLabelText());
    const QPointF handle = pointFor(m_position);
    const QPoint onWindow = mapTo(window(), QPoint(int(std::lround(handle.x())), int(std::lround(handle.y()))));
    // The tip ends 9 + 6 = 15 above the handle's centre, which is 6 above its edge.
    label->move(onWindow.x() - label->width() / 2, onWindow.y() - int(handleRadius) - labelLift - label->height());
}

void StepSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF start = pointFor(m_minimum);
    const QPointF end = pointFor(m_maximum);
    const QPointF handle = pointFor(m_position);
    const qreal y = height() / 2.0;

    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::withOpacity(theme::seedColour, 0.28));
    painter.drawRoundedRect(QRectF(start.x(), y - trackHeight / 2, end.x() - start.x(), trackHeight), 2, 2);
    painter.setBrush(QColor::fromRgb(theme::seedColour));
    painter.drawRoundedRect(QRectF(start.x(), y - trackHeight / 2 - 1, handle.x() - start.x(), trackHeight + 2), 3, 3);

    // One faint mark per step, like a discrete slider.
    for (int step = m_minimum; step <= m_maximum; ++step) {
        const QPointF mark = pointFor(step);
        // Marks on the filled part take the page colour, since the seed colour would vanish there.
        painter.setBrush(step <= m_position ? theme::withOpacity(theme::pageBackground, 0.45)
                                            : theme::withOpacity(theme::seedColour, 0.6));
        painter.drawEllipse(mark, 1.0, 1.0);
    }

    if (m_dragging) {
        painter.setBrush(theme::withOpacity(theme::seedColour, 0.18));
        painter.drawEllipse(handle, handleRadius + 7, handleRadius + 7);
    }
    painter.setBrush(QColor::fromRgb(theme::seedColour));
    painter.drawEllipse(handle, handleRadius, handleRadius);
}

} // namespace qv
