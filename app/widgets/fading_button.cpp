/*
 * Fades a button between two looks with one animation that runs from 0 to 1. fadeTo keeps the
 * colours shown at that moment as the start, flips the state and restarts the animation; its steps
 * schedule repaints, and paintEvent fetches the blended colours from fillColour and textColour.
 * Once the animation stands still, both return the target look outright, so m_from matters only
 * during a fade.
 */
#include "app/widgets/fading_button.h"

#include "app/theme.h"

#include <QPainter>

namespace qv {

namespace {

constexpr int kFadeMs = 200;
constexpr qreal kRadius = 10;

// Mixes linearly, alpha included: a channel going from 0.0 to 0.8 is at 0.2 when progress is 0.25.
QColor blend(const QColor &from, const QColor &to, qreal progress)
{
    const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

} // namespace

FadingButton::FadingButton(Look onLook, Look offLook, QWidget *parent)
    : QAbstractButton(parent)
    , m_onLook(std::move(onLook))
    , m_offLook(std::move(offLook))
    , m_from(m_offLook)
{
    setFont(theme::font(15, QFont::Bold));
    setCursor(Qt::PointingHandCursor);
    // A click does not take focus; the focus ring is for keyboard users.
    setFocusPolicy(Qt::TabFocus);
    // Has Qt repaint when the pointer enters or leaves, which the underMouse() tint in paintEvent
    // needs.
    setAttribute(Qt::WA_Hover);
    m_fade.setDuration(kFadeMs);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void FadingButton::fadeTo(bool on)
{
    if (on == m_on)
        return;
    // A fade that is under way turns back from where it is.
    m_from = Look{fillColour(), textColour()};
    // Flipped only after m_from is filled, because the colour getters blend towards target(),
    // which follows m_on.
    m_on = on;
    // start() does nothing on a running animation, so without the stop a reversed fade would carry
    // on from the old progress.
    m_fade.stop();
    m_fade.start();
    update();
}

QColor FadingButton::fillColour() const
{
    if (m_fade.state() != QAbstractAnimation::Running)
        return target().fill;
    return blend(m_from.fill, target().fill, m_fade.currentValue().toReal());
}

QColor FadingButton::textColour() const
{
    if (m_fade.state() != QAbstractAnimation::Running)
        return target().text;
    return blend(m_from.text, target().text, m_fade.currentValue().toReal());
}

void FadingButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A hairline keeps the off look visible where the shell's gradient is panel grey too.
    painter.setPen(hasFocus() ? QPen(QColor::fromRgb(theme::seedColour).lighter(130), 1.5)
                              : QPen(theme::withOpacity(0xFFFFFFFF, 0.10), 1.0));
    painter.setBrush(fillColour());
    painter.drawRoundedRect(box, kRadius, kRadius);
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::withOpacity(0xFFFFFFFF, isDown() ? 0.14 : 0.07));
        painter.drawRoundedRect(box, kRadius, kRadius);
    }
    painter.setPen(textColour());
    painter.setFont(font());
    // Plain drawText: no mnemonic processing.
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace qv
