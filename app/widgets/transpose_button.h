#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>

namespace qv {

// A rounded button with a one-line label (13 semi-bold, 10 of inner margin
// left and right, scaled down to fit) in a colour of its own; disabled, it
// is muted grey with a dim label, and it is disabled whenever it has no action.
class TransposeButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int innerMargin = 10;

    TransposeButton(QRgb colour, QWidget *parent = nullptr);

    // Changes the natural width with it.
    void setLabel(const QString &label);

    // An empty action disables the button.
    void setAction(std::function<void()> action);

    // The label as shown; QAbstractButton's own text is not used, so "&"
    // never becomes a shortcut.
    QString label() const { return m_label; }
    QColor colour() const { return QColor::fromRgb(m_colour); }
    // The natural width: the label on one line plus the two margins.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    QRgb m_colour;
    std::function<void()> m_action;
};

} // namespace qv
