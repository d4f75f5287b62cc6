#pragma once

#include "app/widgets/icons.h"

#include <QAbstractButton>

#include <functional>

namespace qv {

// The arrow beside the preset rows that turns the preset page: a chevron of
// 22 in a box 32 wide, white and clickable while enabled, muted grey and
// inert while disabled. The glyph is the one of a left-to-right layout; in a
// right-to-left layout the arrow sits mirrored and points the other way.
class PageArrow : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int boxWidth = 32;
    static constexpr int iconSize = 22;

    PageArrow(icons::Glyph glyph, std::function<void()> action, QWidget *parent = nullptr);

    icons::Glyph glyph() const { return m_glyph; }
    // The glyph as drawn in the arrow's layout direction.
    icons::Glyph shownGlyph() const;
    QColor iconColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    icons::Glyph m_glyph;
};

} // namespace qv
