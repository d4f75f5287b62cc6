#pragma once

#include "app/widgets/secondary_click_button.h"

#include <QColor>

namespace qv {

class AppState;

// One preset on the Home page: a rounded button with the preset's name,
// red while the preset is active or while the button flashes for a refused
// or unconfirmed activation. The button at a screen position stays the same
// object when the preset page turns; only its preset index changes, and a
// flash that runs carries on at the same position.
class PresetButton : public SecondaryClickButton {
    Q_OBJECT

public:
    // Lit and unlit phase of the failure flash, and how many lit phases.
    static constexpr int flashPhaseMs = 150;
    static constexpr int flashCount = 3;

    PresetButton(AppState &appState, int presetIndex, QWidget *parent = nullptr);

    int presetIndex() const { return m_presetIndex; }
    // Shows another preset; a running flash is kept.
    void setPresetIndex(int presetIndex);

    // True during the lit phases of a failure flash.
    bool isFlashing() const { return m_litFlashes > 0; }
    // The name shown, exactly as the preset has it.
    QString text() const;
    // The fill it is drawn with now.
    QColor colour() const;

Q_SIGNALS:
    void flashingChanged(bool flashing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Repaints only when the name or the colour changes: the state changes
    // far more often.
    void refresh();
    void onActivationFailure(int presetIndex);
    void startFlash();
    void setLit(bool &lit, bool on);

    AppState &m_appState;
    int m_presetIndex;
    int m_litFlashes = 0;
    QString m_shownText;
    QColor m_shownColour;
};

} // namespace qv
