#include "app/screens/pitch_range_and_key_row.h"

#include "app/theme.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/step_slider.h"
#include "app/widgets/visual_geometry.h"
#include "core/state/app_state.h"

#include <QEvent>
#include <QHBoxLayout>

#include <cmath>

namespace qv {

PitchRangeAndKeyRow::PitchRangeAndKeyRow(AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_pitchLabel(
          new FittedLabel(QString(), theme::font(14), theme::dimText(), Qt::AlignLeft | Qt::AlignVCenter, this))
    , m_slider(new StepSlider(0, 24, this))
    , m_value(new FittedLabel(QString(), theme::font(14, QFont::DemiBold), Qt::white, Qt::AlignCenter, this))
    , m_keyLabel(new FittedLabel(QString(), theme::font(14), theme::dimText(), Qt::AlignLeft | Qt::AlignVCenter, this))
    , m_key1Box(new QWidget(this))
    , m_key1(new Dropdown(m_key1Box))
{
    // The list sits in a layout of its own, which gives it the whole box
    // back whenever it resizes itself to its contents.
    auto *boxLayout = new QHBoxLayout(m_key1Box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(m_key1);
    m_key1->setFontPixelSize(14);
    retranslate();

    connect(m_slider, &StepSlider::dragged, this, &PitchRangeAndKeyRow::onDragged);
    connect(m_slider, &StepSlider::dragEnded, this, &PitchRangeAndKeyRow::onDragEnded);
    connect(&m_appState, &AppState::changed, this, &PitchRangeAndKeyRow::refresh);
    refresh();
}

void PitchRangeAndKeyRow::retranslate()
{
    //: How far a pitch bend reaches (0 to 24)
    m_pitchLabel->setText(tr("Pitch Range"));
    //: The setting that chooses the keyboard mode, named so on the controller; "Key" is not a musical key
    m_keyLabel->setText(tr("Key 1"));
    //: Shown in the keyboard-mode list while no controller is connected
    m_key1->setPlaceholder(tr("Not connected"));
}

void PitchRangeAndKeyRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        placeParts();
}

void PitchRangeAndKeyRow::refresh()
{
    // The slider follows AppState only when the pitch range there changed,
    // so a redraw in the middle of a drag leaves the handle where it is.
    const qint64 pitchRange = m_appState.pitchRange();
    if (m_lastSeenPitchRange != pitchRange) {
        m_lastSeenPitchRange = pitchRange;
        m_sliderPosition = double(pitchRange);
    }
    redrawSlider();

    const DeviceInfo &info = m_appState.deviceInfo();
    QList<DropdownItem> items;
    items.reserve(info.keys1.size());
    for (const QString &name : info.keys1)
        items.append({name, int(info.keys1.indexOf(name))});
    m_key1->setItems(items);
    const bool selected = info.key1Index >= 0 && info.key1Index < info.keys1.size();
    // The selected name's item: the first entry with that name.
    m_key1->setValue(selected ? int(info.keys1.indexOf(info.keys1.at(info.key1Index))) : -1);
    if (m_appState.isConnected() && !info.keys1.isEmpty()) {
        m_key1->setAction([this](int position) {
            // Positions are those of the first entries; a name that is no
            // longer in the list sets nothing.
            const QStringList &names = m_appState.deviceInfo().keys1;
            if (position >= 0 && position < names.size())
                m_appState.setKey1(position);
        });
    } else {
        m_key1->setAction({});
    }
}

void PitchRangeAndKeyRow::redrawSlider()
{
    m_slider->setPosition(m_sliderPosition);
    m_value->setText(QString::number(std::llround(m_sliderPosition)));
}

void PitchRangeAndKeyRow::onDragged(double position)
{
    // Nothing is sent while the user drags.
    m_sliderPosition = position;
    redrawSlider();
}

void PitchRangeAndKeyRow::onDragEnded(double position)
{
    const qint64 rounded = std::llround(position);
    m_sliderPosition = double(rounded);
    m_lastSeenPitchRange = rounded;
    redrawSlider();
    m_appState.setPitchRange(rounded);
}

void PitchRangeAndKeyRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

void PitchRangeAndKeyRow::placeParts()
{
    const int h = height();
    // Three parts of the width for the pitch range, two for Key 1.
    const int pitchWidth = int(std::lround((width() - partGap) * 3.0 / 5.0));
    const int keyLeft = pitchWidth + partGap;

    setVisualGeometry(m_pitchLabel, QRect(0, 0, pitchLabelWidth, h));
    setVisualGeometry(m_slider, QRect(pitchLabelWidth, 0, pitchWidth - pitchLabelWidth - valueWidth, h));
    setVisualGeometry(m_value, QRect(pitchWidth - valueWidth, 0, valueWidth, h));

    setVisualGeometry(m_keyLabel, QRect(keyLeft, 0, keyLabelWidth, h));
    const int listLeft = keyLeft + keyLabelWidth + keyLabelGap;
    setVisualGeometry(m_key1Box, QRect(listLeft, 0, width() - listLeft, h));
}

} // namespace qv
