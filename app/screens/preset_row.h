#pragma once

#include <QWidget>

#include <array>
#include <functional>

namespace qv {

class AppState;
class PresetButton;

// One row of three preset buttons, 6 apart. It shows presets first + offset,
// + 1 and + 2, where first is the first preset of the page shown (page × 6)
// and offset is 0 for the upper row and 3 for the lower one. The buttons
// stay the same objects when first changes.
class PresetRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int gap = 6;

    // openSaveDialog is called with a preset index on a secondary click.
    PresetRow(AppState &appState, int rowOffset, std::function<void(int presetIndex)> openSaveDialog,
              QWidget *parent = nullptr);

    void setFirstPreset(int firstPreset);
    int firstPreset() const { return m_firstPreset; }
    int rowOffset() const { return m_rowOffset; }
    PresetButton *button(int position) const { return m_buttons.at(position); }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Mirrored in a right-to-left layout: the first preset leads the row.
    void placeButtons();

    AppState &m_appState;
    int m_rowOffset;
    int m_firstPreset = 0;
    std::array<PresetButton *, 3> m_buttons{};
};

} // namespace qv
