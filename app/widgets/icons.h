#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace qv::icons {

// Small line icons drawn in code, one colour each, for the toolbar and the
// connect screen, the Home page and its dialogs. size is the edge in pixels.
// Qt caches every icon it scales under the icon's own key: a button keeps its
// icons rather than getting new ones whenever its state changes.
QIcon home(const QColor &colour, int size);
QIcon musicNote(const QColor &colour, int size);
// In disabledColour while the button is disabled.
QIcon update(const QColor &colour, const QColor &disabledColour, int size);
QIcon refresh(const QColor &colour, const QColor &disabledColour, int size);
QIcon usb(const QColor &colour, int size);
// Points to the left, or to the right in a right-to-left layout.
QIcon back(const QColor &colour, int size, Qt::LayoutDirection direction);
// Three bars: a menu.
QIcon menu(const QColor &colour, int size);

// Glyphs of the Home page and its dialogs, painted as vectors so that they
// stay sharp on the stretched canvas.
enum class Glyph { chevronLeft, chevronRight, check, backspace };
// The glyph that points the other way; glyphs with no direction stay.
Glyph mirrored(Glyph glyph);
// Draws glyph centred in the largest square inside box.
void paint(QPainter &painter, Glyph glyph, const QRectF &box, const QColor &colour);

} // namespace qv::icons
