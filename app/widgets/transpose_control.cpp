#include "app/widgets/transpose_control.h"

#include "app/theme.h"
#include "app/widgets/fitted_text.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/value_stepper.h"
#include "app/widgets/visual_geometry.h"
#include "core/models/step_limits.h"
#include "core/state/app_state.h"

#include <QEvent>

#include <cmath>

namespace qv {

TransposeControl::TransposeControl(AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_transposeCancel(new TransposeButton(QStringLiteral("TRP CANCEL"), theme::activeRed, this))
    , m_scaleCancel(new TransposeButton(QStringLiteral("SCALE CANCEL"), theme::activeRed, this))
    , m_transpose(new ValueStepper(QStringLiteral("TRP -"), QStringLiteral("TRP +"), this))
    , m_octave(new ValueStepper(QStringLiteral("OCT -"), QStringLiteral("OCT +"), this))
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
    refresh();
}

int TransposeControl::measureCancelButtonWidth()
{
    return int(std::ceil(singleLineWidth(QStringLiteral("SCALE CANCEL"), theme::font(13, QFont::DemiBold)))) + 2 * 10;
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

void TransposeControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutParts();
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
