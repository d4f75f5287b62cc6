#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

namespace qv::theme {

// The named colours every screen uses.
inline constexpr QRgb seedColour = 0xFF8CBDAF;
inline constexpr QRgb pageBackground = 0xFF050505;
inline constexpr QRgb panelGrey = 0xFF363435;
inline constexpr QRgb accentAmber = 0xFFEBA41E;
inline constexpr QRgb mutedGrey = 0xFF4A4844;
inline constexpr QRgb activeRed = 0xFFD20808;
inline constexpr QRgb inactiveGrey = 0xFF726C64;
inline constexpr QRgb keyLight = 0xFFF2F2F2;
inline constexpr QRgb keyDark = 0xFF2A2827;

// Label text: dim is white at 70 %, secondary at 54 %, disabled at 38 %.
QColor dimText();
QColor secondaryText();
QColor disabledText();
// Thin rules under title bars: black at 26 %.
QColor rule();

// colour with its alpha replaced by opacity (0 … 1).
QColor withOpacity(QRgb colour, double opacity);

// The colour of the given tone (0 = black … 100 = white) in the tonal
// palette of colour's hue.
QColor tone(QRgb colour, int toneValue, double chromaScale = 1.0);

// The dark scheme derived from seedColour.
QPalette darkPalette();

// A font of the given pixel size and weight.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);

// Style, palette and compact font for the whole application.
void apply(QApplication &application);

} // namespace qv::theme
