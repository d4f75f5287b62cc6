/*
 * Draws one piano key from a state and a value. setState() stores both and asks for a repaint;
 * paintEvent() then works out the fill, the label and its colour afresh from them and from the
 * key's fixed white or black kind. Clicks are the base class's work; the painting reads only
 * isDown() from it.
 */
#include "app/widgets/piano_key.h"

#include "app/theme.h"
#include "app/widgets/fitted_text.h"

#include <QPainter>

namespace qv {

namespace {
constexpr QRgb whiteKeyLabel = 0xFF14161A;
constexpr QRgb blackKeyLabel = 0xFFE0E0E0;
// The label sits centred at the bottom, this far above the key's lower edge.
constexpr qreal labelLift = 6;
constexpr qreal labelHeight = 16;
constexpr qreal labelMargin = 3;
} // namespace

PianoKey::PianoKey(bool isWhite, QWidget *parent)
    : SecondaryClickButton(parent)
    , m_isWhite(isWhite)
{
}

void PianoKey::setState(qint64 stat, qint64 value)
{
    // The keyboard calls this for all twelve keys on each refresh, so unchanged keys must not
    // repaint.
    if (stat == m_stat && value == m_value)
        return;
    m_stat = stat;
    m_value = value;
    update();
}

QColor PianoKey::fillColour() const
{
    if (isLit())
        return QColor::fromRgb(theme::activeRed);
    return QColor::fromRgb(m_isWhite ? theme::keyLight : theme::keyDark);
}

QColor PianoKey::labelColour() const
{
    if (isLit())
        return Qt::white;
    return QColor::fromRgb(m_isWhite ? whiteKeyLabel : blackKeyLabel);
}

void PianoKey::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal depth = m_isWhite ? whiteShadowDepth : blackShadowDepth;
    const qreal radius = m_isWhite ? 7 : 5;
    // The body gives up depth at the bottom for the shadow, which is the same shape moved down: a
    // white key 100 high has its body at 0 to 99 and its shadow at 1 to 100.
    const QRectF body = QRectF(rect()).adjusted(0, 0, 0, -depth);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, m_isWhite ? 90 : 150));
    painter.drawRoundedRect(body.translated(0, depth), radius, radius);

    QColor fill = fillColour();
    // Only an unlit white key darkens when pressed; black and lit keys lighten.
    if (isDown())
        fill = m_isWhite && !isLit() ? fill.darker(110) : fill.lighter(125);
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);
    if (!m_isWhite && !isLit()) {
        // A faint top light so that black keys read as raised.
        QLinearGradient sheen(body.topLeft(), body.bottomLeft());
        sheen.setColorAt(0, QColor(255, 255, 255, 28));
        sheen.setColorAt(0.6, QColor(255, 255, 255, 0));
        painter.setBrush(sheen);
        painter.drawRoundedRect(body, radius, radius);
    }

    painter.setPen(labelColour());
    // With the body's bottom at 99 the box runs from 77 to 93.
    const QRectF labelBox(body.left() + labelMargin, body.bottom() - labelLift - labelHeight,
                          body.width() - 2 * labelMargin, labelHeight);
    drawFittedText(painter, labelBox, label(), theme::font(11, QFont::DemiBold), Qt::AlignHCenter | Qt::AlignBottom);
}

} // namespace qv
