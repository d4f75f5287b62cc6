#pragma once

#include <QWidget>

namespace qv {

class ActionErrorBanner;
class AppState;
class PageArrow;
class PianoKeyboard;
class PitchRangeAndKeyRow;
class PresetRow;
class TransposeButton;
class TransposeControl;

// The main editing page, laid out on the 1050 × 560 canvas: the action error
// banner, the pitch-range and Key 1 row, the transpose control with two rows
// of three presets between the page arrows, and the keyboard. It keeps no
// device state; every control reads AppState and acts through it, and the
// editing dialogs open over dialogHost.
class HomePage : public QWidget {
    Q_OBJECT

public:
    static constexpr int marginX = 10;
    static constexpr int marginTop = 2;
    static constexpr int marginBottom = 6;
    static constexpr int bannerHeight = 20;
    static constexpr int rowGap = 24;
    static constexpr int keyboardGap = 6;
    static constexpr int transposeGap = 6;
    static constexpr int presetRowGap = 4;
    static constexpr int tuningButtonGap = 8;

    HomePage(AppState &appState, QWidget *dialogHost, QWidget *parent = nullptr);

    ActionErrorBanner *banner() const { return m_banner; }
    PitchRangeAndKeyRow *pitchRangeAndKeyRow() const { return m_pitchRow; }
    TransposeControl *transposeControl() const { return m_transpose; }
    // Left and right as a left-to-right layout places them: the left arrow
    // turns back to page 0 and sits on the right in a right-to-left layout.
    PageArrow *leftArrow() const { return m_leftArrow; }
    PageArrow *rightArrow() const { return m_rightArrow; }
    // 0: the upper row, 1: the lower row.
    PresetRow *presetRow(int row) const { return row == 0 ? m_upperRow : m_lowerRow; }
    PianoKeyboard *keyboard() const { return m_keyboard; }
    // "IMPORT .SCL" and "EXPORT .SCL": a Scala tuning file onto the keys or a
    // preset, and the keys or a preset into one.
    TransposeButton *importButton() const { return m_importButton; }
    TransposeButton *exportButton() const { return m_exportButton; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();
    void refresh();
    // Places every part, mirrored in a right-to-left layout.
    void placeParts();
    void setReadingTabOrder();
    void openValueEditDialog(int buttonIndex);
    void openPresetSaveDialog(int presetIndex);
    // A file dialog, then the import preview or the export dialog.
    void chooseScaleFile(bool forExport);

    AppState &m_appState;
    QWidget *m_dialogHost;
    ActionErrorBanner *m_banner;
    PitchRangeAndKeyRow *m_pitchRow;
    PageArrow *m_leftArrow;
    PageArrow *m_rightArrow;
    TransposeControl *m_transpose;
    PresetRow *m_upperRow;
    PresetRow *m_lowerRow;
    PianoKeyboard *m_keyboard;
    TransposeButton *m_importButton;
    TransposeButton *m_exportButton;
};

} // namespace qv
