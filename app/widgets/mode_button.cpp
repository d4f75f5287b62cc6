/*
 * Gives FadingButton the colours, texts and size of a two-state switch. The state lives in the
 * base class, and retranslate derives the text from it at construction, on setOn and on a language
 * change. The text changes at once while the colours still fade.
 */
#include "app/widgets/mode_button.h"

#include "app/theme.h"

#include <QEvent>

#include <algorithm>

namespace qv {

namespace {

constexpr int kHeight = 50;
constexpr int kSideMargin = 24;

} // namespace

ModeButton::ModeButton(QWidget *parent)
    : FadingButton({QColor::fromRgb(theme::accentAmber), QColor::fromRgb(theme::pageBackground)},
                   {QColor::fromRgb(theme::panelGrey), QColor(Qt::white)}, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
}

void ModeButton::setOn(bool on)
{
    fadeTo(on);
    // After fadeTo, because the text is chosen by isOn().
    retranslate();
}

QString ModeButton::onText()
{
    return tr("HARMONY ON");
}

QString ModeButton::offText()
{
    return tr("HARMONY OFF");
}

void ModeButton::retranslate()
{
    setText(isOn() ? onText() : offText());
}

QSize ModeButton::sizeHint() const
{
    // As wide as the longer text, so that switching does not move the row.
    const int textWidth = std::max(fontMetrics().horizontalAdvance(onText()), fontMetrics().horizontalAdvance(offText()));
    // Texts 100 and 110 wide give 158 in both states: 110 + 2 * 24.
    return {textWidth + 2 * kSideMargin, kHeight};
}

void ModeButton::changeEvent(QEvent *event)
{
    FadingButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace qv
