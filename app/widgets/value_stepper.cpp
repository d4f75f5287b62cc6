/*
 * Shows a number between two buttons, placed and painted by hand instead of by a layout object.
 * The button widths come from their size hints, and sizeHint(), valueBox() and placeButtons() each
 * add up the same widths and gaps, so a change of spacing has to reach all three. The buttons are
 * moved on a resize and after new labels, while the number is painted by the stepper itself into
 * the box between them.
 */
#include "app/widgets/value_stepper.h"

#include "app/theme.h"
#include "app/widgets/fitted_text.h"
#include "app/widgets/transpose_button.h"

#include <QPainter>

namespace qv {

ValueStepper::ValueStepper(QWidget *parent)
    : QWidget(parent)
    , m_decrease(new TransposeButton(theme::seedColour, this))
    , m_increase(new TransposeButton(theme::seedColour, this))
{
    // A number scale: down stays on the left in every language.
    setLayoutDirection(Qt::LeftToRight);
}

void ValueStepper::setLabels(const QString &decreaseLabel, const QString &increaseLabel)
{
    m_decrease->setLabel(decreaseLabel);
    m_increase->setLabel(increaseLabel);
    // New labels can change both widths: the parent layout learns of the new size hint, the
    // buttons move at once even if no resize follows, and the number is repainted at its shifted
    // place.
    updateGeometry();
    placeButtons();
    update();
}

void ValueStepper::setValue(qint64 value)
{
    if (value == m_value)
        return;
    m_value = value;
    update(valueBox());
}

void ValueStepper::setDecreaseAction(std::function<void()> action)
{
    m_decrease->setAction(std::move(action));
}

void ValueStepper::setIncreaseAction(std::function<void()> action)
{
    m_increase->setAction(std::move(action));
}

QSize ValueStepper::sizeHint() const
{
    return {m_decrease->sizeHint().width() + gap + valueBoxWidth + gap + m_increase->sizeHint().width(), 36};
}

QRect ValueStepper::valueBox() const
{
    return {m_decrease->sizeHint().width() + gap, 0, valueBoxWidth, height()};
}

void ValueStepper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void ValueStepper::placeButtons()
{
    const int decreaseWidth = m_decrease->sizeHint().width();
    m_decrease->setGeometry(0, 0, decreaseWidth, height());
    m_increase->setGeometry(decreaseWidth + gap + valueBoxWidth + gap, 0, m_increase->sizeHint().width(), height());
}

void ValueStepper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    drawFittedText(painter, valueBox(), QString::number(m_value), theme::font(36, QFont::Bold));
}

} // namespace qv
