/*
 * Holds three preset buttons that are created once and renumbered when the page changes. A primary
 * click toggles the button's preset in AppState, and a secondary click hands its index to the
 * callback, if one was given. The buttons are placed by hand, again on each resize or change of
 * layout direction.
 */
#include "app/screens/preset_row.h"

#include "app/widgets/preset_button.h"
#include "app/widgets/visual_geometry.h"
#include "core/state/app_state.h"

#include <QEvent>

#include <cmath>

namespace qv {

PresetRow::PresetRow(AppState &appState, int rowOffset, std::function<void(int presetIndex)> openSaveDialog,
                     QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_rowOffset(rowOffset)
{
    for (int position = 0; position < 3; ++position) {
        auto *button = new PresetButton(appState, rowOffset + position, this);
        // The actions read the index that the button shows at the moment of the click.
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { m_appState.togglePreset(button->presetIndex()); });
        connect(button, &SecondaryClickButton::secondaryClicked, this, [openSaveDialog, button] {
            if (openSaveDialog)
                openSaveDialog(button->presetIndex());
        });
        m_buttons[position] = button;
    }
}

void PresetRow::setFirstPreset(int firstPreset)
{
    m_firstPreset = firstPreset;
    // With firstPreset 6 and a row offset of 3 the buttons become presets 9, 10 and 11.
    for (int position = 0; position < 3; ++position)
        m_buttons[position]->setPresetIndex(firstPreset + m_rowOffset + position);
}

void PresetRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeButtons();
}

void PresetRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void PresetRow::placeButtons()
{
    // Three equal widths with two gaps between them.
    const qreal width = (this->width() - 2.0 * gap) / 3.0;
    for (int position = 0; position < 3; ++position) {
        // Both edges are rounded from exact positions, so rounding errors do not add up: at width
        // 200 the buttons span 0 to 63, 69 to 131 and 137 to 200.
        const int left = int(std::lround(position * (width + gap)));
        const int right = int(std::lround(position * (width + gap) + width));
        setVisualGeometry(m_buttons[position], QRect(left, 0, right - left, height()));
    }
}

} // namespace qv
