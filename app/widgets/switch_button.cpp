/*
 * Draws a checkable QAbstractButton as a sliding switch. The base class does the toggling, and
 * paintEvent() derives the whole picture from the checked, enabled and layout-direction states, so
 * no state is kept here.
 */
#include "app/widgets/switch_button.h"

#include "app/theme.h"

#include <QPainter>

namespace qv {

SwitchButton::SwitchButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwitchButton::sizeHint() const
{
    return {46, 26};
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);

    // The inset of 1 leaves room for the outer half of the 1.5 wide outline.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    painter.setPen(isChecked() ? Qt::NoPen : QPen(theme::dimText(), 1.5));
    painter.setBrush(isChecked() ? QColor::fromRgb(theme::seedColour) : QColor::fromRgb(theme::panelGrey));
    painter.drawRoundedRect(track, radius, radius);

    // At the hinted height of 26 the track is 24 high, so the thumb is 18 across when on and 14
    // when off.
    const qreal thumb = isChecked() ? track.height() - 6 : track.height() - 10;
    // On is the end of the track: its left end in a right-to-left layout.
    const bool atRight = isChecked() != isRightToLeft();
    const qreal centreX = atRight ? track.right() - radius : track.left() + radius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? QColor::fromRgb(theme::pageBackground) : theme::dimText());
    painter.drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);
}

} // namespace qv
