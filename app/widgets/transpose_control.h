#pragma once

#include <QWidget>

namespace qv {

class AppState;
class TransposeButton;
class ValueStepper;

// The row above the presets: "TRP CANCEL", the transpose stepper, the
// octave stepper behind a thin divider (only in the keyboard modes that
// offer it), and "SCALE CANCEL". The steppers, with the divider, sit
// centred between the two cancel buttons, which are equally wide.
class TransposeControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int cancelGap = 12;
    static constexpr int dividerGap = 20;

    explicit TransposeControl(AppState &appState, QWidget *parent = nullptr);

    // The width of the wider cancel label ("SCALE CANCEL" in English) on
    // one line at 13 semi-bold, plus 20.
    static int measureCancelButtonWidth();

    TransposeButton *transposeCancelButton() const { return m_transposeCancel; }
    TransposeButton *scaleCancelButton() const { return m_scaleCancel; }
    ValueStepper *transposeStepper() const { return m_transpose; }
    ValueStepper *octaveStepper() const { return m_octave; }
    QWidget *divider() const { return m_divider; }
    // Whether the octave stepper and its divider are shown.
    bool showsOctave() const { return m_showsOctave; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString transposeCancelText();
    static QString scaleCancelText();
    void retranslate();
    void refresh();
    // Mirrored in a right-to-left layout; each stepper runs left to right.
    void layoutParts();

    AppState &m_appState;
    TransposeButton *m_transposeCancel;
    TransposeButton *m_scaleCancel;
    ValueStepper *m_transpose;
    ValueStepper *m_octave;
    QWidget *m_divider;
    bool m_showsOctave = false;
};

} // namespace qv
