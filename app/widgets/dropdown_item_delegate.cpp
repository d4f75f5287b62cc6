/*
 * Draws and measures the rows of a combo box's open list. Both methods take the font metrics from
 * the box itself rather than from the style option, and both reckon with the same side margin, so
 * the width asked for matches the width drawn into.
 */
#include "app/widgets/dropdown_item_delegate.h"

#include "app/theme.h"
#include "app/widgets/isolated_text.h"

#include <QComboBox>
#include <QPainter>

namespace qv {

namespace {

constexpr int kSideMargin = 12;
constexpr int kVerticalPadding = 10;

} // namespace

DropdownItemDelegate::DropdownItemDelegate(QComboBox *comboBox)
    : QStyledItemDelegate(comboBox)
    , m_comboBox(comboBox)
{
}

void DropdownItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, QColor::fromRgb(theme::panelGrey));
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(option.rect, theme::withOpacity(0xFFFFFFFF, 0.10));

    // The box's current index stays put while the pointer moves along the open list, whereas
    // State_Selected follows the highlighted row.
    const bool isSelection = index.row() == m_comboBox->currentIndex();
    painter->setPen(isSelection ? QColor::fromRgb(theme::seedColour) : QColor(Qt::white));
    painter->setFont(m_comboBox->font());
    const QRect textRect = option.rect.adjusted(kSideMargin, 0, -kSideMargin, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Shortened first and isolated afterwards, so that eliding cannot cut off the closing mark.
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      isolated(m_comboBox->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width())));
    painter->restore();
}

QSize DropdownItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QFontMetrics metrics = m_comboBox->fontMetrics();
    // A text 100 wide asks for 124: 100 + 2 * 12.
    return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * kSideMargin,
            metrics.height() + 2 * kVerticalPadding};
}

} // namespace qv
