#pragma once

#include <QComboBox>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qv {

struct DropdownItem {
    QString text;
    int value = 0;

    friend bool operator==(const DropdownItem &, const DropdownItem &) = default;
};

// A drop-down list of integer-valued items in a rounded panelGrey box; each
// item keeps its value as its data. It shows what its owner last set and
// never keeps a choice of its own: a choice runs the action, and the owner
// sets the new value when its state changes. Without an action the list is
// disabled and cannot be opened. Setting the same items and value again is
// cheap and keeps an open list open. An open list highlights the value
// until the pointer really moves over it, wherever the list was placed.
class Dropdown : public QComboBox {
    Q_OBJECT

public:
    explicit Dropdown(QWidget *parent = nullptr);

    // Texts are shown literally: "&" marks no shortcut.
    void setItems(const QList<DropdownItem> &items);
    // Selects the first item with exactly this value; none when no item has it.
    void setValue(std::optional<int> value);
    // Shown while nothing is selected.
    void setPlaceholder(const QString &text);
    const QString &placeholder() const { return m_placeholder; }
    // An empty function disables the list and closes it when open.
    void setAction(std::function<void(int value)> action);
    void setFontPixelSize(int pixelSize);

    std::optional<int> value() const;
    QList<DropdownItem> items() const;
    // What the closed list shows, elided to textRect(): the chosen item's text, or the placeholder.
    QString shownText() const;
    QRect textRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // On a page canvas the list is kept inside the canvas, scrolling if need be.
    void showPopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Scrolling over the page must not change a device setting.
    void wheelEvent(QWheelEvent *event) override;

private:
    void showRequestedValue();
    void choose(int index);
    void fitPopupIntoCanvas();
    bool isStillPointer(const QEvent *event) const;

    std::optional<int> m_requestedValue;
    // Where the pointer was when the list opened, until it moves away from there.
    std::optional<QPoint> m_stillPointer;
    QString m_placeholder;
    std::function<void(int)> m_action;
};

} // namespace qv
