#pragma once

#include <QStyledItemDelegate>

class QComboBox;

namespace qv {

// Draws the rows of a drop-down's open list: white text with the box's
// margins, the row under the pointer lightly filled, the selected item in
// the seed colour. Texts are drawn literally.
class DropdownItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DropdownItemDelegate(QComboBox *comboBox);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QComboBox *m_comboBox;
};

} // namespace qv
