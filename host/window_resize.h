#pragma once

class QWidget;

namespace qv {

// Resizes the top-level window so that its whole frame, title bar included,
// covers fraction of its own screen's available area (the primary screen's
// when it has none) and is centred there. Does nothing without a screen or
// for a fraction that gives no usable frame.
void resizeWindowToPercent(QWidget *window, double fraction);

} // namespace qv
