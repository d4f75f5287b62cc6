#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QVariantAnimation>

namespace qv {

// A rounded button with centred bold text whose fill and text colours fade
// over 200 ms between an "on" and an "off" look. Subclasses give the colours,
// the size and how the state is set; a tap emits clicked() and leaves the
// state to the owner.
class FadingButton : public QAbstractButton {
    Q_OBJECT

public:
    struct Look {
        QColor fill;
        QColor text;
    };

    FadingButton(Look onLook, Look offLook, QWidget *parent = nullptr);

    bool isOn() const { return m_on; }

    // The colours drawn now, part-way through a fade.
    QColor fillColour() const;
    QColor textColour() const;

protected:
    // Starts the fade when the state changes; the same state again does nothing.
    void fadeTo(bool on);
    void paintEvent(QPaintEvent *event) override;

private:
    const Look &target() const { return m_on ? m_onLook : m_offLook; }

    Look m_onLook;
    Look m_offLook;
    Look m_from;
    bool m_on = false;
    QVariantAnimation m_fade;
};

} // namespace qv
