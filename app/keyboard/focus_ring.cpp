/*
 * An event filter on the application keeps two facts, the focused control that may carry a ring
 * and whether the keyboard was used last, and draws a frame over that control while both call for
 * it. Focus events go through follow() to set the target; key, mouse and touch events flip the
 * keyboard flag. Both paths end in update(), the one place that creates, moves, shows or hides the
 * ring. The ring widget is a child of its target, so it dies with it, and the weak pointers then
 * read null.
 */
#include "app/keyboard/focus_ring.h"

#include "app/theme.h"
#include "app/widgets/modal_overlay.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The radius is in the widget's own units and stretches with the page; the two widths are in
// device pixels, and the edge lies once on each side of the core.
constexpr qreal kRadius = 6;
constexpr qreal kCoreWidth = 2;
constexpr qreal kEdgeWidth = 2;

class RingWidget : public QWidget {
public:
    explicit RingWidget(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("focusRing"));
        // Clicks pass through to the control underneath, and the ring takes no focus away from it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Cosmetic pens keep their widths in pixels on a stretched page; the
        // ring lies just inside the control, so nothing around it clips it.
        const qreal halfWidth = kCoreWidth / 2 + kEdgeWidth;
        const QTransform toDevice = painter.deviceTransform();
        // Half the outer pen, 2 / 2 + 2 = 3 pixels, is turned into widget units: at a scale of 2
        // the path moves in by 1.5. The floor of 0.01 avoids a division by zero.
        const qreal insetX = halfWidth / std::max(0.01, std::abs(toDevice.m11()));
        const qreal insetY = halfWidth / std::max(0.01, std::abs(toDevice.m22()));
        QPainterPath ring;
        ring.addRoundedRect(QRectF(rect()).adjusted(insetX, insetY, -insetX, -insetY), kRadius, kRadius);
        // The dark stroke is 2 + 2 * 2 = 6 pixels wide; the white one, painted second over its
        // middle, leaves 2 dark pixels on either side.
        QPen edge(QColor::fromRgb(theme::pageBackground), kCoreWidth + 2 * kEdgeWidth);
        edge.setCosmetic(true);
        painter.strokePath(ring, edge);
        QPen core(Qt::white, kCoreWidth);
        core.setCosmetic(true);
        painter.strokePath(ring, core);
    }
};

// Controls get a ring; views, lists and the dialogs' scrim only hold the
// focus for their content.
bool takesRing(const QWidget *widget)
{
    return widget->parentWidget() && !widget->isWindow() && (widget->focusPolicy() & Qt::TabFocus)
           && !qobject_cast<const QAbstractScrollArea *>(widget) && !qobject_cast<const ModalOverlay *>(widget);
}

} // namespace

FocusRing *FocusRing::install()
{
    // The application owns the ring; if it goes away with it, the pointer turns null and the next
    // call makes a new one.
    static QPointer<FocusRing> ring;
    if (!ring)
        ring = new FocusRing(qApp);
    return ring;
}

FocusRing::FocusRing(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

QWidget *FocusRing::shownAround() const
{
    return m_ring && m_ring->isVisible() ? m_target.data() : nullptr;
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!m_keyboardInUse) {
            m_keyboardInUse = true;
            update();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (m_keyboardInUse) {
            m_keyboardInUse = false;
            update();
        }
        break;
    case QEvent::FocusIn:
        if (watched->isWidgetType())
            follow(static_cast<QWidget *>(watched));
        break;
    case QEvent::FocusOut:
        if (watched == m_target)
            follow(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (watched == m_target)
            update();
        break;
    default: break;
    }
    // The filter just watches: false lets the event go on to its receiver.
    return false;
}

void FocusRing::follow(QWidget *target)
{
    // A widget that takes no ring clears the target too, so the old ring disappears when, say, a
    // list gets the focus.
    m_target = target && takesRing(target) ? target : nullptr;
    update();
}

void FocusRing::update()
{
    QWidget *target = m_target;
    const bool shown = m_keyboardInUse && target && target->isVisible() && target->isEnabled();
    if (!shown) {
        if (m_ring)
            m_ring->hide();
        return;
    }
    // A child of the control: drawn over it, and under whatever lies over
    // it (a black key over a white one).
    if (!m_ring)
        m_ring = new RingWidget(target);
    else if (m_ring->parentWidget() != target)
        m_ring->setParent(target);
    // setParent() hides a widget, so show() must follow a change of control; raise() puts the ring
    // above the control's own children.
    m_ring->setGeometry(target->rect());
    m_ring->raise();
    m_ring->show();
    m_ring->update();
}

} // namespace qv
