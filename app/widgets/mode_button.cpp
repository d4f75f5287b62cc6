#include "app/widgets/mode_button.h"

#include "app/theme.h"

#include <algorithm>

namespace qv {

namespace {

const QString kOnText = QStringLiteral("HARMONY ON");
const QString kOffText = QStringLiteral("HARMONY OFF");
constexpr int kHeight = 50;
constexpr int kSideMargin = 24;

} // namespace

ModeButton::ModeButton(QWidget *parent)
    : FadingButton({QColor::fromRgb(theme::accentAmber), QColor::fromRgb(theme::pageBackground)},
                   {QColor::fromRgb(theme::panelGrey), QColor(Qt::white)}, parent)
{
    setText(kOffText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ModeButton::setOn(bool on)
{
    setText(on ? kOnText : kOffText);
    fadeTo(on);
}

QSize ModeButton::sizeHint() const
{
    // As wide as the longer text, so that switching does not move the row.
    const int textWidth = std::max(fontMetrics().horizontalAdvance(kOnText), fontMetrics().horizontalAdvance(kOffText));
    return {textWidth + 2 * kSideMargin, kHeight};
}

} // namespace qv
