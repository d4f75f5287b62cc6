#pragma once

#include <QWidget>

#include <optional>

namespace qv {

class AppState;
class Dropdown;
class FittedLabel;
class StepSlider;

// The row under the banner: "Pitch Range" with a 0 … 24 slider and its value,
// and "Key 1" with the list of keyboard modes. The slider sends nothing while
// it is dragged and one pitch range when the drag ends; the list is enabled
// only while connected and sets the keyboard mode chosen.
class PitchRangeAndKeyRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int rowHeight = 40;
    static constexpr int partGap = 24;
    static constexpr int pitchLabelWidth = 76;
    static constexpr int valueWidth = 22;
    static constexpr int keyLabelWidth = 44;
    static constexpr int keyLabelGap = 8;

    explicit PitchRangeAndKeyRow(AppState &appState, QWidget *parent = nullptr);

    FittedLabel *pitchLabel() const { return m_pitchLabel; }
    FittedLabel *keyLabel() const { return m_keyLabel; }
    StepSlider *slider() const { return m_slider; }
    // The rounded slider position, beside the slider.
    FittedLabel *valueText() const { return m_value; }
    Dropdown *key1List() const { return m_key1; }
    double sliderPosition() const { return m_sliderPosition; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    // Mirrored in a right-to-left layout; the slider itself runs left to right.
    void placeParts();
    void refresh();
    void redrawSlider();
    void onDragged(double position);
    void onDragEnded(double position);

    AppState &m_appState;
    FittedLabel *m_pitchLabel;
    StepSlider *m_slider;
    FittedLabel *m_value;
    FittedLabel *m_keyLabel;
    QWidget *m_key1Box;
    Dropdown *m_key1;
    // Kept between redraws: where the slider is, and the last pitch range
    // seen in AppState (none until the first redraw).
    double m_sliderPosition = 0;
    std::optional<qint64> m_lastSeenPitchRange;
};

} // namespace qv
