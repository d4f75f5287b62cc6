#pragma once

class QRect;
class QWidget;

namespace qv {

// Places child at rect, given as a left-to-right layout would place it; in a
// right-to-left parent it lands mirrored, where a layout would put it.
void setVisualGeometry(QWidget *child, const QRect &rect);

} // namespace qv
