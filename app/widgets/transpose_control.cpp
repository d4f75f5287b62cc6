#include "app/widgets/transpose_control.h"

#include "app/theme.h"
#include "app/widgets/fitted_text.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/value_stepper.h"
#include "app/widgets/visual_geometry.h"
#include "core/models/step_limits.h"
#include "core/state/app_state.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace qv {

TransposeControl::TransposeControl(AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_transposeCancel(new TransposeButton(theme::activeRed, this))
    , m_scaleCancel(new TransposeButton(theme::activeRed, this))
    , m_transpose(new ValueStepper(this))
    , m_octave(new ValueStepper(this))
    , m_divider(new QWidget(this))
{
    m_transposeCancel->setAction([this] { m_appState.cancelTranspose(); });
    m_scaleCancel->setAction([this] { m_appState.sendCancel(); });
    m_divider->setAutoFillBackground(true);
    QPalette palette = m_divider->palette();
    palette.setColor(QPalette::Window, theme::withOpacity(0xFFFFFFFF, 0.24));
    m_divider->setPalette(palette);

    m_octave->hide();
    m_divider->hide();
    connect(&m_appState, &AppState::changed, this, &TransposeControl::refresh);
    retranslate();
    refresh();
}

QString TransposeControl::transposeCancelText()
{
    //: Ends the transposition; TRP is short for transpose (a shift of pitch)
    return tr("TRP CANCEL");
}

QString TransposeControl::scaleCancelText()
{
    //: Clears the scale set on the keys and switches every preset off
    return tr("SCALE CANCEL");
}

int TransposeControl::measureCancelButtonWidth()
{
    // The wider label sets both widths: a translation may make either one the longer.
    const QFont font = theme::font(13, QFont::DemiBold);
    const qreal widest =
        std::max(singleLineWidth(transposeCancelText(), font), singleLineWidth(scaleCancelText(), font));
    return int(std::ceil(widest)) + 2 * TransposeButton::innerMargin;
}

void TransposeControl::retranslate()
{
    m_transposeCancel->setLabel(transposeCancelText());
    m_scaleCancel->setLabel(scaleCancelText());
    m_transpose->setLabels(
        //: Transposes one step down; TRP is short for transpose (a shift of pitch)
        tr("TRP -"),
        //: Transposes one step up; TRP is short for transpose (a shift of pitch)
        tr("TRP +"));
    m_octave->setLabels(
        //: One octave (register) lower; OCT is short for octave
        tr("OCT -"),
        //: One octave (register) higher; OCT is short for octave
        tr("OCT +"));
    layoutParts();
}

void TransposeControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        layoutParts();
}

void TransposeControl::refresh()
{
    const qint64 transpose = m_appState.transpose();
    const qint64 octave = m_appState.octave();
    m_transpose->setValue(transpose);
    // Each button is enabled while one more step in its direction stays in range.
    m_transpose->setDecreaseAction(transpose >= -(kTransposeLimit - 1)
                                       ? std::function<void()>([this] { m_appState.decrementTranspose(); })
                                       : nullptr);
    m_transpose->setIncreaseAction(transpose <= kTransposeLimit - 1
                                       ? std::function<void()>([this] { m_appState.incrementTranspose(); })
                                       : nullptr);
    m_octave->setValue(octave);
    m_octave->setDecreaseAction(
        octave >= -(kOctaveLimit - 1) ? std::function<void()>([this] { m_appState.decrementOctave(); }) : nullptr);
    m_octave->setIncreaseAction(
        octave <= kOctaveLimit - 1 ? std::function<void()>([this] { m_appState.incrementOctave(); }) : nullptr);

    const bool showOctave = m_appState.showOctaveControl();
    if (showOctave != m_showsOctave) {
        m_showsOctave = showOctave;
        m_octave->setVisible(showOctave);
        m_divider->setVisible(showOctave);
        layoutParts();
    }
}

void TransposeControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void TransposeControl::layoutParts()
{
    const int h = height();
    const int cancelWidth = measureCancelButtonWidth();
    setVisualGeometry(m_transposeCancel, QRect(0, 0, cancelWidth, h));
    setVisualGeometry(m_scaleCancel, QRect(width() - cancelWidth, 0, cancelWidth, h));

    // The middle: what is left after "TRP CANCEL" and its gap, up to "SCALE CANCEL".
    const int middleLeft = cancelWidth + cancelGap;
    const int middleWidth = width() - cancelWidth - middleLeft;
    const bool showOctave = m_showsOctave;
    const int transposeWidth = m_transpose->sizeHint().width();
    const int octavePartWidth = showOctave ? dividerGap + 1 + dividerGap + m_octave->sizeHint().width() : 0;
    const int left = middleLeft + (middleWidth - transposeWidth - octavePartWidth) / 2;
    setVisualGeometry(m_transpose, QRect(left, 0, transposeWidth, h));
    if (showOctave) {
        const int dividerX = left + transposeWidth + dividerGap;
        setVisualGeometry(m_divider, QRect(dividerX, 0, 1, h));
        setVisualGeometry(m_octave, QRect(dividerX + 1 + dividerGap, 0, m_octave->sizeHint().width(), h));
    }
}

} // namespace qv
