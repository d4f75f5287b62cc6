#pragma once

#include "app/widgets/fading_button.h"

namespace qv {

// A 130 × 50 on/off button with its text centred: seed-coloured with
// near-black text when on, panel grey with white text when off.
class ToggleButton : public FadingButton {
    Q_OBJECT

public:
    explicit ToggleButton(QWidget *parent = nullptr);

    void setOn(bool on) { fadeTo(on); }
};

} // namespace qv
