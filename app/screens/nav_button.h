#pragma once

#include <QToolButton>

#include <functional>

namespace qv {

// A toolbar button that can be marked: amber text and icon on a 20 % amber
// fill when marked, dim white without fill otherwise. The page buttons carry
// an icon; the size buttons are the same kind without one.
class NavButton : public QToolButton {
    Q_OBJECT

public:
    using IconMaker = std::function<QIcon(const QColor &, int)>;

    NavButton(const QString &text, IconMaker iconMaker = {}, QWidget *parent = nullptr);

    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

private:
    void restyle();

    IconMaker m_iconMaker;
    bool m_marked = false;
};

} // namespace qv
