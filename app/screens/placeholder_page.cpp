/*
 * Builds a page that centres one dimmed name in the height left under an optional widget across
 * the top.
 */
#include "app/screens/placeholder_page.h"

#include "app/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qv {

PlaceholderPage::PlaceholderPage(const QString &name, QWidget *topBand, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    // Without a topBand the label is the layout's only item and gets the full height.
    if (topBand)
        layout->addWidget(topBand);
    auto *label = new QLabel(name, this);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(theme::font(28, QFont::DemiBold));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(theme::dimText().name(QColor::HexArgb)));
    layout->addWidget(label, 1);
}

} // namespace qv
