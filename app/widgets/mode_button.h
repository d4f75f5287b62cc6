#pragma once

#include "app/widgets/fading_button.h"

namespace qv {

// The harmony mode switch: "HARMONY ON" in amber with near-black text, or
// "HARMONY OFF" in panel grey with white text; 50 high with 24 of margin
// either side of the text.
class ModeButton : public FadingButton {
    Q_OBJECT

public:
    explicit ModeButton(QWidget *parent = nullptr);

    void setOn(bool on);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    static QString onText();
    static QString offText();
    void retranslate();
};

} // namespace qv
