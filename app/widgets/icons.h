#pragma once

#include <QColor>
#include <QIcon>

namespace qv::icons {

// Small line icons drawn in code, one colour each, for the toolbar and the
// connect screen. size is the edge in pixels.
QIcon home(const QColor &colour, int size);
QIcon musicNote(const QColor &colour, int size);
QIcon update(const QColor &colour, int size);
QIcon refresh(const QColor &colour, int size);
QIcon usb(const QColor &colour, int size);
QIcon back(const QColor &colour, int size);

} // namespace qv::icons
