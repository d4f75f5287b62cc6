#include "app/widgets/preset_button.h"

#include "app/theme.h"
#include "app/widgets/fitted_text.h"
#include "core/state/app_state.h"

#include <QPainter>
#include <QTimer>

#include <memory>

namespace qv {

namespace {
// Inner margin of the button in its cell, and of the name in the button.
constexpr qreal cellMarginX = 3;
constexpr qreal cellMarginY = 1;
constexpr qreal nameMargin = 6;
constexpr qreal radius = 10;
} // namespace

PresetButton::PresetButton(AppState &appState, int presetIndex, QWidget *parent)
    : SecondaryClickButton(parent)
    , m_appState(appState)
    , m_presetIndex(presetIndex)
{
    connect(&m_appState, &AppState::changed, this, &PresetButton::refresh);
    // Held for the button's whole life; Qt drops it when the button goes.
    connect(&m_appState, &AppState::presetActivationFailures, this, &PresetButton::onActivationFailure);
}

void PresetButton::setPresetIndex(int presetIndex)
{
    if (presetIndex == m_presetIndex)
        return;
    m_presetIndex = presetIndex;
    refresh();
}

void PresetButton::refresh()
{
    const QString shownText = text();
    const QColor shownColour = colour();
    if (shownText == m_shownText && shownColour == m_shownColour)
        return;
    m_shownText = shownText;
    m_shownColour = shownColour;
    update();
}

QString PresetButton::text() const
{
    if (m_presetIndex < 0 || m_presetIndex >= int(m_appState.presets().size()))
        return {};
    return m_appState.presets()[m_presetIndex].name;
}

QColor PresetButton::colour() const
{
    const bool active = m_presetIndex >= 0 && m_presetIndex < int(m_appState.presets().size())
                        && m_appState.presets()[m_presetIndex].stat == 1;
    return QColor::fromRgb(active || isFlashing() ? theme::activeRed : theme::inactiveGrey);
}

void PresetButton::onActivationFailure(int presetIndex)
{
    // The index shown when the event arrives decides, not the one at the click.
    if (presetIndex == m_presetIndex)
        startFlash();
}

void PresetButton::startFlash()
{
    // Each failure runs its own flash; a second one runs alongside the first.
    // The timer is the button's child: when the button goes, the flash stops.
    // Each wait is its own 150 ms from the step before it (a periodic timer
    // would shorten the phase after a late tick); precise, since a coarse
    // timer may fire up to 5 % early.
    auto *timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    timer->setInterval(flashPhaseMs);
    auto lit = std::make_shared<bool>(false);
    auto phase = std::make_shared<int>(0);
    setLit(*lit, true);
    connect(timer, &QTimer::timeout, this, [this, timer, lit, phase] {
        ++*phase;
        if (*phase >= 2 * flashCount) {
            // The unlit wait after the last lit phase is over.
            timer->deleteLater();
            return;
        }
        setLit(*lit, *phase % 2 == 0);
        timer->start();
    });
    timer->start();
}

void PresetButton::setLit(bool &lit, bool on)
{
    if (lit == on)
        return;
    const bool before = isFlashing();
    lit = on;
    m_litFlashes += on ? 1 : -1;
    if (isFlashing() != before)
        Q_EMIT flashingChanged(isFlashing());
    refresh();
}

void PresetButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(cellMarginX, cellMarginY, -cellMarginX, -cellMarginY);
    QColor fill = colour();
    if (isDown())
        fill = fill.darker(115);
    else if (underMouse())
        fill = fill.lighter(108);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);

    painter.setPen(QColor::fromRgb(theme::keyLight));
    drawFittedText(painter, body.adjusted(nameMargin, 0, -nameMargin, 0), text(), theme::font(13, QFont::DemiBold));
}

} // namespace qv
