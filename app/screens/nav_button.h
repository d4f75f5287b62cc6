#pragma once

#include <QIcon>
#include <QToolButton>

#include <array>
#include <functional>

namespace qv {

// A toolbar button that can be marked: amber text and icon on a 20 % amber
// fill when marked, dim white without fill otherwise. The page buttons carry
// an icon; the size buttons are the same kind without one. Drawn by hand so
// that icon and text sit centred in the fill.
class NavButton : public QToolButton {
    Q_OBJECT

public:
    using IconMaker = std::function<QIcon(const QColor &, int)>;

    explicit NavButton(IconMaker iconMaker = {}, QWidget *parent = nullptr);

    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor foreground() const;
    int contentWidth() const;

    IconMaker m_iconMaker;
    // Unmarked and marked, each drawn when first shown and kept: a new icon
    // per change would leave new scaled copies in Qt's pixmap cache.
    std::array<QIcon, 2> m_icons;
    bool m_marked = false;
};

} // namespace qv
