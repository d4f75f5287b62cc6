/*
 * Supplies the application's dark look: translucent text colours, tones derived from a seed
 * colour, the palette built from both, and fonts. apply() installs the style, the palette and the
 * base font. font() starts from the application's current font, so fonts requested before apply()
 * do not build on that base.
 */
#include "app/theme.h"

#include <QApplication>
#include <QStyleFactory>

#include <algorithm>

namespace qv::theme {

// Replaces the colour's own alpha instead of multiplying it; an opacity outside 0 to 1 is clamped.
QColor withOpacity(QRgb colour, double opacity)
{
    QColor result = QColor::fromRgba(colour);
    result.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return result;
}

QColor dimText()
{
    return withOpacity(0xFFFFFFFF, 0.70);
}
QColor secondaryText()
{
    return withOpacity(0xFFFFFFFF, 0.54);
}
QColor disabledText()
{
    return withOpacity(0xFFFFFFFF, 0.38);
}
QColor rule()
{
    return withOpacity(0xFF000000, 0.26);
}

// toneValue is a lightness in percent, clamped to 0 (black) to 100 (white). tone(seedColour, 92,
// 0.1) has lightness 0.92 and a tenth of the seed's saturation: nearly white, with a trace of its
// hue.
QColor tone(QRgb colour, int toneValue, double chromaScale)
{
    // Tones keep the hue and scale the saturation; lightness follows the
    // tone so that the same tone of two palettes reads alike.
    const QColor base = QColor::fromRgb(colour).toHsl();
    const float saturation = float(std::clamp(base.hslSaturationF() * chromaScale, 0.0, 1.0));
    const float lightness = float(std::clamp(toneValue, 0, 100) / 100.0);
    return QColor::fromHslF(base.hslHueF(), saturation, lightness);
}

QPalette darkPalette()
{
    const QColor primary = tone(seedColour, 80);
    const QColor onPrimary = tone(seedColour, 20);
    const QColor surface = QColor::fromRgb(pageBackground);
    const QColor surfaceHigh = QColor::fromRgb(panelGrey);
    const QColor onSurface = tone(seedColour, 92, 0.1);

    QPalette palette;
    palette.setColor(QPalette::Window, surface);
    palette.setColor(QPalette::WindowText, onSurface);
    palette.setColor(QPalette::Base, surfaceHigh);
    palette.setColor(QPalette::AlternateBase, tone(seedColour, 17, 0.15));
    palette.setColor(QPalette::Text, onSurface);
    palette.setColor(QPalette::PlaceholderText, disabledText());
    palette.setColor(QPalette::Button, surfaceHigh);
    palette.setColor(QPalette::ButtonText, onSurface);
    palette.setColor(QPalette::BrightText, QColor::fromRgb(activeRed));
    palette.setColor(QPalette::Highlight, QColor::fromRgb(seedColour));
    palette.setColor(QPalette::HighlightedText, onPrimary);
    palette.setColor(QPalette::Link, primary);
    palette.setColor(QPalette::ToolTipBase, surfaceHigh);
    palette.setColor(QPalette::ToolTipText, onSurface);
    // The bevel shades fall from 30 through 24 and 18 to 10. Keep that order, or raised edges
    // start to look sunken.
    palette.setColor(QPalette::Light, tone(seedColour, 30, 0.2));
    palette.setColor(QPalette::Midlight, tone(seedColour, 24, 0.2));
    palette.setColor(QPalette::Mid, tone(seedColour, 18, 0.2));
    palette.setColor(QPalette::Dark, tone(seedColour, 10, 0.2));
    palette.setColor(QPalette::Shadow, QColor(Qt::black));
    // setColor without a group fills every group, so the disabled colours must come after the
    // general ones or they would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText());
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor::fromRgb(mutedGrey));
    return palette;
}

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont result = QApplication::font();
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    return result;
}

void apply(QApplication &application)
{
    // Fusion draws from the palette on every platform, while native styles may ignore parts of it.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setPalette(darkPalette());
    // Compact density: a small base size; controls take their minimum heights.
    QFont base = application.font();
    base.setPixelSize(13);
    application.setFont(base);
}

} // namespace qv::theme
