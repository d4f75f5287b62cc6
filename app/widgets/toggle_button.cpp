/*
 * Hands FadingButton the fill and text colours for on, then for off, and fixes the size.
 */
#include "app/widgets/toggle_button.h"

#include "app/theme.h"

namespace qv {

ToggleButton::ToggleButton(QWidget *parent)
    : FadingButton({QColor::fromRgb(theme::seedColour), QColor::fromRgb(theme::pageBackground)},
                   {QColor::fromRgb(theme::panelGrey), QColor(Qt::white)}, parent)
{
    setFixedSize(130, 50);
}

} // namespace qv
