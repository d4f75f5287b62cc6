#pragma once

#include "app/widgets/secondary_click_button.h"

#include <QColor>

namespace qv {

// One key of the on-screen octave: white or black, lit red while its button
// is on, labelled with the button's value. Its geometry is set by the
// keyboard; it fills its widget, the shadow included.
class PianoKey : public SecondaryClickButton {
    Q_OBJECT

public:
    // Depth of the low shadow under white keys and the deeper one under black keys.
    static constexpr qreal whiteShadowDepth = 1;
    static constexpr qreal blackShadowDepth = 3;

    PianoKey(bool isWhite, QWidget *parent = nullptr);

    bool isWhite() const { return m_isWhite; }
    // stat 1 lights the key; value is its label.
    void setState(qint64 stat, qint64 value);
    bool isLit() const { return m_stat == 1; }
    qint64 value() const { return m_value; }
    QString label() const { return QString::number(m_value); }
    QColor fillColour() const;
    QColor labelColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isWhite;
    qint64 m_stat = 0;
    qint64 m_value = -50;
};

} // namespace qv
