#include "app/widgets/dropdown.h"

#include "app/theme.h"
#include "app/widgets/dropdown_item_delegate.h"
#include "app/widgets/isolated_text.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace qv {

namespace {

constexpr int kRadius = 10;
constexpr int kSideMargin = 12;
constexpr int kArrowWidth = 10;
constexpr int kArrowGap = 8;
// Space kept between an open list and the canvas's edges.
constexpr qreal kCanvasMargin = 8;

} // namespace

Dropdown::Dropdown(QWidget *parent)
    : QComboBox(parent)
{
    setFontPixelSize(15);
    setCursor(Qt::PointingHandCursor);
    // A click opens the list without taking focus; the focus ring is for keyboard users.
    setFocusPolicy(Qt::TabFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setItemDelegate(new DropdownItemDelegate(this));
    QPalette palette = this->palette();
    for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor::fromRgb(theme::panelGrey));
    setPalette(palette);
    setEnabled(false);
    connect(this, &QComboBox::activated, this, &Dropdown::choose);
}

void Dropdown::setItems(const QList<DropdownItem> &items)
{
    if (items == this->items())
        return;
    if (count() == items.size()) {
        // Same length: rename in place so that an open list stays as it is.
        for (int i = 0; i < items.size(); ++i) {
            setItemText(i, items[i].text);
            setItemData(i, items[i].value);
        }
    } else {
        clear();
        for (const DropdownItem &item : items)
            addItem(item.text, item.value);
    }
    showRequestedValue();
    updateGeometry();
}

void Dropdown::setValue(std::optional<int> value)
{
    m_requestedValue = value;
    showRequestedValue();
}

void Dropdown::setPlaceholder(const QString &text)
{
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    update();
}

void Dropdown::setAction(std::function<void(int)> action)
{
    m_action = std::move(action);
    const bool enabled = bool(m_action);
    if (enabled == isEnabled())
        return;
    if (!enabled)
        hidePopup();
    setEnabled(enabled);
}

void Dropdown::setFontPixelSize(int pixelSize)
{
    setFont(theme::font(pixelSize));
    updateGeometry();
}

std::optional<int> Dropdown::value() const
{
    const int index = currentIndex();
    if (index < 0)
        return std::nullopt;
    return itemData(index).toInt();
}

QList<DropdownItem> Dropdown::items() const
{
    QList<DropdownItem> items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append({itemText(i), itemData(i).toInt()});
    return items;
}

QSize Dropdown::sizeHint() const
{
    int textWidth = fontMetrics().horizontalAdvance(m_placeholder);
    for (int i = 0; i < count(); ++i)
        textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(itemText(i)));
    return {2 * kSideMargin + textWidth + kArrowGap + kArrowWidth, std::max(40, fontMetrics().height() + 16)};
}

QSize Dropdown::minimumSizeHint() const
{
    return {2 * kSideMargin + kArrowGap + kArrowWidth, fontMetrics().height() + 8};
}

void Dropdown::showPopup()
{
    // The list opens under a pointer that has not moved: until it does, the
    // item under it is not the user's choice, whatever the list's placement.
    m_stillPointer = QCursor::pos();
    view()->viewport()->installEventFilter(this);
    QComboBox::showPopup();
    fitPopupIntoCanvas();
    view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
    view()->scrollTo(view()->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void Dropdown::fitPopupIntoCanvas()
{
    // The list is placed for the screen; on a page canvas it must fit the
    // canvas instead, or its lower items would be cut off by the view.
    QGraphicsProxyWidget *proxy = view()->window()->graphicsProxyWidget();
    if (!proxy || !proxy->scene())
        return;
    const QRectF canvas = proxy->scene()->sceneRect().adjusted(0, kCanvasMargin, 0, -kCanvasMargin);
    QRectF list = proxy->sceneBoundingRect();
    if (canvas.contains(list))
        return;
    list.setHeight(std::min(list.height(), canvas.height()));
    list.moveTop(std::clamp(list.top(), canvas.top(), canvas.bottom() - list.height()));
    proxy->setGeometry(proxy->mapRectToParent(proxy->mapRectFromScene(list)));
}

bool Dropdown::isStillPointer(const QEvent *event) const
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove: return true;
    case QEvent::MouseMove: {
        // The event's own position is mapped back from the list's place in
        // the scene, so it moves with the list: ask where the pointer is.
        constexpr int kJitter = 2;
        return (QCursor::pos() - *m_stillPointer).manhattanLength() <= kJitter;
    }
    default: return false;
    }
}

bool Dropdown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view()->viewport() || !m_stillPointer)
        return QComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Hide) {
        m_stillPointer.reset();
    } else if (isStillPointer(event)) {
        return true;
    } else if (event->type() == QEvent::MouseMove) {
        m_stillPointer.reset();
    }
    return QComboBox::eventFilter(watched, event);
}

QString Dropdown::shownText() const
{
    return value() ? currentText() : m_placeholder;
}

QRect Dropdown::textRect() const
{
    // The text starts where the box starts reading, the arrow ends it.
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(kSideMargin, 0, width() - 2 * kSideMargin - kArrowGap - kArrowWidth, height()));
}

void Dropdown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A hairline keeps the box visible where the shell's gradient is panel grey too.
    painter.setPen(QPen(theme::withOpacity(0xFFFFFFFF, 0.10), 1.0));
    painter.setBrush(QColor::fromRgb(theme::panelGrey));
    painter.drawRoundedRect(box, kRadius, kRadius);

    QColor textColour = QColor(Qt::white);
    if (!value() || !isEnabled())
        textColour = theme::disabledText();

    const QRect shownRect = textRect();
    painter.setPen(textColour);
    painter.setFont(font());
    // Plain drawText: no mnemonic processing, so "&" stays literal; an item
    // keeps its own direction, so "-5" stays "-5".
    painter.drawText(shownRect, Qt::AlignLeft | Qt::AlignVCenter,
                     isolated(fontMetrics().elidedText(shownText(), Qt::ElideRight, shownRect.width())));

    const qreal arrowLeft = isRightToLeft() ? kSideMargin : width() - kSideMargin - kArrowWidth;
    const qreal centreY = height() / 2.0;
    QPainterPath arrow;
    arrow.moveTo(arrowLeft, centreY - kArrowWidth / 4.0);
    arrow.lineTo(arrowLeft + kArrowWidth / 2.0, centreY + kArrowWidth / 4.0);
    arrow.lineTo(arrowLeft + kArrowWidth, centreY - kArrowWidth / 4.0);
    painter.setPen(QPen(isEnabled() ? theme::dimText() : QColor::fromRgb(theme::mutedGrey), 2.0, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
}

void Dropdown::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void Dropdown::showRequestedValue()
{
    const int index = m_requestedValue ? findData(*m_requestedValue) : -1;
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    // An open list moves its highlight to the new selection at once.
    if (view()->isVisible()) {
        view()->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()));
        view()->viewport()->update();
    }
}

void Dropdown::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    const int chosen = itemData(index).toInt();
    // The list took the choice as its selection; the owner decides what it shows.
    showRequestedValue();
    if (m_action)
        m_action(chosen);
}

} // namespace qv
