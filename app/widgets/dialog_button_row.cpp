/*
 * Builds the two button looks and a row that uses one of each. The looks are static functions, so
 * other screens can have them without a row. The row only passes clicks on as its own signals;
 * what follows is up to whoever connects to them.
 */
#include "app/widgets/dialog_button_row.h"

#include "app/theme.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qv {

namespace {

void setButtonShape(QPushButton *button)
{
    button->setFont(theme::font(12, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    // In a QDialog push buttons are auto-default, and Enter could then press one of them unasked.
    button->setAutoDefault(false);
    // Twice the 16px corner radius in the style sheets, so at this height the ends are full half
    // circles.
    button->setMinimumHeight(32);
}

} // namespace

QPushButton *DialogButtonRow::outlinedButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    setButtonShape(button);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: transparent; border: 1px solid rgba(255,255,255,0.45);"
                       " border-radius: 16px; padding: 4px 12px; }"
                       "QPushButton:hover { background: rgba(255,255,255,0.08); }"));
    return button;
}

QPushButton *DialogButtonRow::filledButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    setButtonShape(button);
    // The arguments fill in order: text, background, and for hovering the seed colour made 10%
    // brighter.
    button->setStyleSheet(
        QStringLiteral(
            "QPushButton { color: %1; background: %2; border: none; border-radius: 16px; padding: 4px 12px; }"
            "QPushButton:hover { background: %3; }")
            .arg(QColor::fromRgb(theme::pageBackground).name(), QColor::fromRgb(theme::seedColour).name(),
                 QColor::fromRgb(theme::seedColour).lighter(110).name()));
    return button;
}

DialogButtonRow::DialogButtonRow(QWidget *parent)
    : QWidget(parent)
    , m_cancel(outlinedButton(tr("Cancel"), this))
    , m_save(filledButton(tr("Save"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The equal stretch factors share out the width: in a row 308 wide, 8 go to the gap and 150 to
    // each button.
    layout->addWidget(m_cancel, 1);
    layout->addWidget(m_save, 1);

    connect(m_cancel, &QPushButton::clicked, this, &DialogButtonRow::cancelClicked);
    connect(m_save, &QPushButton::clicked, this, &DialogButtonRow::saveClicked);
}

} // namespace qv
